// A cursor over the remaining part of a text, for readers that take a text
// apart from the front: each step looks for a marker in what remains and
// moves the front forward, never back. Offsets count bytes of the whole text;
// every search is exact and case-sensitive (textops::Find), so a well-formed
// UTF-8 marker is found on character boundaries only.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "toolkit/TextOps.h"

class TextCursor {
 public:
  static constexpr std::size_t npos = textops::npos;

  explicit TextCursor(std::string_view text) : text_(text) {}

  // What remains, and where it starts in the whole text.
  std::string_view rest() const { return text_.substr(pos_); }
  std::size_t offset() const { return pos_; }

  // Offset of the first x in what remains, or npos.
  std::size_t find(std::string_view x) const { return textops::Find(text_, x, pos_); }

  // Offset of whichever of the markers begins first in what remains (empty
  // markers are skipped), or npos. Each later marker is searched only in the
  // text before the best match so far.
  template <std::size_t N>
  std::size_t findFirst(const std::string_view (&xs)[N]) const {
    std::size_t best = npos;
    for (const std::string_view x : xs) {
      if (x.empty()) continue;
      const std::string_view scope = best == npos ? text_ : text_.substr(0, best - 1 + x.size());
      best = std::min(best, textops::Find(scope, x, pos_));
    }
    return best;
  }

  bool contains(std::string_view x) const { return find(x) != npos; }

  // Drop to x: x begins what remains. False, and no move, when x is absent.
  bool seek(std::string_view x) { return moveTo(find(x)); }
  template <std::size_t N>
  bool seekFirst(const std::string_view (&xs)[N]) {
    return moveTo(findFirst(xs));
  }

  // Drop past x: what remains starts after it. False, and no move, when x is
  // absent.
  bool dropPast(std::string_view x) {
    const std::size_t p = find(x);
    return p != npos && moveTo(p + x.size());
  }

  // What remains up to the first x; all of it when x is absent.
  std::string_view until(std::string_view x) const { return textops::CutAt(rest(), x); }

  // Moves the front to an offset at or after the current one; false for
  // npos or an offset behind the front.
  bool moveTo(std::size_t offset) {
    if (offset == npos || offset < pos_ || offset > text_.size()) return false;
    pos_ = offset;
    return true;
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};
