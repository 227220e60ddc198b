/*
 * Fills the tree table from the associate table dat and puts it in order. Format empties the
 * records and the row table. DataSourceRead then appends copies of associates, and sorting
 * reorders them by sponsor key or by grid place. CreateRowTable indexes the rows of records
 * already sorted by row, and SetMaximum records the extent of the grid. The pass-through readers
 * follow my_htm_index into dat when they are called, so their answers follow dat's current
 * contents.
 */
#include "tree/TreeData.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <utility>

#include "data/HtmData.h"
#include "data/TextNumber.h"

TreeDataSet::TreeDataSet() {
  Format();
}

void TreeDataSet::Format() {
  records.setLimit(recordCapacity);
  for (TreeRecord& r : records) {
    r.row = r.column = r.upRow = r.upColumn = 0;
    r.uplineAngle = r.numAngle = 0;
    r.pqc = r.qv = r.ao = r.nfr = 0;
    r.my_htm_index = r.sponsor_tree_index = r.my_child_count = 0;
    r.z4UplineGpv = r.z3UplineGpv = r.z2UplineGpv = r.z1UplineGpv = r.uplineGpv = 0;
    r.expectGpv = r.entryBpYear = r.entryBp = 0;
    r.cNo.clear();
    r.name.clear();
    r.sNo.clear();
    r.sName.clear();
    r.level.clear();
    r.aoDate.clear();
    r.nfrDate.clear();
    r.enrLvl.clear();
    r.topEnrLvl.clear();
    r.eDate.clear();
    // The older volumes and autoOrder are set by DataSourceRead for every
    // record it copies, and records past the count are never read.
  }
  records.clearCount();
  // Resets the row limit to the full row table, so CreateRowTable covers every row unless a caller
  // lowers rowMax.
  rowMax = rowCapacity;
  std::fill(std::begin(rowCount), std::end(rowCount), 0ULL);
  std::fill(std::begin(rowIndex), std::end(rowIndex), 0ULL);
  rowNum = 0;
}

void TreeDataSet::passThrough(int i, void (HtmDataSet::*read)(int, WSCstring*) const,
                              WSCstring* d) const {
  if (d == nullptr) return;
  if (!records.readable(i)) {
    d->clear();
    return;
  }
  (dat.*read)(records[i].my_htm_index, d);
  d->setEncoding(WS_EN_UTF8);
}

// ---- copying the associate table ----

namespace {

using HtmRead = void (HtmDataSet::*)(int, WSCstring*) const;

// The columns of one business period: PPV and PQC in, PQC and QV out.
struct PeriodVolumes {
  HtmRead ppv;
  HtmRead pqc;
  int TreeRecord::*pqcOut;
  int TreeRecord::*qvOut;
};

// Each entry maps one period's input columns to its two outputs. The entries are independent, so
// their order does not change the result.
constexpr PeriodVolumes kPeriodVolumes[] = {
    {&HtmDataSet::Out_p4Ppv, &HtmDataSet::Out_p4Pqc, &TreeRecord::z4pqc, &TreeRecord::z4qv},
    {&HtmDataSet::Out_p3Ppv, &HtmDataSet::Out_p3Pqc, &TreeRecord::z3pqc, &TreeRecord::z3qv},
    {&HtmDataSet::Out_p2Ppv, &HtmDataSet::Out_p2Pqc, &TreeRecord::z2pqc, &TreeRecord::z2qv},
    {&HtmDataSet::Out_p1Ppv, &HtmDataSet::Out_p1Pqc, &TreeRecord::z1pqc, &TreeRecord::z1qv},
    {&HtmDataSet::Out_pcPpv, &HtmDataSet::Out_pcPqc, &TreeRecord::pqc, &TreeRecord::qv},
};
static_assert(std::size(kPeriodVolumes) == kBusinessPeriodCount);

// The control number, or the number at the front of the combined
// number-and-country cell when the plain one is empty.
void copyControlNumber(int i, WSCstring* cNo) {
  dat.Out_cNo(i, cNo);
  if (cNo->getChars() != 0) return;
  dat.Out_cNo_country(i, cNo);
  // Leading blanks go first, so the blank found is the one after the number and not one in front
  // of it.
  cNo->delHeadSpace();
  const long blank = cNo->isExist(" ");
  if (blank >= 0) cNo->cutString(blank);
}

// The first name cell that holds text; the company name when none does.
void copyName(int i, WSCstring* name) {
  dat.Out_name(i, name);
  if (name->getChars() == 0) dat.Out_name_area(i, name);
  if (name->getChars() == 0) dat.Out_name_address(i, name);
  if (name->getChars() == 0) dat.Out_companyName(i, name);
}

// A GPV that the input may leave out: -1 for an empty text.
int givenGpv(const WSCstring& text) {
  // A real zero and a missing value stay distinct: an empty text gives -1, while "0" gives 0.
  return text.getChars() == 0 ? -1 : textNumber(text);
}

}  // namespace

