// Volume sums and entry periods: group volumes of five periods, the expected
// GPV with pending orders, the computed-period flags and the entry BPs.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "tree/TreeTestTable.h"

namespace {

using namespace treetest;

using TreeVolumeTest = TreeTest;

// Bundles one period's input accessors with its output GPV getter, so a single test body can run
// against any period. A null gpvText marks a period whose GPV the input cannot give.
struct Period {
  Store ppv;
  Store pqc;
  Store gpvText;  // null: the input never gives this period's GPV
  int (TreeDataSet::*gpv)(int) const;
};

// Index 0 is the current period (In_pcPpv, Out_uplineGpv). Only indices 0 and 1 carry a gpvText,
// which is why GivenPeriodGpvTest runs over Range(0, 2) only.
const Period kPeriods[5] = {
    {&HtmDataSet::In_pcPpv, &HtmDataSet::In_pcPqc, &HtmDataSet::In_pcUplineGpv,
     &TreeDataSet::Out_uplineGpv},
    {&HtmDataSet::In_p1Ppv, &HtmDataSet::In_p1Pqc, &HtmDataSet::In_p1UplineGpv,
     &TreeDataSet::Out_z1UplineGpv},
    {&HtmDataSet::In_p2Ppv, &HtmDataSet::In_p2Pqc, nullptr, &TreeDataSet::Out_z2UplineGpv},
    {&HtmDataSet::In_p3Ppv, &HtmDataSet::In_p3Pqc, nullptr, &TreeDataSet::Out_z3UplineGpv},
    {&HtmDataSet::In_p4Ppv, &HtmDataSet::In_p4Pqc, nullptr, &TreeDataSet::Out_z4UplineGpv},
};

// R (PPV 100) over a (50) and b (30); a over c (20). PQC 7 everywhere, which
// a GPV must not count. Levels come from the sponsor links.
std::vector<Associate> exampleTree(const Period& p) {
  // R has no sNo and so is the root. Its expected GPV is 100 + 50 + 30 + 20 = 200, and a's is 50 +
  // 20 = 70. The PQC of 7 appears in none of these sums.
  return {{.cNo = "R", .more = {{p.ppv, "100"}, {p.pqc, "7"}}},
          {.cNo = "a", .sNo = "R", .more = {{p.ppv, "50"}, {p.pqc, "7"}}},
          {.cNo = "b", .sNo = "R", .more = {{p.ppv, "30"}, {p.pqc, "7"}}},
          {.cNo = "c", .sNo = "a", .more = {{p.ppv, "20"}, {p.pqc, "7"}}}};
}

// Looks the record up by control number after MakeTree, because the tree table's order need not
// match the input order.
int gpvOf(const Period& p, const char* cNo) {
  return (tree.*p.gpv)(find(cNo));
}

// One period of the GPV family per instance, by its index in kPeriods.
class PeriodGpvTest : public TreeTest, public ::testing::WithParamInterface<int> {
 protected:
  // GetParam is the instance's index into kPeriods.
  static const Period& period() { return kPeriods[GetParam()]; }
};

TEST_P(PeriodGpvTest, MissingRootGpvIsSummedOverEachSubtree) {
  loadAssociates(exampleTree(period()));
  MakeTree();
  EXPECT_EQ(gpvOf(period(), "R"), 200);
  EXPECT_EQ(gpvOf(period(), "a"), 70);
  EXPECT_EQ(gpvOf(period(), "b"), 30);
  // b and c have no children, so their GPVs equal their own PPV.
  EXPECT_EQ(gpvOf(period(), "c"), 20);
  // Every period the input does not give at the root is computed.
  for (int j = 0; j < 5; ++j)
    EXPECT_TRUE(calc_gpv_flag[j]) << j;
}

// Each of the five periods gets its own instance.
INSTANTIATE_TEST_SUITE_P(EveryPeriod, PeriodGpvTest, ::testing::Range(0, 5));

// The current and the previous period, whose GPVs the input may give.
using GivenPeriodGpvTest = PeriodGpvTest;

TEST_P(GivenPeriodGpvTest, AGivenRootGpvKeepsThePeriodAsInput) {
  std::vector<Associate> list = exampleTree(period());
  // A given root GPV of 0 and a given 15 for a are kept as they are, even though they differ from
  // the sums. Records given nothing (b, c) read -1 rather than a computed sum. Only this period's
  // flag goes false.
  list[0].more.push_back({period().gpvText, "0"});
  list[1].more.push_back({period().gpvText, "15"});
  loadAssociates(list);
  MakeTree();
  EXPECT_EQ(gpvOf(period(), "R"), 0);
  EXPECT_EQ(gpvOf(period(), "a"), 15);
  EXPECT_EQ(gpvOf(period(), "b"), -1);
  EXPECT_EQ(gpvOf(period(), "c"), -1);
  for (int j = 0; j < 5; ++j)
    EXPECT_EQ(calc_gpv_flag[j], j != GetParam()) << j;
}

// Only periods 0 and 1 have a gpvText accessor to push.
INSTANTIATE_TEST_SUITE_P(PeriodsTheInputGives, GivenPeriodGpvTest, ::testing::Range(0, 2));

// Both A records land in row 1, and C's 10 is counted under each: (1 + 10) + (2 + 10) = 23. The
// root then sums R's own 1 plus both, giving 24, so C counts twice in R.
TEST_F(TreeVolumeTest, ARecordUnderADuplicatedNumberCountsUnderEach) {
  loadAssociates({{.cNo = "R", .ppv = "1"},
                  {.cNo = "A", .sNo = "R", .ppv = "1"},
                  {.cNo = "A", .sNo = "R", .ppv = "2"},
                  {.cNo = "C", .sNo = "A", .ppv = "10"}});
  MakeTree();
  // Out_RowIndex(1) is the first record of row 1, and the two A records sit next to each other
  // there.
  EXPECT_EQ(tree.Out_uplineGpv(tree.Out_RowIndex(1)) + tree.Out_uplineGpv(tree.Out_RowIndex(1) + 1),
            23);
  EXPECT_EQ(tree.Out_uplineGpv(0), 24);
}

TEST_F(TreeVolumeTest, ExpectedGpvAddsOrdersDatedInTheCurrentPeriod) {
  struct Case {
    const char* title;
    const char* aoDate;
    const char* ao;
    const char* nfrDate;
    const char* nfr;
    int extra;
  };
  // Dates up to JUN 05 2015 add to BP2015-06, while JUN 06 adds only under BP2015-07. An amount
  // with an empty or unparsable date adds nothing, and a title with no period adds nothing. For
  // example, 150 + 80 = 230 when both dates fall in the period.
  const Case cases[] = {
      {"BP2015-06", "JUN 01 2015", "150", "", "", 150},
      {"BP2015-06", "JUN 06 2015", "150", "", "", 0},  // next BP
      {"BP2015-06", "", "", "", "80", 0},              // no NFR date
      {"BP2015-06", "MAY 09 2015", "150", "JUN 05 2015", "80", 230},
      {"BP2015-06", "JUN 06 2015", "150", "MAY 20 2015", "80", 80},
      {"BP2015-06", "FOO", "150", "MAY 20", "80", 0},  // not dates
      {"BP2015-07", "JUN 06 2015", "150", "", "", 150},
      {"BP", "JUN 01 2015", "150", "", "", 0},  // no current BP
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.title) + " " + c.aoDate + " / " + c.nfrDate);
    // SetUp runs once for the whole loop, so each case resets the tables itself. title_bp is set
    // afterwards because resetTables writes BP2015-06.
    resetTables();
    title_bp = c.title;
    std::vector<Associate> list = exampleTree(kPeriods[0]);
    list[3].more.insert(list[3].more.end(), {{&HtmDataSet::In_aoDate, c.aoDate},
                                             {&HtmDataSet::In_aoAmount, c.ao},
                                             {&HtmDataSet::In_nfrDate, c.nfrDate},
                                             {&HtmDataSet::In_nfrAmount, c.nfr}});
    loadAssociates(list);
    MakeTree();
    // The orders sit on c (list[3]), so the extra reaches c and its uplines a and R, but not b.
    EXPECT_EQ(tree.Out_expectGpv(find("c")), 20 + c.extra);
    EXPECT_EQ(tree.Out_expectGpv(find("a")), 70 + c.extra);
    EXPECT_EQ(tree.Out_expectGpv(find("b")), 30);
    EXPECT_EQ(tree.Out_expectGpv(find("R")), 200 + c.extra);
  }
}

