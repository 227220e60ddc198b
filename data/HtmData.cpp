// The associate table: construction and clearing. The accessors are the
// one-line forwards in the header.
#include "data/HtmData.h"

// Builds and empties the associate table: construction formats it straight away, and Format clears
// the header texts, the source row count, each record's fields and each column title, then sets
// both counts back to zero.
HtmRecord::HtmRecord() = default;
HtmRecord::~HtmRecord() = default;

HtmDataSet::HtmDataSet() {
  Format();
}

HtmDataSet::~HtmDataSet() = default;

void HtmDataSet::Format() {
  for (WSCstring* header : {&ownerName, &ownerCNo, &ownerCountry, &reportTime, &infoDate,
                            &levelDepth, &legFilter, &invalidLegs, &businessPeriod})
    header->clear();
  srcRowNum = 0;
  for (HtmRecord& record : records) {
    // Walks kHtmRecordFields, so a field is cleared only if it has an entry there.
    for (const HtmRecordField& field : kHtmRecordFields)
      (record.*field.member).clear();
  }
  for (HtmColumnTitle& title : item_name)
    title.text.clear();
  records.clearCount();
  item_name.clearCount();
}

int HtmDataSet::OutDataNum() const {
  return records.count();
}

int HtmDataSet::OutItemNameNum() const {
  return item_name.count();
}