void TreeDataSet::DataSourceRead() {
  const int count = dat.OutDataNum();
  WSCstring text;
  WSCstring second;
  // Reading stops once the count reaches the capacity. Records already present are kept, so a
  // second read without Format appends after them.
  for (int i = 0; i < count && records.count() < records.limit(); ++i) {
    const int at = records.count();
    // r is filled through a reference while it is still past the count. The In_my_htm_index store
    // at the end is what counts it in.
    TreeRecord& r = records[at];

    copyControlNumber(i, &r.cNo);
    copyName(i, &r.name);
    dat.Out_sNo(i, &r.sNo);
    dat.Out_sName(i, &r.sName);
    dat.Out_level(i, &r.level);
    dat.Out_aoDate(i, &r.aoDate);
    dat.Out_nfrDate(i, &r.nfrDate);
    dat.Out_enrLvl(i, &r.enrLvl);
    dat.Out_topEnrLvl(i, &r.topEnrLvl);
    dat.Out_eDate(i, &r.eDate);
    dat.Out_ao(i, &r.autoOrder);

    // PQC, and QV = PPV + PQC held to 32 bits, of each period.
    for (const PeriodVolumes& p : kPeriodVolumes) {
      (dat.*p.ppv)(i, &text);
      (dat.*p.pqc)(i, &second);
      const int pqc = textNumber(second);
      r.*p.pqcOut = pqc;
      // The sum is formed in 64 bits before clamping, so PPV 2147483000 plus PQC 1000 gives
      // 2147484000 and is stored as 2147483647.
      r.*p.qvOut = clampToInt(static_cast<long long>(textNumber(text)) + pqc);
    }

    dat.Out_aoAmount(i, &text);
    r.ao = textNumber(text);
    dat.Out_nfrAmount(i, &text);
    r.nfr = textNumber(text);

    // No input column exists for these three periods, so they are marked as missing.
    r.z4UplineGpv = r.z3UplineGpv = r.z2UplineGpv = -1;
    dat.Out_p1UplineGpv(i, &text);
    r.z1UplineGpv = givenGpv(text);
    dat.Out_pcUplineGpv(i, &text);
    r.uplineGpv = givenGpv(text);

    // The store of the link back counts the record in.
    In_my_htm_index(at, i);
  }
}

// ---- sorting ----

int compareSponsor(void const* a, void const* b) {
  const auto& x = *static_cast<const TreeRecord*>(a);
  const auto& y = *static_cast<const TreeRecord*>(b);
  // Compares UTF-8 bytes, so the order is byte order and not locale order.
  int c = std::strcmp(x.level.utf8().c_str(), y.level.utf8().c_str());
  if (c == 0) c = std::strcmp(x.sNo.utf8().c_str(), y.sNo.utf8().c_str());
  if (c == 0) c = std::strcmp(x.cNo.utf8().c_str(), y.cNo.utf8().c_str());
  return c;
}

