#include "tree/TreeLayout.h"

#include <algorithm>
#include <string>

#include "data/TextNumber.h"
#include "tree/TreeVolume.h"
#include "tree/TreeWalk.h"

namespace {

using namespace treewalk;

// Every level text is filled to the width of the decimal text of 200, the
// capacity of the row table, so that byte order and level order agree.
constexpr int kLevelWidth = 3;
// A child's first column key is its parent's column times this plus its
// place under that parent.
constexpr unsigned long long kGroupKeyFactor = 1000;
// Neighbours in a row start this many columns apart.
constexpr unsigned long long kColumnStep = 2;

constexpr int kCapacity = TreeDataSet::recordCapacity;

WSCstring paddedLevel(long long value) {
  WSCstring text(std::to_string(value).c_str());
  zeroPadding(kLevelWidth, &text);
  return text;
}

// The level text below a parent's level text.
WSCstring nextLevel(const WSCstring& parentLevel) {
  return paddedLevel(textNumber(parentLevel) + 1LL);
}

// Column differences are taken as 32-bit signed values.
int signedColumn(unsigned long long column) {
  return static_cast<int>(column);
}

// ---- level derivation ----

// The sponsor links of a derivation as small ids: every distinct control
// number, and the parent number of the derivation, gets one; each id knows
// the records (from index 1 on, in index order) that the recursion gives a
// level when it descends from that number. Texts are compared only while the
// ids are given, by sorting, so the walks below compare integers.
class NumberLinks {
 public:
  NumberLinks(const std::string& parentCNo, int n) {
    TreeRecord* rec = records();
    int order[kCapacity];
    for (int i = 0; i < n; ++i)
      order[i] = i;
    std::sort(order, order + n,
              [rec](int a, int b) { return rec[a].cNo.utf8() < rec[b].cNo.utf8(); });
    for (int k = 0; k < n; ++k) {
      const std::string& number = rec[order[k]].cNo.utf8();
      if (count_ == 0 || *texts_[count_ - 1] != number) texts_[count_++] = &number;
      own_[order[k]] = count_ - 1;
    }
    const int numbers = count_;
    start_ = find(parentCNo, numbers);
    if (start_ < 0) {
      start_ = count_++;  // a parent number that no record holds
    }
    int sponsor[kCapacity];
    int firstOf[kCapacity + 2] = {};
    for (int i = 1; i < n; ++i) {
      sponsor[i] = rec[i].sNo.utf8() == parentCNo ? start_ : find(rec[i].sNo.utf8(), numbers);
      if (sponsor[i] >= 0) ++firstOf[sponsor[i] + 1];
    }
    for (int v = 0; v < count_; ++v)
      firstOf[v + 1] += firstOf[v];
    std::copy(firstOf, firstOf + count_ + 1, first_);
    for (int i = 1; i < n; ++i) {
      if (sponsor[i] >= 0) children_[firstOf[sponsor[i]]++] = i;
    }
  }

  int count() const { return count_; }
  int start() const { return start_; }
  int own(int i) const { return own_[i]; }
  // The records that a descent from id v gives a level, in index order.
  const int* childrenBegin(int v) const { return children_ + first_[v]; }
  const int* childrenEnd(int v) const { return children_ + first_[v + 1]; }

 private:
  int find(const std::string& number, int numbers) const {
    const auto at =
        std::lower_bound(texts_, texts_ + numbers, number,
                         [](const std::string* t, const std::string& s) { return *t < s; });
    return at != texts_ + numbers && **at == number ? static_cast<int>(at - texts_) : -1;
  }

