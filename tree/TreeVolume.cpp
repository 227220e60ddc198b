#include "tree/TreeVolume.h"

#include <string>
#include <utility>
#include <vector>

#include "data/TextNumber.h"
#include "tree/BpDate.h"
#include "tree/TreeWalk.h"

namespace {

using namespace treewalk;

using Field = int TreeRecord::*;

// One business period of the GPV family: the volumes that give its PPV, the
// member that receives its GPV and the read of that member; the index of a
// period in kPeriods is its index in calc_gpv_flag.
struct Period {
  Field qv;
  Field pqc;
  Field gpv;
  int (TreeDataSet::*givenGpv)(int) const;
};

constexpr Period kPeriods[] = {
    {&TreeRecord::qv, &TreeRecord::pqc, &TreeRecord::uplineGpv, &TreeDataSet::Out_uplineGpv},
    {&TreeRecord::z1qv, &TreeRecord::z1pqc, &TreeRecord::z1UplineGpv,
     &TreeDataSet::Out_z1UplineGpv},
    {&TreeRecord::z2qv, &TreeRecord::z2pqc, &TreeRecord::z2UplineGpv,
     &TreeDataSet::Out_z2UplineGpv},
    {&TreeRecord::z3qv, &TreeRecord::z3pqc, &TreeRecord::z3UplineGpv,
     &TreeDataSet::Out_z3UplineGpv},
    {&TreeRecord::z4qv, &TreeRecord::z4pqc, &TreeRecord::z4UplineGpv,
     &TreeDataSet::Out_z4UplineGpv},
};
static_assert(std::size(kPeriods) == kBusinessPeriodCount);

// Sum over the subtree below record x of own(record), stored into out of
// every record on the way. Each record's sum is computed once per top-level
// call and reused when a duplicated control number leads to it again, which
// gives the same totals as computing it anew while keeping the work linear.
// The descent only follows records of the next row, so it always ends.
template <typename Own>
int subtreeSum(int x, Field out, const Own& own, bool* done) {
  TreeRecord* rec = records();
  if (done[x]) return rec[x].*out;
  const unsigned long long r = rec[x].row;
  if (!rowHasRecords(r)) return 0;
  long long sum = 0;
  const RowRange next = rowRange(r + 1);
  for (int y = next.first; y < next.end; ++y) {
    if (sponsoredBy(rec[y], rec[x])) sum += subtreeSum(y, out, own, done);
  }
  sum += own(rec[x]);
  const int value = clampToInt(sum);
  rec[x].*out = value;
  done[x] = true;
  return value;
}

template <typename Own>
int sumFrom(int x, Field out, const Own& own) {
  if (x < 0 || x >= recordCount()) return 0;
  bool done[TreeDataSet::recordCapacity] = {};
  return subtreeSum(x, out, own, done);
}

int periodGpv(int x, const Period& p) {
  return sumFrom(x, p.gpv,
                 [&p](const TreeRecord& r) { return static_cast<long long>(r.*p.qv) - r.*p.pqc; });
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
  return periodGpv(x, kPeriods[0]);
}

int setZ1UplineGpv(int x) {
  return periodGpv(x, kPeriods[1]);
}

int setZ2UplineGpv(int x) {
  return periodGpv(x, kPeriods[2]);
}

int setZ3UplineGpv(int x) {
  return periodGpv(x, kPeriods[3]);
}

int setZ4UplineGpv(int x) {
  return periodGpv(x, kPeriods[4]);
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

void sumVolumes() {
  setExpectGpv(0);
  for (size_t k = 0; k < std::size(kPeriods); ++k) {
    if ((tree.*kPeriods[k].givenGpv)(0) >= 0) continue;
    periodGpv(0, kPeriods[k]);
    calc_gpv_flag[k] = true;
  }
}

void setEntryBp() {
  const int n = recordCount();
  TreeRecord* rec = records();
  WSCstring bp;
  for (int i = 0; i < n; ++i) {
    Date2Bp(rec[i].eDate, &bp);
    long year = 0;
    long period = 0;
    if (!readValidBp(bp, &year, &period)) year = period = 0;
    rec[i].entryBpYear = static_cast<int>(year);
    rec[i].entryBp = static_cast<int>(period);
  }
}