TEST_F(TreeVolumeTest, ATreeOfRowZeroAloneGetsNoSums) {
  // Both sponsors (x, y) are absent from the table, so no tree forms. Expected GPV stays 0, every
  // period GPV stays -1, and no flag is raised.
  loadAssociates({{.cNo = "R", .sNo = "x", .ppv = "5"}, {.cNo = "S", .sNo = "y", .ppv = "6"}});
  MakeTree();
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(tree.Out_expectGpv(i), 0);
    EXPECT_EQ(tree.Out_uplineGpv(i), -1);
    EXPECT_EQ(tree.Out_z2UplineGpv(i), -1);
    EXPECT_EQ(tree.Out_z4UplineGpv(i), -1);
  }
  for (bool flag : calc_gpv_flag)
    EXPECT_FALSE(flag);
}

TEST_F(TreeVolumeTest, SumsAreHeldToTheThirtyTwoBitRange) {
  loadAssociates({{.cNo = "R", .ppv = "2147483647"},
                  {.cNo = "A", .sNo = "R", .ppv = "2147483647"},
                  {.cNo = "N", .sNo = "R", .ppv = "-2147483648"},
                  {.cNo = "M", .sNo = "N", .ppv = "-2147483648"}});
  MakeTree();
  // N's own MIN plus M's MIN is -4294967296 at full width, which is held to INT_MIN.
  EXPECT_EQ(tree.Out_uplineGpv(find("N")), INT_MIN);
  EXPECT_EQ(tree.Out_uplineGpv(find("A")), INT_MAX);
  // Each record's children and own PPV add at full width, then the total is
  // held: MAX + MIN + MAX.
  EXPECT_EQ(tree.Out_uplineGpv(0), INT_MAX - 1);
}