  int count_ = 0;
  int start_ = 0;
  const std::string* texts_[kCapacity] = {};
  int own_[kCapacity] = {};
  int first_[kCapacity + 2] = {};
  int children_[kCapacity] = {};
};

// Whether the calls that a derivation from id v makes can lead back to a
// call already under way: a sponsor cycle, for which the derivation by
// recursion would not end.
bool leadsBack(const NumberLinks& links, int v, char* state) {
  enum : char { kUnseen = 0, kOpen = 1, kClosed = 2 };
  if (state[v] == kOpen) return true;
  if (state[v] == kClosed) return false;
  state[v] = kOpen;
  for (const int* i = links.childrenBegin(v); i != links.childrenEnd(v); ++i) {
    if (leadsBack(links, links.own(*i), state)) return true;
  }
  state[v] = kClosed;
  return false;
}

// Depths below the starting number that a derivation by recursion would
// leave in each record, 0 for a record it does not reach. The recursion
// gives a record a level each time it reaches it, so the last visit
// decides; the effect of a descent from one number is the same wherever it
// starts, so it is worked out once per number, children before parents, and
// the work stays bounded by numbers times records even where duplicated
// numbers make the recursion visit records many times over.
class LastVisitDepths {
 public:
  LastVisitDepths(const NumberLinks& links, int n) : links_(links), n_(n) {}

  // Depths of the records below id v; needs links that never lead back.
  const short* of(int v) {
    short* mine = depth_[v];
    if (done_[v]) return mine;
    for (const int* i = links_.childrenBegin(v); i != links_.childrenEnd(v); ++i) {
      mine[*i] = 1;
      const short* below = of(links_.own(*i));
      for (int j = 1; j < n_; ++j) {
        if (below[j] > 0) mine[j] = static_cast<short>(below[j] + 1);
      }
    }
    done_[v] = true;
    return mine;
  }

