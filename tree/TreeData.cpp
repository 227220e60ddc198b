#include "tree/TreeData.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "data/HtmData.h"
#include "data/TextNumber.h"

TreeDataSet::TreeDataSet() {
  Format();
}

void TreeDataSet::Format() {
  dataMax = recordCapacity;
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
    // record it copies, and records past dataNum are never read.
  }
  dataNum = 0;
  rowMax = rowCapacity;
  std::fill(std::begin(rowCount), std::end(rowCount), 0ULL);
  std::fill(std::begin(rowIndex), std::end(rowIndex), 0ULL);
  rowNum = 0;
}

// ---- field accessors ----

#define TREE_STORE_GUARD                                    \
  if (i < 0 || i >= dataMax || i >= recordCapacity) return; \
  if (i + 1 > dataNum) dataNum = i + 1;
#define TREE_READ_OK (i >= 0 && i < dataNum && i < recordCapacity)

#define TREE_DEFINE_U64(n)                                \
  void TreeDataSet::In_##n(int i, unsigned long long v) { \
    TREE_STORE_GUARD                                      \
    records[i].n = v;                                     \
  }                                                       \
  unsigned long long TreeDataSet::Out_##n(int i) const {  \
    return TREE_READ_OK ? records[i].n : 0ULL;            \
  }
#define TREE_DEFINE_I32(n)                  \
  void TreeDataSet::In_##n(int i, long v) { \
    TREE_STORE_GUARD                        \
    records[i].n = clampToInt(v);           \
  }                                         \
  int TreeDataSet::Out_##n(int i) const {   \
    return TREE_READ_OK ? records[i].n : 0; \
  }
#define TREE_DEFINE_INT(n)                  \
  void TreeDataSet::In_##n(int i, int v) {  \
    TREE_STORE_GUARD                        \
    records[i].n = v;                       \
  }                                         \
  int TreeDataSet::Out_##n(int i) const {   \
    return TREE_READ_OK ? records[i].n : 0; \
  }
#define TREE_DEFINE_TEXT(n)                              \
  void TreeDataSet::In_##n(int i, WSCstring v) {         \
    TREE_STORE_GUARD                                     \
    records[i].n = std::move(v);                         \
  }                                                      \
  void TreeDataSet::Out_##n(int i, WSCstring* d) const { \
    if (!d) return;                                      \
    if (!TREE_READ_OK) {                                 \
      d->clear();                                        \
      return;                                            \
    }                                                    \
    *d = records[i].n;                                   \
    d->setEncoding(WS_EN_UTF8);                          \
  }

TREE_RECORD_FIELDS(TREE_DEFINE_U64, TREE_DEFINE_I32, TREE_DEFINE_INT, TREE_DEFINE_TEXT)

#undef TREE_DEFINE_U64
#undef TREE_DEFINE_I32
#undef TREE_DEFINE_INT
#undef TREE_DEFINE_TEXT

#define TREE_DEFINE_PASS(n)                              \
  void TreeDataSet::Out_##n(int i, WSCstring* d) const { \
    if (!d) return;                                      \
    if (!TREE_READ_OK) {                                 \
      d->clear();                                        \
      return;                                            \
    }                                                    \
    dat.Out_##n(records[i].my_htm_index, d);             \
    d->setEncoding(WS_EN_UTF8);                          \
  }

TREE_PASS_THROUGH_FIELDS(TREE_DEFINE_PASS)

#undef TREE_DEFINE_PASS
#undef TREE_STORE_GUARD
#undef TREE_READ_OK

// ---- copying the associate table ----

void TreeDataSet::DataSourceRead() {
  const int count = dat.OutDataNum();
  const int capacity = std::min(dataMax, recordCapacity);
  WSCstring text;
  WSCstring second;
  for (int i = 0; i < count && dataNum < capacity; ++i) {
    TreeRecord& r = records[dataNum];

    dat.Out_cNo(i, &r.cNo);
    if (r.cNo.getChars() == 0) {
      dat.Out_cNo_country(i, &r.cNo);
      r.cNo.delHeadSpace();
      const long blank = r.cNo.isExist(" ");
      if (blank >= 0) r.cNo.cutString(blank);
    }

    dat.Out_name(i, &r.name);
    if (r.name.getChars() == 0) dat.Out_name_area(i, &r.name);
    if (r.name.getChars() == 0) dat.Out_name_address(i, &r.name);
    if (r.name.getChars() == 0) dat.Out_companyName(i, &r.name);

    dat.Out_sNo(i, &r.sNo);
    dat.Out_sName(i, &r.sName);
    dat.Out_level(i, &r.level);
    dat.Out_aoDate(i, &r.aoDate);
    dat.Out_nfrDate(i, &r.nfrDate);
    dat.Out_enrLvl(i, &r.enrLvl);
    dat.Out_topEnrLvl(i, &r.topEnrLvl);
    dat.Out_eDate(i, &r.eDate);
    dat.Out_ao(i, &r.autoOrder);

    // PQC and QV = PPV + PQC of one period; the sum is held to 32 bits.
    const auto volumes = [&](void (HtmDataSet::*ppv)(int, WSCstring*) const,
                             void (HtmDataSet::*pqc)(int, WSCstring*) const, int* outPqc,
                             int* outQv) {
      (dat.*ppv)(i, &text);
      (dat.*pqc)(i, &second);
      const int q = textNumber(second);
      *outPqc = q;
      *outQv = clampToInt(static_cast<long long>(textNumber(text)) + q);
    };
    volumes(&HtmDataSet::Out_p4Ppv, &HtmDataSet::Out_p4Pqc, &r.z4pqc, &r.z4qv);
    volumes(&HtmDataSet::Out_p3Ppv, &HtmDataSet::Out_p3Pqc, &r.z3pqc, &r.z3qv);
    volumes(&HtmDataSet::Out_p2Ppv, &HtmDataSet::Out_p2Pqc, &r.z2pqc, &r.z2qv);
    volumes(&HtmDataSet::Out_p1Ppv, &HtmDataSet::Out_p1Pqc, &r.z1pqc, &r.z1qv);
    volumes(&HtmDataSet::Out_pcPpv, &HtmDataSet::Out_pcPqc, &r.pqc, &r.qv);

    dat.Out_aoAmount(i, &text);
    r.ao = textNumber(text);
    dat.Out_nfrAmount(i, &text);
    r.nfr = textNumber(text);

    r.z4UplineGpv = r.z3UplineGpv = r.z2UplineGpv = -1;
    dat.Out_p1UplineGpv(i, &text);
    r.z1UplineGpv = text.getChars() == 0 ? -1 : textNumber(text);
    dat.Out_pcUplineGpv(i, &text);
    r.uplineGpv = text.getChars() == 0 ? -1 : textNumber(text);

    r.my_htm_index = i;
    ++dataNum;
  }
}