int compareColumn(void const* a, void const* b) {
  const auto& x = *static_cast<const TreeRecord*>(a);
  const auto& y = *static_cast<const TreeRecord*>(b);
  // Compares instead of subtracting, because an unsigned 64-bit difference would wrap and could
  // not fit an int.
  if (x.row != y.row) return x.row < y.row ? -1 : 1;
  if (x.column != y.column) return x.column < y.column ? -1 : 1;
  return 0;
}

void TreeDataSet::sortRange(int start, int count, int (*compare)(void const*, void const*)) {
  if (start < 0 || count < 2 || start + count > records.count()) return;
  // Sort positions first, then move each record once along its cycle.
  int order[recordCapacity];
  for (int k = 0; k < count; ++k)
    order[k] = start + k;
  std::stable_sort(order, order + count,
                   [&](int a, int b) { return compare(&records[a], &records[b]) < 0; });
  bool placed[recordCapacity] = {};
  for (int k = 0; k < count; ++k) {
    // Each cycle is rotated through one held record. For start 0 and order {2,0,1}: slot 0 takes
    // record 2, slot 2 takes record 1, then the held record 0 goes to slot 1.
    if (placed[k] || order[k] == start + k) continue;
    TreeRecord held = std::move(records[start + k]);
    int at = k;
    while (order[at] != start + k) {
      const int from = order[at] - start;
      records[start + at] = std::move(records[start + from]);
      placed[at] = true;
      at = from;
    }
    records[start + at] = std::move(held);
    placed[at] = true;
  }
}

void TreeDataSet::Sort_Sponsor() {
  sortRange(0, records.count(), compareSponsor);
}

void TreeDataSet::Sort_Column(int start, int count) {
  const int n = records.count();
  if (n <= 0 || start < 0) return;
  if (start >= n) start = n - 1;
  // A too-long run becomes 1, which sortRange ignores. With 10 records, start 8 and count 5 sorts
  // nothing.
  if (count > n - start) count = 1;
  sortRange(start, count, compareColumn);
}

// ---- rows and maxima ----

void TreeDataSet::CreateRowTable() {
  // The clamp keeps any rowMax inside the arrays.
  const int rows = std::clamp(rowMax, 0, rowCapacity);
  std::fill(std::begin(rowCount), std::end(rowCount), 0ULL);
  std::fill(std::begin(rowIndex), std::end(rowIndex), 0ULL);
  rowNum = 0;
  const int n = records.count();
  for (int j = 0; j < n; ++j) {
    const unsigned long long r = records[j].row;
    if (r >= static_cast<unsigned long long>(rows)) continue;  // beyond the row table
    ++rowCount[r];
    // rowNum counts the distinct nonzero rows seen, and one more is added for row 0. Rows
    // 0,0,1,1,1,2 give counts {2,3,1}, first indexes {0,2,5} and rowNum 3.
    if (r != 0 && rowIndex[r] == 0) {
      rowIndex[r] = static_cast<unsigned long long>(j);
      ++rowNum;
    }
  }
  if (n > 0) ++rowNum;
}

void TreeDataSet::SetMaximum() {
  // Both maxima restart here because Format leaves them unchanged.
  maximum_of_column = 0;
  maximum_of_row = 0;
  const int n = records.count();
  for (int j = 0; j < n; ++j) {
    maximum_of_column = std::max(maximum_of_column, records[j].column);
    maximum_of_row = std::max(maximum_of_row, records[j].row);
  }
}

bool TreeDataSet::inRowTable(unsigned long long r) const {
  // Only rows below rowNum answer, and never beyond the arrays.
  return rowNum > 0 && r < static_cast<unsigned long long>(std::min(rowNum, rowCapacity));
}

int TreeDataSet::Out_RowCount(unsigned long long r) const {
  return inRowTable(r) ? static_cast<int>(rowCount[r]) : 0;
}

int TreeDataSet::Out_RowIndex(unsigned long long r) const {
  return inRowTable(r) ? static_cast<int>(rowIndex[r]) : 0;
}

int TreeDataSet::Out_RowEndIndex(unsigned long long r) const {
  return inRowTable(r) ? static_cast<int>(rowIndex[r] + rowCount[r]) : 0;
}