TEST_F(TreeVolumeTest, CallsOutsideTheLaidOutTableStoreNothing) {
  loadAssociates({{.cNo = "R", .ppv = "5"}, {.cNo = "A", .sNo = "R", .ppv = "6"}});
  MakeTree();
  // The table holds two records, so only indices 0 and 1 are laid out. Each setter returns 0 for
  // these other indices, INT_MAX included.
  for (int x : {-1, 2, 100, INT_MAX}) {
    EXPECT_EQ(setUplineGpv(x), 0);
    EXPECT_EQ(setZ4UplineGpv(x), 0);
    EXPECT_EQ(setExpectGpv(x), 0);
  }
  EXPECT_EQ(tree.OutDataNum(), 2);

  // A record whose row the row table does not hold.
  tree.In_row(1, 250);
  // 77 is set beforehand to show that the setter leaves the value untouched when row 250 lies
  // outside the row table.
  tree.In_z1UplineGpv(1, 77);
  EXPECT_EQ(setZ1UplineGpv(1), 0);
  EXPECT_EQ(tree.Out_z1UplineGpv(1), 77);
}

TEST_F(TreeVolumeTest, EntryPeriodIsTheBpOfTheEnrolmentDate) {
  struct Case {
    const char* eDate;
    int year;
    int period;
  };
  // Per these cases, JUN 05 2015 is still 2015/6 and JUN 06 starts 2015/7. DEC 31 1993 counts as
  // 1994/1, and JAN 13 1995 is period 13 of 1994. Empty, partial or non-date text gives 0/0.
  const Case cases[] = {
      {"MAY 20 2015", 2015, 6},  {"", 0, 0},
      {"JUN 05 2015", 2015, 6},  {"FOO", 0, 0},
      {"JUN 06 2015", 2015, 7},  {"DEC 31 1993", 1994, 1},
      {"JUN  2015", 0, 0},       {"JAN 14 1995", 1995, 1},
      {"JAN 13 1995", 1994, 13},
  };
  std::vector<Associate> list;
  for (const Case& c : cases)
    list.push_back({.ppv = "1", .more = {{&HtmDataSet::In_eDate, c.eDate}}});
  loadAssociates(list);
  // Calls the steps directly instead of MakeTree. The records have no cNo and keep input order,
  // which lets cases[i] match record i.
  tree.Format();
  tree.DataSourceRead();
  setEntryBp();
  for (int i = 0; i < tree.OutDataNum(); ++i) {
    EXPECT_EQ(tree.Out_entryBpYear(i), cases[i].year) << cases[i].eDate;
    EXPECT_EQ(tree.Out_entryBp(i), cases[i].period) << cases[i].eDate;
  }
}

TEST_F(TreeVolumeTest, EntryPeriodsMoveWithTheirRecords) {
  // MakeTree may reorder these records, so each is found by cNo. B's empty date gives year 0.
  loadAssociates({{.cNo = "R", .more = {{&HtmDataSet::In_eDate, "JUN 01 2015"}}},
                  {.cNo = "B", .sNo = "R", .more = {{&HtmDataSet::In_eDate, ""}}},
                  {.cNo = "A", .sNo = "R", .more = {{&HtmDataSet::In_eDate, "JAN 20 1994"}}}});
  MakeTree();
  EXPECT_EQ(tree.Out_entryBpYear(find("A")), 1994);
  EXPECT_EQ(tree.Out_entryBp(find("A")), 1);
  EXPECT_EQ(tree.Out_entryBpYear(find("B")), 0);
  EXPECT_EQ(tree.Out_entryBp(find("R")), 6);
}

}  // namespace
