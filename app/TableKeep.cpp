#include "app/TableKeep.h"

#include <iterator>
#include <utility>

namespace {

// The store and read accessors of every field of a record, in record order
// (data/HtmData.h: kHtmRecordFields).
struct FieldAccess {
  void (*out)(const HtmDataSet& table, int i, WSCstring* d);
  void (*in)(HtmDataSet& table, int i, WSCstring v);
};

#define FIELD(member)                                                             \
  {                                                                               \
    [](const HtmDataSet& t, int i, WSCstring* d) { t.Out_##member(i, d); },       \
        [](HtmDataSet& t, int i, WSCstring v) { t.In_##member(i, std::move(v)); } \
  }
// clang-format off
const FieldAccess kFields[] = {
    FIELD(cNo),
    FIELD(country),
    FIELD(name),
    FIELD(familyName),
    FIELD(firstName),
    FIELD(companyName),
    FIELD(cNo_country),
    FIELD(name_area),
    FIELD(name_address),
    FIELD(sName),
    FIELD(sNo),
    FIELD(sCountry),
    FIELD(eName),
    FIELD(eNo),
    FIELD(eCountry),
    FIELD(level),
    FIELD(term),
    FIELD(eDate),
    FIELD(firstEnrLvl),
    FIELD(enrLvl),
    FIELD(topEnrLvl),
    FIELD(ldrLvl),
    FIELD(highLdrLvl),
    FIELD(starLvl),
    FIELD(starLeg),
    FIELD(ao),
    FIELD(pcPpv),
    FIELD(pcUplineGpv),
    FIELD(pcPqc),
    FIELD(p1Ppv),
    FIELD(p1UplineGpv),
    FIELD(p1Pqc),
    FIELD(p2Ppv),
    FIELD(p2Pqc),
    FIELD(p3Ppv),
    FIELD(p3Pqc),
    FIELD(p4Ppv),
    FIELD(p4Pqc),
    FIELD(lastUpdateBp),
    FIELD(aoDate),
    FIELD(aoAmount),
    FIELD(nfrAmount),
    FIELD(nfrDate),
    FIELD(pbFlag),
};
// clang-format on
#undef FIELD
static_assert(std::size(kFields) == std::size(kHtmRecordFields));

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
    for (std::size_t f = 0; f < std::size(kFields); ++f)
      kFields[f].out(table, i, &records_[i][f]);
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
    for (std::size_t f = 0; f < std::size(kFields); ++f)
      kFields[f].in(*table, i, records_[i][f]);
  for (int i = 0; i < static_cast<int>(titles_.size()); ++i)
    table->In_item_name(i, titles_[i]);
  for (std::size_t h = 0; h < std::size(kHeaders); ++h)
    table->*kHeaders[h] = headers_[h];
  table->srcRowNum = srcRowNum_;
}
