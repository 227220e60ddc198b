#include "app/TableKeep.h"

namespace {

// The header texts copied along with the records; fileName is left alone.
// clang-format off
#define TABLE_KEEP_HEADERS(X) \
  X(ownerName) X(ownerCNo) X(ownerCountry) X(reportTime) X(infoDate) X(levelDepth) \
  X(legFilter) X(invalidLegs) X(businessPeriod)
// clang-format on

}  // namespace

void TableKeep::take(const HtmDataSet& table) {
  const int n = table.OutDataNum();
  records_.assign(n > 0 ? n : 0, {});
  for (int i = 0; i < n; ++i) {
    int f = 0;
#define TABLE_KEEP_OUT(member) table.Out_##member(i, &records_[i][f++]);
    HTM_RECORD_FIELDS(TABLE_KEEP_OUT)
#undef TABLE_KEEP_OUT
  }
  const int titles = table.OutItemNameNum();
  titles_.assign(titles > 0 ? titles : 0, {});
  for (int i = 0; i < titles; ++i)
    table.Out_item_name(i, &titles_[i]);
#define TABLE_KEEP_TAKE(member) member##_ = table.member;
  TABLE_KEEP_HEADERS(TABLE_KEEP_TAKE)
#undef TABLE_KEEP_TAKE
  srcRowNum_ = table.srcRowNum;
}

void TableKeep::restore(HtmDataSet* table) const {
  table->Format();
  for (int i = 0; i < static_cast<int>(records_.size()); ++i) {
    int f = 0;
#define TABLE_KEEP_IN(member) table->In_##member(i, records_[i][f++]);
    HTM_RECORD_FIELDS(TABLE_KEEP_IN)
#undef TABLE_KEEP_IN
  }
  for (int i = 0; i < static_cast<int>(titles_.size()); ++i)
    table->In_item_name(i, titles_[i]);
#define TABLE_KEEP_PUT(member) table->member = member##_;
  TABLE_KEEP_HEADERS(TABLE_KEEP_PUT)
#undef TABLE_KEEP_PUT
  table->srcRowNum = srcRowNum_;
}
