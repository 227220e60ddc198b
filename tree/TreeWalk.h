// What the layout and the volume sums share when they walk the tree table row
// by row: the deepest row that may hold parents, the rows as index ranges,
// and the sponsor link between two records.
#pragma once

#include "tree/TreeData.h"

namespace treewalk {

// Rows below this one are never parents: one less than the row table's
// capacity, far beyond the 99 rows that 100 records can fill.
inline constexpr unsigned long long kDeepestParentRow = TreeDataSet::rowCapacity - 1;

// The records of the program-wide tree table, in index order.
inline TreeRecord* records() {
  return tree.records.begin();
}

inline int recordCount() {
  return tree.OutDataNum();
}

// Whether row r may be walked: it lies within the parent rows and has records.
inline bool rowHasRecords(unsigned long long r) {
  return r <= kDeepestParentRow && tree.Out_RowCount(r) > 0;
}

// Row r's records as the half-open index range [first, end); empty for a
// row outside the row table.
struct RowRange {
  int first;
  int end;
};

inline RowRange rowRange(unsigned long long r) {
  const int end = tree.Out_RowEndIndex(r);
  return {tree.Out_RowIndex(r), end < recordCount() ? end : recordCount()};
}

// A child is sponsored by a parent when its sponsor number is the parent's
// control number, byte for byte.
inline bool sponsoredBy(const TreeRecord& child, const TreeRecord& parent) {
  return child.sNo == parent.cNo;
}

}  // namespace treewalk