// ---- sorting ----

int compareSponsor(void const* a, void const* b) {
  const auto& x = *static_cast<const TreeRecord*>(a);
  const auto& y = *static_cast<const TreeRecord*>(b);
  int c = std::strcmp(x.level.utf8().c_str(), y.level.utf8().c_str());
  if (c == 0) c = std::strcmp(x.sNo.utf8().c_str(), y.sNo.utf8().c_str());
  if (c == 0) c = std::strcmp(x.cNo.utf8().c_str(), y.cNo.utf8().c_str());
  return c;
}

int compareColumn(void const* a, void const* b) {
  const auto& x = *static_cast<const TreeRecord*>(a);
  const auto& y = *static_cast<const TreeRecord*>(b);
  if (x.row != y.row) return x.row < y.row ? -1 : 1;
  if (x.column != y.column) return x.column < y.column ? -1 : 1;
  return 0;
}

void TreeDataSet::sortRange(int start, int count, int (*compare)(void const*, void const*)) {
  if (start < 0 || count < 2 || start + count > std::min(dataNum, recordCapacity)) return;
  // Sort positions first, then move each record once along its cycle.
  int order[recordCapacity];
  for (int k = 0; k < count; ++k)
    order[k] = start + k;
  std::stable_sort(order, order + count,
                   [&](int a, int b) { return compare(&records[a], &records[b]) < 0; });
  bool placed[recordCapacity] = {};
  for (int k = 0; k < count; ++k) {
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
  sortRange(0, dataNum, compareSponsor);
}

void TreeDataSet::Sort_Column(int start, int count) {
  const int n = dataNum;
  if (n <= 0 || start < 0) return;
  if (start >= n) start = n - 1;
  if (count > n - start) count = 1;
  sortRange(start, count, compareColumn);
}

// ---- rows and maxima ----

void TreeDataSet::CreateRowTable() {
  const int rows = std::clamp(rowMax, 0, rowCapacity);
  std::fill(std::begin(rowCount), std::end(rowCount), 0ULL);
  std::fill(std::begin(rowIndex), std::end(rowIndex), 0ULL);
  rowNum = 0;
  const int n = std::min(dataNum, recordCapacity);
  for (int j = 0; j < n; ++j) {
    const unsigned long long r = records[j].row;
    if (r >= static_cast<unsigned long long>(rows)) continue;  // beyond the row table
    ++rowCount[r];
    if (r != 0 && rowIndex[r] == 0) {
      rowIndex[r] = static_cast<unsigned long long>(j);
      ++rowNum;
    }
  }
  if (n > 0) ++rowNum;
}

void TreeDataSet::SetMaximum() {
  maximum_of_column = 0;
  maximum_of_row = 0;
  const int n = std::min(dataNum, recordCapacity);
  for (int j = 0; j < n; ++j) {
    maximum_of_column = std::max(maximum_of_column, records[j].column);
    maximum_of_row = std::max(maximum_of_row, records[j].row);
  }
}

int TreeDataSet::Out_RowCount(unsigned long long r) const {
  if (rowNum <= 0 || r >= static_cast<unsigned long long>(std::min(rowNum, rowCapacity))) return 0;
  return static_cast<int>(rowCount[r]);
}

int TreeDataSet::Out_RowIndex(unsigned long long r) const {
  if (rowNum <= 0 || r >= static_cast<unsigned long long>(std::min(rowNum, rowCapacity))) return 0;
  return static_cast<int>(rowIndex[r]);
}

int TreeDataSet::Out_RowEndIndex(unsigned long long r) const {
  if (rowNum <= 0 || r >= static_cast<unsigned long long>(std::min(rowNum, rowCapacity))) return 0;
  return static_cast<int>(rowIndex[r] + rowCount[r]);
}