 private:
  const NumberLinks& links_;
  int n_;
  bool done_[kCapacity + 1] = {};
  short depth_[kCapacity + 1][kCapacity] = {};
};

// The recursion's result where the links form no cycle.
void deriveByLastVisit(const NumberLinks& links, const WSCstring& parentLevel, int n) {
  TreeRecord* rec = records();
  LastVisitDepths depths(links, n);
  const short* depth = depths.of(links.start());
  const int deepest = *std::max_element(depth, depth + n);
  // Each level text is derived from the one above it, as the recursion does.
  WSCstring levels[kCapacity + 1];
  levels[0] = parentLevel;
  for (int d = 1; d <= deepest; ++d)
    levels[d] = nextLevel(levels[d - 1]);
  for (int j = 1; j < n; ++j) {
    if (depth[j] > 0) rec[j].level = levels[depth[j]];
  }
}

// Where the links lead back, the recursion would not end and its result is
// open: each record is given a level once, the parent's children all before
// any of their descendants, then the descent goes on in index order.
void deriveOncePerRecord(const std::string& parentCNo, const WSCstring& parentLevel, bool* given) {
  TreeRecord* rec = records();
  const int n = recordCount();
  const WSCstring childLevel = nextLevel(parentLevel);
  int children[kCapacity];
  int count = 0;
  for (int i = 1; i < n; ++i) {
    if (given[i] || rec[i].sNo.utf8() != parentCNo) continue;
    rec[i].level = childLevel;
    given[i] = true;
    children[count++] = i;
  }
  for (int k = 0; k < count; ++k)
    deriveOncePerRecord(rec[children[k]].cNo.utf8(), childLevel, given);
}

// ---- direction codes ----

// The direction code of a record of row r from its line angle, an only
// child taking the side of its parent.
int directionCode(const TreeRecord& x, unsigned long long r, int parentCode) {
  if (r == 0) return 0;
  if (x.uplineAngle > 0) return -1;  // the sponsor stands to the right
  if (x.uplineAngle < 0) return 1;   // the sponsor stands to the left
  return parentCode > 0 ? 2 : -2;
}

// ---- the steps of the layout ----

// The values the layout produces start from nothing, so that the result
// depends only on the copied associates.
void clearLayoutValues(int n) {
  TreeRecord* rec = records();
  for (int k = 0; k < n; ++k) {
    rec[k].column = 0;
    rec[k].uplineAngle = 0;
    rec[k].numAngle = 0;
    rec[k].sponsor_tree_index = 0;
    rec[k].my_child_count = 0;
    rec[k].expectGpv = 0;
  }
}

void padLevels(int n) {
  TreeRecord* rec = records();
  for (int k = 0; k < n; ++k)
    zeroPadding(kLevelWidth, &rec[k].level);
}

// When the first and the last record share a level, the input's levels
// cannot tell the generations apart: they are derived from the sponsor links
// below record 0, which is the first associate of the input here.
void deriveLevelsWhenUndivided(int n) {
  TreeRecord* rec = records();
  if (!(rec[0].level == rec[n - 1].level)) return;
  rec[0].level = paddedLevel(0);
  setActualLevel(rec[0].cNo, rec[0].level);
}

// One row per level present, numbered densely from the root's row 0.
void numberRows(int n) {
  TreeRecord* rec = records();
  rec[0].row = 0;
  for (int k = 1; k < n; ++k)
    rec[k].row = rec[k - 1].row + (rec[k].level == rec[k - 1].level ? 0 : 1);
}

// Top-down, the children of each record get column keys under their
// parent; each row, once its parents are done, is sorted by them and
// numbered 0, 1, 2, ...
void groupUnderParents(int n) {
  TreeRecord* rec = records();
  rec[0].column = 0;
  for (int l = 0; l < n; ++l) {
    const unsigned long long r = rec[l].row;
    if (!rowHasRecords(r + 1)) break;
    const RowRange next = rowRange(r + 1);
    unsigned long long place = 0;
    for (int x = next.first; x < next.end; ++x) {
      if (sponsoredBy(rec[x], rec[l])) rec[x].column = rec[l].column * kGroupKeyFactor + place++;
    }
    if (l == tree.Out_RowEndIndex(r) - 1) {
      tree.Sort_Column(next.first, next.end - next.first);
      unsigned long long column = 0;
      for (int x = next.first; x < next.end; ++x)
        rec[x].column = column++;
    }
  }
}

// Neighbours of every row stand a column step apart.
void spaceRows() {
  TreeRecord* rec = records();
  for (int r = 0; r < tree.OutRowNum(); ++r) {
    const RowRange row = rowRange(static_cast<unsigned long long>(r));
    unsigned long long column = 0;
    for (int q = row.first; q < row.end; ++q, column += kColumnStep)
      rec[q].column = column;
  }
}

// The deepest row that holds records, 0 when all of them lie in row 0.
unsigned long long deepestRow() {
  for (unsigned long long r = kDeepestParentRow; r >= 1; --r) {
    if (tree.Out_RowCount(r) > 0) return r;
  }
  return 0;
}

// Parent p finds its children in the row below: they link to it, and their
// number becomes its child count. Gives the first child, or -1.
int linkChildren(int p, const RowRange& children) {
  TreeRecord* rec = records();
  int count = 0;
  int first = -1;
  for (int x = children.first; x < children.end; ++x) {
    if (!sponsoredBy(rec[x], rec[p])) continue;
    rec[x].sponsor_tree_index = p;
    if (first < 0) first = x;
    ++count;
  }
  rec[p].my_child_count = count;
  return first;
}

// Centres parent p over its children f to last: the children and everything
// below and right of them slide right when p stands right of their middle,
// else p and the rest of its row do.
void centreParent(int p, int f, int last, const RowRange& parents) {
  TreeRecord* rec = records();
  const int mid = static_cast<int>(
      (static_cast<long long>(signedColumn(rec[f].column)) + signedColumn(rec[last].column)) / 2);
  const int own = signedColumn(rec[p].column);
  if (own > mid) {
    ColumnSlide(f, static_cast<unsigned long long>(own - mid));
  } else if (own < mid) {
    const auto shift = static_cast<unsigned long long>(mid - own);
    for (int q = p; q < parents.end; ++q)
      rec[q].column += shift;
  }
}

// Spreads every run of childless children evenly between the children with
// children of their own (or the first and last child) over the room that
// wider subtrees opened between them.
void spreadChildlessRuns(int f, int last) {
  TreeRecord* rec = records();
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
      const long long room = static_cast<long long>(signedColumn(rec[j].column)) -
                             signedColumn(rec[m].column) - 2LL * run;
      const long long step = room >= 2 ? room / run : 0;
      if (step > 0) {
        for (int k = 1; k < run; ++k)
          rec[m + k].column += static_cast<unsigned long long>(k * step);
      }
    }
    m = j;
  }
}

// Each child's line angle: its parent's column minus its own, 0 for an only
// child.
void setLineAngles(int p, int f, int last) {
  TreeRecord* rec = records();
  for (int x = f; x <= last; ++x) {
    rec[x].uplineAngle =
        last > f ? static_cast<int>(static_cast<long long>(signedColumn(rec[p].column)) -
                                    signedColumn(rec[x].column))
                 : 0;
  }
}

