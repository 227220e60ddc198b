#include "tree/TreeLayout.h"

#include <algorithm>
#include <string>

#include "data/TextNumber.h"
#include "tree/TreeVolume.h"

namespace {

// Every level text is filled to the width of the decimal text of 200, the
// capacity of the row table, so that byte order and level order agree.
constexpr int kLevelWidth = 3;
// Rows below this one are never parents.
constexpr unsigned long long kDeepestParentRow = 199;
// A child's first column key is its parent's column times this plus its
// place under that parent.
constexpr unsigned long long kGroupKeyFactor = 1000;
// Neighbours in a row start this many columns apart.
constexpr unsigned long long kColumnStep = 2;

int recordCount() {
  return std::min(tree.OutDataNum(), TreeDataSet::recordCapacity);
}

bool rowHasRecords(unsigned long long r) {
  return r <= kDeepestParentRow && tree.Out_RowCount(r) > 0;
}

// Row r's records as the half-open index range [first, end).
struct RowRange {
  int first;
  int end;
};

RowRange rowRange(unsigned long long r) {
  return {tree.Out_RowIndex(r), std::min(tree.Out_RowEndIndex(r), recordCount())};
}

bool sponsoredBy(const TreeRecord& child, const TreeRecord& parent) {
  return child.sNo.utf8() == parent.cNo.utf8();
}

WSCstring paddedLevel(long long value) {
  WSCstring text(std::to_string(value).c_str());
  zeroPadding(kLevelWidth, &text);
  return text;
}

// Gives childLevel to every record from index 1 on that is sponsored by
// parentCNo and has no level from this derivation yet, then descends into
// each of them in index order. A record is given a level at most once, so
// sponsor links that lead back (a record sponsoring itself, control numbers
// that occur twice) cannot make the descent run on; in a tree whose control
// numbers are unique every record is reached once anyway.
void deriveLevels(const std::string& parentCNo, const WSCstring& parentLevel, bool* given) {
  TreeRecord* rec = tree.records;
  const int n = recordCount();
  const WSCstring childLevel = paddedLevel(textNumber(parentLevel) + 1LL);
  int children[TreeDataSet::recordCapacity];
  int count = 0;
  for (int i = 1; i < n; ++i) {
    if (given[i] || rec[i].sNo.utf8() != parentCNo) continue;
    rec[i].level = childLevel;
    given[i] = true;
    children[count++] = i;
  }
  for (int k = 0; k < count; ++k)
    deriveLevels(rec[children[k]].cNo.utf8(), childLevel, given);
}

void numAngleFrom(int x, int parentCode, bool* seen) {
  TreeRecord* rec = tree.records;
  const unsigned long long r = rec[x].row;
  if (!rowHasRecords(r)) return;
  seen[x] = true;
  int code = 0;
  if (r != 0) {
    if (rec[x].uplineAngle > 0) {
      code = -1;
    } else if (rec[x].uplineAngle < 0) {
      code = 1;
    } else {
      code = parentCode > 0 ? 2 : -2;
    }
  }
  rec[x].numAngle = code;
  if (!rowHasRecords(r + 1)) return;
  const RowRange next = rowRange(r + 1);
  for (int y = next.first; y < next.end; ++y) {
    // Each call descends one row, and each record takes its code once even
    // when its control number matches several records of the row above.
    if (seen[y] || rec[y].row != r + 1 || !sponsoredBy(rec[y], rec[x])) continue;
    numAngleFrom(y, code, seen);
  }
}

// Step 6: the children of each record get column keys under their parent,
// and each row is then sorted and numbered 0, 1, 2, ...
void groupUnderParents(int n) {
  TreeRecord* rec = tree.records;
  for (int l = 0; l < n; ++l) {
    const unsigned long long r = rec[l].row;
    if (r + 1 > kDeepestParentRow || !rowHasRecords(r + 1)) break;
    const RowRange next = rowRange(r + 1);
    unsigned long long c = 0;
    for (int x = next.first; x < next.end; ++x) {
      if (!sponsoredBy(rec[x], rec[l])) continue;
      rec[x].column = rec[l].column * kGroupKeyFactor + c;
      ++c;
    }
    if (l == tree.Out_RowEndIndex(r) - 1) {
      tree.Sort_Column(next.first, next.end - next.first);
      unsigned long long place = 0;
      for (int x = next.first; x < next.end; ++x)
        rec[x].column = place++;
    }
  }
}

// Step 9.3: spreads every run of childless children evenly between the
// children with children of their own (or the first and last child).
void spreadChildren(int f, int i) {
  TreeRecord* rec = tree.records;
  const int last = f + i - 1;
  int m = f;
  while (m < last) {
    if (rec[m + 1].my_child_count > 0) {
      ++m;
      continue;
    }
    int j = last;
    for (int q = m + 2; q < last; ++q) {
      if (rec[q].my_child_count > 0) {
        j = q;
        break;
      }
    }
    const int run = j - m;
    if (run >= 2) {
      const long long room = static_cast<long long>(static_cast<int>(rec[j].column)) -
                             static_cast<int>(rec[m].column) - 2LL * run;
      const long long step = room >= 2 ? room / run : 0;
      if (step > 0) {
        for (int k = 1; k < run; ++k)
          rec[m + k].column += static_cast<unsigned long long>(k * step);
      }
    }
    m = j;
  }
}

// Step 9: from the deepest parent row upwards, each parent finds its
// children, is centred over them (or they under it), spreads them and gives
// them their line angles.
void centreRows(unsigned long long deepest) {
  TreeRecord* rec = tree.records;
  for (unsigned long long a = deepest; a-- > 0;) {
    const unsigned long long b = a + 1;
    const RowRange parents = rowRange(a);
    const RowRange children = rowRange(b);
    for (int p = parents.first; p < parents.end; ++p) {
      int i = 0;
      int f = -1;
      for (int x = children.first; x < children.end; ++x) {
        if (!sponsoredBy(rec[x], rec[p])) continue;
        rec[x].sponsor_tree_index = p;
        if (f < 0) f = x;
        ++i;
      }
      rec[p].my_child_count = i;
      if (i == 0) continue;

      const int mid = static_cast<int>((static_cast<long long>(static_cast<int>(rec[f].column)) +
                                        static_cast<int>(rec[f + i - 1].column)) /
                                       2);
      const int own = static_cast<int>(rec[p].column);
      if (own > mid) {
        ColumnSlide(f, static_cast<unsigned long long>(own - mid));
      } else if (own < mid) {
        const auto shift = static_cast<unsigned long long>(mid - own);
        for (int q = p; q < parents.end; ++q)
          rec[q].column += shift;
      }

      if (i > 2) spreadChildren(f, i);

      for (int x = f; x < f + i; ++x) {
        rec[x].uplineAngle =
            i >= 2 ? static_cast<int>(static_cast<long long>(static_cast<int>(rec[p].column)) -
                                      static_cast<int>(rec[x].column))
                   : 0;
      }
    }
  }
}

// The last part of the layout: expected GPVs from the root, then each
// period whose GPV the input does not give at the root.
void sumVolumes() {
  setExpectGpv(0);
  if (tree.Out_uplineGpv(0) < 0) {
    setUplineGpv(0);
    calc_gpv_flag[0] = true;
  }
  if (tree.Out_z1UplineGpv(0) < 0) {
    setZ1UplineGpv(0);
    calc_gpv_flag[1] = true;
  }
  if (tree.Out_z2UplineGpv(0) < 0) {
    setZ2UplineGpv(0);
    calc_gpv_flag[2] = true;
  }
  if (tree.Out_z3UplineGpv(0) < 0) {
    setZ3UplineGpv(0);
    calc_gpv_flag[3] = true;
  }
  if (tree.Out_z4UplineGpv(0) < 0) {
    setZ4UplineGpv(0);
    calc_gpv_flag[4] = true;
  }
}

}  // namespace

