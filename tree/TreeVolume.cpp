#include "tree/TreeVolume.h"

#include <algorithm>
#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "data/TextNumber.h"
#include "tree/BpDate.h"

namespace {

// Rows below this one are never parents.
constexpr unsigned long long kDeepestParentRow = 199;

using Field = int TreeRecord::*;

// Sum over the subtree below record x of own(record), stored into out of
// every record on the way. Each record's sum is computed once per top-level
// call and reused when a duplicated control number leads to it again, which
// gives the same totals as computing it anew while keeping the work linear.
// The descent only follows records of the next row, so it always ends.
template <typename Own>
int subtreeSum(int x, Field out, const Own& own, bool* done) {
  TreeRecord* rec = tree.records;
  if (done[x]) return rec[x].*out;
  const unsigned long long r = rec[x].row;
  if (r > kDeepestParentRow || tree.Out_RowCount(r) == 0) return 0;
  long long sum = 0;
  const int n = std::min(tree.OutDataNum(), TreeDataSet::recordCapacity);
  const int end = std::min(tree.Out_RowEndIndex(r + 1), n);
  for (int y = tree.Out_RowIndex(r + 1); y < end; ++y) {
    if (rec[y].row != r + 1 || rec[y].sNo.utf8() != rec[x].cNo.utf8()) continue;
    sum += subtreeSum(y, out, own, done);
  }
  sum += own(rec[x]);
  const int value = clampToInt(sum);
  rec[x].*out = value;
  done[x] = true;
  return value;
}

template <typename Own>
int sumFrom(int x, Field out, const Own& own) {
  if (x < 0 || x >= std::min(tree.OutDataNum(), TreeDataSet::recordCapacity)) return 0;
  bool done[TreeDataSet::recordCapacity] = {};
  return subtreeSum(x, out, own, done);
}

int uplineGpv(int x, Field qv, Field pqc, Field out) {
  return sumFrom(x, out,
                 [qv, pqc](const TreeRecord& r) { return static_cast<long long>(r.*qv) - r.*pqc; });
}

// Whether an order date falls in the current BP of title_bp, remembered per
// date text since many orders share a date.
class CurrentBpTest {
 public:
  bool holds(const WSCstring& date) {
    if (date.utf8().empty()) return false;
    for (const auto& [text, answer] : known_) {
      if (text == date.utf8()) return answer;
    }
    WSCstring bp;
    Date2Bp(date, &bp);
    const bool answer = title_bp.isExist(bp) != -1;
    known_.emplace_back(date.utf8(), answer);
    return answer;
  }

 private:
  std::vector<std::pair<std::string, bool>> known_;
};

}  // namespace

int setUplineGpv(int x) {
  return uplineGpv(x, &TreeRecord::qv, &TreeRecord::pqc, &TreeRecord::uplineGpv);
}

int setZ1UplineGpv(int x) {
  return uplineGpv(x, &TreeRecord::z1qv, &TreeRecord::z1pqc, &TreeRecord::z1UplineGpv);
}

int setZ2UplineGpv(int x) {
  return uplineGpv(x, &TreeRecord::z2qv, &TreeRecord::z2pqc, &TreeRecord::z2UplineGpv);
}

int setZ3UplineGpv(int x) {
  return uplineGpv(x, &TreeRecord::z3qv, &TreeRecord::z3pqc, &TreeRecord::z3UplineGpv);
}

int setZ4UplineGpv(int x) {
  return uplineGpv(x, &TreeRecord::z4qv, &TreeRecord::z4pqc, &TreeRecord::z4UplineGpv);
}

int setExpectGpv(int x) {
  CurrentBpTest inCurrentBp;
  return sumFrom(x, &TreeRecord::expectGpv, [&inCurrentBp](const TreeRecord& r) {
    long long own = static_cast<long long>(r.qv) - r.pqc;
    if (inCurrentBp.holds(r.aoDate)) own += r.ao;
    if (inCurrentBp.holds(r.nfrDate)) own += r.nfr;
    return own;
  });
}

void setEntryBp() {
  const int n = std::min(tree.OutDataNum(), TreeDataSet::recordCapacity);
  WSCstring bp;
  for (int i = 0; i < n; ++i) {
    TreeRecord& r = tree.records[i];
    int year = 0;
    int period = 0;
    Date2Bp(r.eDate, &bp);
    if (bp.getWords("-") == 2) {
      year = textNumber(bp.getWord(0, "-"));
      period = textNumber(bp.getWord(1, "-"));
    }
    if (period < 1 || period > 13 || year <= 1993) {
      year = 0;
      period = 0;
    }
    r.entryBpYear = year;
    r.entryBp = period;
  }
}