// From the deepest parent row upwards, each parent finds its children, is
// centred over them (or they under it), spreads them and gives them their
// line angles.
void centreRows(unsigned long long deepest) {
  for (unsigned long long a = deepest; a-- > 0;) {
    const RowRange parents = rowRange(a);
    const RowRange children = rowRange(a + 1);
    for (int p = parents.first; p < parents.end; ++p) {
      const int f = linkChildren(p, children);
      if (f < 0) continue;
      const int last = f + records()[p].my_child_count - 1;
      centreParent(p, f, last, parents);
      if (last - f >= 2) spreadChildlessRuns(f, last);
      setLineAngles(p, f, last);
    }
  }
}

// Every record takes the row and column of its sponsor's record; one whose
// sponsor was not found points at the root.
void linkToSponsors(int n) {
  TreeRecord* rec = records();
  rec[0].upRow = 0;
  rec[0].upColumn = 0;
  for (int x = 1; x < n; ++x) {
    int s = rec[x].sponsor_tree_index;
    if (s < 0 || s >= n) s = 0;
    rec[x].upRow = rec[s].row;
    rec[x].upColumn = rec[s].column;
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
  const int n = recordCount();
  if (n <= 0) return;
  const NumberLinks links(parentCNo.utf8(), n);
  char state[kCapacity + 1] = {};
  if (!leadsBack(links, links.start(), state)) {
    deriveByLastVisit(links, parentLevel, n);
    return;
  }
  bool given[kCapacity] = {};
  given[0] = true;  // the root keeps its level
  deriveOncePerRecord(parentCNo.utf8(), parentLevel, given);
}

void ColumnSlide(int start, unsigned long long delta) {
  TreeRecord* rec = records();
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
  TreeRecord* rec = records();
  if (record < 0 || record >= recordCount()) return;
  unsigned long long r = rec[record].row;
  if (!rowHasRecords(r)) return;
  rec[record].numAngle = directionCode(rec[record], r, parentCode);
  // The recursion reaches a record once through each record of the row above
  // that sponsors it, and the last visit decides. The visits of one row never
  // overlap, so the row below is worked through once, its parents in the
  // order of their own last visits: a record's code then comes from the
  // sponsor that reached it last, and the order in which the row's records
  // were last reached carries on to the next row.
  int visited[kCapacity] = {record};
  int visitedCount = 1;
  while (visitedCount > 0 && rowHasRecords(r + 1)) {
    const RowRange next = rowRange(r + 1);
    int lastVisit[kCapacity];
    std::fill(lastVisit, lastVisit + kCapacity, -1);
    int visit = 0;
    for (int k = 0; k < visitedCount; ++k) {
      const TreeRecord& parent = rec[visited[k]];
      for (int y = next.first; y < next.end; ++y) {
        if (!sponsoredBy(rec[y], parent)) continue;
        rec[y].numAngle = directionCode(rec[y], r + 1, parent.numAngle);
        lastVisit[y] = visit++;
      }
    }
    visitedCount = 0;
    for (int y = next.first; y < next.end; ++y) {
      if (lastVisit[y] >= 0) visited[visitedCount++] = y;
    }
    std::sort(visited, visited + visitedCount,
              [&lastVisit](int a, int b) { return lastVisit[a] < lastVisit[b]; });
    ++r;
  }
}

void TableSort() {
  const int n = recordCount();
  if (n <= 0) {
    // Nothing to lay out: leave an empty row table and maxima of 0.
    tree.CreateRowTable();
    tree.SetMaximum();
    return;
  }
  clearLayoutValues(n);
  padLevels(n);
  deriveLevelsWhenUndivided(n);
  tree.Sort_Sponsor();  // record 0 is now the root
  numberRows(n);
  tree.CreateRowTable();
  groupUnderParents(n);
  spaceRows();
  const unsigned long long deepest = deepestRow();
  if (deepest > 0) {
    // A tree of row 0 alone has nothing to centre, link or sum.
    centreRows(deepest);
    linkToSponsors(n);
    setNumAngle(0, 0);
    sumVolumes();
  }
  tree.SetMaximum();
}
