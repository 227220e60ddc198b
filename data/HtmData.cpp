// The associate table: construction, clearing, counters and the accessor
// pairs of the column titles and of the 44 record fields.
#include "data/HtmData.h"

#include <utility>

namespace {

// Stores v into the member of slot i when i lies below the capacity, raising
// the count to i + 1 when it was lower; otherwise does nothing.
template <typename Slot, typename Member>
void StoreAt(Slot* slots, int capacity, int& count, int i, Member member, WSCstring v) {
  if (i < 0 || i >= capacity) return;
  if (i + 1 > count) count = i + 1;
  slots[i].*member = std::move(v);
}

// Delivers the member of slot i as UTF-8 when i lies below the count;
// otherwise clears the destination.
template <typename Slot, typename Member>
void ReadAt(const Slot* slots, int count, int i, Member member, WSCstring* d) {
  if (d == nullptr) return;
  if (i < 0 || i >= count) {
    d->clear();
    return;
  }
  // The characters are held in their UTF-8 form whatever the label says.
  const std::string& text = (slots[i].*member).utf8();
  if (&(slots[i].*member) == d) {
    d->setEncoding(WS_EN_UTF8);
    return;
  }
  d->setString(text, WS_EN_UTF8);
}

}  // namespace

HtmRecord::HtmRecord() = default;
HtmRecord::~HtmRecord() = default;

HtmDataSet::HtmDataSet() {
  Format();
}

HtmDataSet::~HtmDataSet() = default;

void HtmDataSet::Format() {
  dataMax = 100;
  itemNameMax = 100;
  ownerName.clear();
  ownerCNo.clear();
  ownerCountry.clear();
  reportTime.clear();
  infoDate.clear();
  levelDepth.clear();
  legFilter.clear();
  invalidLegs.clear();
  businessPeriod.clear();
  srcRowNum = 0;
  for (int i = 0; i < dataMax; ++i) {
#define HTM_CLEAR_FIELD(member) records[i].member.clear();
    HTM_RECORD_FIELDS(HTM_CLEAR_FIELD)
#undef HTM_CLEAR_FIELD
  }
  for (int i = 0; i < itemNameMax; ++i)
    item_name[i].clear();
  dataNum = 0;
  itemNameNum = 0;
}

int HtmDataSet::OutDataNum() const {
  return dataNum;
}

int HtmDataSet::OutItemNameNum() const {
  return itemNameNum;
}

void HtmDataSet::In_item_name(int i, WSCstring v) {
  if (i < 0 || i >= itemNameMax) return;
  if (i + 1 > itemNameNum) itemNameNum = i + 1;
  item_name[i] = std::move(v);
}

void HtmDataSet::Out_item_name(int i, WSCstring* d) const {
  if (d == nullptr) return;
  if (i < 0 || i >= itemNameNum) {
    d->clear();
    return;
  }
  if (&item_name[i] == d) {
    d->setEncoding(WS_EN_UTF8);
    return;
  }
  d->setString(item_name[i].utf8(), WS_EN_UTF8);
}

#define HTM_FIELD_ACCESSORS(member)                                          \
  void HtmDataSet::In_##member(int i, WSCstring v) {                         \
    StoreAt(records, dataMax, dataNum, i, &HtmRecord::member, std::move(v)); \
  }                                                                          \
  void HtmDataSet::Out_##member(int i, WSCstring* d) const {                 \
    ReadAt(records, dataNum, i, &HtmRecord::member, d);                      \
  }
HTM_RECORD_FIELDS(HTM_FIELD_ACCESSORS)
#undef HTM_FIELD_ACCESSORS