void zeroPadding(int width, WSCstring* text) {
  if (!text) return;
  const long missing = width - text->getChars();
  if (missing <= 0) return;
  text->insertString(0, std::string(static_cast<size_t>(missing), '0').c_str());
}

void setActualLevel(WSCstring parentCNo, WSCstring parentLevel) {
  bool given[TreeDataSet::recordCapacity] = {};
  given[0] = true;  // the root keeps its level
  deriveLevels(parentCNo.utf8(), parentLevel, given);
}

void ColumnSlide(int start, unsigned long long delta) {
  TreeRecord* rec = tree.records;
  const int n = recordCount();
  if (start < 0 || start >= n) return;
  // Each pass moves one row from the first moved record on and continues in
  // the next row from the first child of the moved records; the rows only
  // ever grow, so the walk ends.
  bool first = true;
  unsigned long long previousRow = 0;
  while (true) {
    const unsigned long long r = rec[start].row;
    if (!rowHasRecords(r) || (!first && r <= previousRow)) return;
    first = false;
    previousRow = r;
    const int end = rowRange(r).end;
    for (int q = start; q < end; ++q)
      rec[q].column += delta;
    if (!rowHasRecords(r + 1)) return;
    const RowRange next = rowRange(r + 1);
    int child = -1;
    for (int a = start; a < end && child < 0; ++a) {
      for (int x = next.first; x < next.end; ++x) {
        if (sponsoredBy(rec[x], rec[a])) {
          child = x;
          break;
        }
      }
    }
    if (child < 0) return;
    start = child;
  }
}

