/*
 * Copies dat field by field through its accessors so that restore can rebuild it after Format has
 * emptied it. take walks rows 0 to OutDataNum - 1 across every field listed in kHtmRecordFields,
 * then the column titles, the header texts (through member pointers) and srcRowNum. restore writes
 * them back in that same order. A negative row or title count is kept as zero entries. fileName is
 * neither copied nor written back.
 */
#include "app/TableKeep.h"

#include <iterator>

namespace {

// The header texts copied along with the records; fileName is left alone.
WSCstring HtmDataSet::*const kHeaders[] = {
    &HtmDataSet::ownerName,  &HtmDataSet::ownerCNo,    &HtmDataSet::ownerCountry,
    &HtmDataSet::reportTime, &HtmDataSet::infoDate,    &HtmDataSet::levelDepth,
    &HtmDataSet::legFilter,  &HtmDataSet::invalidLegs, &HtmDataSet::businessPeriod,
};

}  // namespace

void TableKeep::take(const HtmDataSet& table) {
  const int n = table.OutDataNum();
  records_.assign(n > 0 ? n : 0, {});
  for (int i = 0; i < n; ++i)
    for (std::size_t f = 0; f < std::size(kHtmRecordFields); ++f)
      table.Out_field(i, kHtmRecordFields[f].member, &records_[i][f]);
  const int titles = table.OutItemNameNum();
  titles_.assign(titles > 0 ? titles : 0, {});
  for (int i = 0; i < titles; ++i)
    table.Out_item_name(i, &titles_[i]);
  for (std::size_t h = 0; h < std::size(kHeaders); ++h)
    headers_[h] = table.*kHeaders[h];
  srcRowNum_ = table.srcRowNum;
}

void TableKeep::restore(HtmDataSet* table) const {
  table->Format();
  for (int i = 0; i < static_cast<int>(records_.size()); ++i)
    for (std::size_t f = 0; f < std::size(kHtmRecordFields); ++f)
      table->In_field(i, kHtmRecordFields[f].member, records_[i][f]);
  for (int i = 0; i < static_cast<int>(titles_.size()); ++i)
    table->In_item_name(i, titles_[i]);
  for (std::size_t h = 0; h < std::size(kHeaders); ++h)
    table->*kHeaders[h] = headers_[h];
  table->srcRowNum = srcRowNum_;
}
