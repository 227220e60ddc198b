// The storage rule shared by the three tables (associate records, column
// titles, tree records): a fixed array of slots with a capacity and a count.
//
//   store: only for 0 <= i < capacity; raises the count to i + 1 when lower.
//   read:  only for 0 <= i < count; otherwise the reader gets 0 or an empty
//          text.
//
// Each table's In_/Out_ accessors are one-line forwards to store() and
// read()/readText(), so the rule is written here once.
#pragma once

#include <atomic>
#include <utility>

#include "toolkit/WSCstring.h"

template <typename Slot, int Capacity>
class SlotTable {
 public:
  static constexpr int capacity = Capacity;

  int count() const { return count_; }
  // Lowers the capacity in force (never above Capacity); for tables whose
  // maximum is itself a member.
  void setLimit(int limit) { limit_ = limit < Capacity ? limit : Capacity; }
  int limit() const { return limit_; }
  void clearCount() {
    count_ = 0;
    ++version_;
  }

  // Changes with every store and every access that may write (the non-const
  // operator[], begin and clearCount), so that a reader may keep what it
  // derived from the table for as long as the version stays.
  unsigned long long version() const { return version_; }

  Slot& operator[](int i) {
    ++version_;
    return slots_[i];
  }
  const Slot& operator[](int i) const { return slots_[i]; }
  Slot* begin() {
    ++version_;
    return slots_;
  }
  Slot* end() { return slots_ + Capacity; }

  bool readable(int i) const { return i >= 0 && i < count_; }

  template <typename Member, typename Value>
  void store(int i, Member Slot::*member, Value&& v) {
    if (i < 0 || i >= limit_) return;
    if (i + 1 > count_) count_ = i + 1;
    slots_[i].*member = std::forward<Value>(v);
  }

  // A number or other plain member; `none` outside the count.
  template <typename Member>
  Member read(int i, Member Slot::*member, Member none = Member()) const {
    return readable(i) ? slots_[i].*member : none;
  }

  // A text member, delivered as UTF-8 and labelled so, whatever the stored
  // label; the destination is cleared outside the count.
  void readText(int i, WSCstring Slot::*member, WSCstring* d) const {
    if (d == nullptr) return;
    if (!readable(i)) {
      d->clear();
      return;
    }
    const WSCstring& text = slots_[i].*member;
    if (&text == d) {
      d->setEncoding(WS_EN_UTF8);
      return;
    }
    d->setString(text.utf8(), WS_EN_UTF8);
  }

 private:
  Slot slots_[Capacity] = {};
  int count_ = 0;
  int limit_ = Capacity;
  // Each table starts its versions in a range of its own, so that two
  // tables, one made where the other was, never show the same version.
  static unsigned long long firstVersion() {
    static std::atomic<unsigned long long> tables{0};
    return ++tables << 32;
  }
  unsigned long long version_ = firstVersion();
};