void setNumAngle(int record, int parentCode) {
  if (record < 0 || record >= recordCount()) return;
  bool seen[TreeDataSet::recordCapacity] = {};
  numAngleFrom(record, parentCode, seen);
}

void TableSort() {
  TreeRecord* rec = tree.records;
  const int n = recordCount();
  if (n <= 0) {
    // Nothing to lay out: leave an empty row table and maxima of 0.
    tree.CreateRowTable();
    tree.SetMaximum();
    return;
  }

  // 0. The values this layout produces start from nothing, so that the
  // result depends only on the copied associates.
  for (int k = 0; k < n; ++k) {
    rec[k].column = 0;
    rec[k].uplineAngle = 0;
    rec[k].numAngle = 0;
    rec[k].sponsor_tree_index = 0;
    rec[k].my_child_count = 0;
    rec[k].expectGpv = 0;
  }

  // 1. Level width.
  for (int k = 0; k < n; ++k)
    zeroPadding(kLevelWidth, &rec[k].level);

  // 2. Levels from the sponsor links when the input's levels cannot tell
  // the generations apart. The root's direct children are all taken first,
  // so no other path can place one of them deeper.
  if (rec[0].level.utf8() == rec[n - 1].level.utf8()) {
    rec[0].level = paddedLevel(0);
    const WSCstring firstLevel = paddedLevel(1);
    bool given[TreeDataSet::recordCapacity] = {};
    given[0] = true;
    for (int k = 1; k < n; ++k) {
      if (!sponsoredBy(rec[k], rec[0])) continue;
      rec[k].level = firstLevel;
      given[k] = true;
    }
    for (int k = 1; k < n; ++k) {
      if (sponsoredBy(rec[k], rec[0])) deriveLevels(rec[k].cNo.utf8(), firstLevel, given);
    }
  }

  // 3. Sort by (level, sponsor, control number); record 0 is the root.
  tree.Sort_Sponsor();

  // 4. One row per level present, numbered densely.
  rec[0].row = 0;
  for (int k = 1; k < n; ++k)
    rec[k].row = rec[k - 1].row + (rec[k].level.utf8() == rec[k - 1].level.utf8() ? 0 : 1);

  // 5. Row table.
  tree.CreateRowTable();
  rec[0].column = 0;

  // 6. Children grouped under their parents, top-down.
  groupUnderParents(n);

  // 7. Spacing.
  for (int r = 0; r < tree.OutRowNum(); ++r) {
    const RowRange row = rowRange(static_cast<unsigned long long>(r));
    unsigned long long column = 0;
    for (int q = row.first; q < row.end; ++q, column += kColumnStep)
      rec[q].column = column;
  }

  // 8. Deepest row; a tree of row 0 alone has nothing to centre or link.
  unsigned long long deepest = 0;
  for (unsigned long long r = kDeepestParentRow; r >= 1; --r) {
    if (tree.Out_RowCount(r) > 0) {
      deepest = r;
      break;
    }
  }
  if (deepest == 0) {
    tree.SetMaximum();
    return;
  }

  // 9. Centring, bottom-up.
  centreRows(deepest);

  // 10. Links to the sponsor's place; an unknown sponsor points at the root.
  rec[0].upRow = 0;
  rec[0].upColumn = 0;
  for (int x = 1; x < n; ++x) {
    int s = rec[x].sponsor_tree_index;
    if (s < 0 || s >= n) s = 0;
    rec[x].upRow = rec[s].row;
    rec[x].upColumn = rec[s].column;
  }

  // 11. Direction codes, volumes, maxima.
  setNumAngle(0, 0);
  sumVolumes();
  tree.SetMaximum();
}
