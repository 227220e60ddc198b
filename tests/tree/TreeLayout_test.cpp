// The tree layout: levels, rows, grouping, centring, spreading, links,
// angles and direction codes, and its behaviour on malformed and large input.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "tree/TreeTestTable.h"

namespace {

using namespace treetest;

using TreeLayoutTest = TreeTest;
using Columns = std::vector<unsigned long long>;

// Child of the given sponsor at the given level, with the current PPV 1.
Associate child(const char* cNo, const char* sNo, const char* level) {
  return {.cNo = cNo, .sNo = sNo, .level = level, .ppv = "1"};
}

// The expected place and codes of one record, looked up by control number; uplineAngle is the
// sponsor's column minus the record's own column.
struct Expected {
  const char* cNo;
  unsigned long long row;
  unsigned long long column;
  int uplineAngle;
  int numAngle;
};

// ASSERT_GE returns only from this helper, so a missing number stops the remaining checks of the
// list but not the test.
void expectPlaces(const std::vector<Expected>& expected) {
  for (const Expected& e : expected) {
    const int i = find(e.cNo);
    ASSERT_GE(i, 0) << e.cNo;
    EXPECT_EQ(tree.Out_row(i), e.row) << e.cNo;
    EXPECT_EQ(tree.Out_column(i), e.column) << e.cNo;
    EXPECT_EQ(tree.Out_uplineAngle(i), e.uplineAngle) << e.cNo;
    EXPECT_EQ(tree.Out_numAngle(i), e.numAngle) << e.cNo;
  }
}

// ---- zeroPadding ----

TEST(ZeroPaddingTest, FillsWithLeadingZerosUpToTheWidth) {
  // The width counts characters, not bytes: the three-byte "あ" counts as one, giving "00あ". Text
  // already at or over the width, and zero or negative widths, leave it unchanged.
  struct Case {
    int width;
    const char* in;
    const char* out;
  };
  const Case cases[] = {
      {3, "", "000"},     {3, "1", "001"},     {3, "12", "012"},
      {3, "123", "123"},  {3, "1234", "1234"}, {3, "あ", "00あ"},
      {5, "42", "00042"}, {0, "", ""},         {-4, "7", "7"},
  };
  for (const Case& c : cases) {
    WSCstring t(c.in);
    zeroPadding(c.width, &t);
    EXPECT_EQ(t.utf8(), c.out) << c.width << " [" << c.in << "]";
  }
  // A missing destination is ignored.
  zeroPadding(3, nullptr);
}

// ---- small trees ----

TEST_F(TreeLayoutTest, OneRecordIsTheRootAtTheOrigin) {
  // A lone record becomes the root at row 0, column 0, pointing up at itself, and its level "7" is
  // rewritten as "000".
  loadAssociates({{.cNo = "R", .level = "7"}});
  MakeTree();
  EXPECT_EQ(tree.OutDataNum(), 1);
  EXPECT_EQ(tree.OutRowNum(), 1);
  EXPECT_EQ(tree.Out_RowCount(0), 1);
  EXPECT_EQ(text(&TreeDataSet::Out_level, 0), "000");  // first and last alike
  expectPlaces({{"R", 0, 0, 0, 0}});
  EXPECT_EQ(tree.Out_upRow(0), 0u);
  EXPECT_EQ(tree.Out_upColumn(0), 0u);
  EXPECT_EQ(tree.Out_maximum_of_column(), 0u);
  EXPECT_EQ(tree.Out_maximum_of_row(), 0u);
}

TEST_F(TreeLayoutTest, UnlinkedRecordsOfLevelZeroShareRowZero) {
  // Empty, "0" and "00" all count as level 0, so the three records share row 0 and stand two
  // columns apart.
  loadAssociates({{.cNo = "C", .sNo = "x", .level = ""},
                  {.cNo = "A", .sNo = "y", .level = "0"},
                  {.cNo = "B", .sNo = "z", .level = "00"}});
  MakeTree();
  EXPECT_EQ(rowColumns(0), (Columns{0, 2, 4}));
  EXPECT_EQ(text(&TreeDataSet::Out_cNo, 0), "C");  // sorted by sponsor number
  EXPECT_EQ(text(&TreeDataSet::Out_cNo, 2), "B");
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(text(&TreeDataSet::Out_level, i), "000");
    EXPECT_EQ(tree.Out_numAngle(i), 0);
    EXPECT_EQ(tree.Out_my_child_count(i), 0);
  }
  EXPECT_EQ(tree.Out_maximum_of_column(), 4u);
  EXPECT_EQ(tree.Out_maximum_of_row(), 0u);
}

TEST_F(TreeLayoutTest, LevelTextsSortInTheOrderOfTheirNumbers) {
  // Levels sort by numeric value: "10" becomes "010" and follows "002", although as raw text "10"
  // would sort before "2".
  loadAssociates(
      {child("R", "", "0"), child("X", "Y", "10"), child("Y", "Z", "2"), child("Z", "R", "1")});
  MakeTree();
  const char* order[] = {"R", "Z", "Y", "X"};
  const char* levels[] = {"000", "001", "002", "010"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(text(&TreeDataSet::Out_cNo, i), order[i]);
    EXPECT_EQ(text(&TreeDataSet::Out_level, i), levels[i]);
    EXPECT_EQ(tree.Out_row(i), static_cast<unsigned long long>(i));
  }
}

TEST_F(TreeLayoutTest, EqualFirstAndLastLevelsAreDerivedFromTheSponsorLinks) {
  // No level column: every level is empty.
  loadAssociates({{.cNo = "R"},
                  {.cNo = "A", .sNo = "R"},
                  {.cNo = "B", .sNo = "A"},
                  {.cNo = "U", .sNo = "nobody"},
                  {.cNo = "C", .sNo = "R"}});
  MakeTree();
  struct Level {
    const char* cNo;
    const char* level;
    unsigned long long row;
  };
  const Level expected[] = {
      {"R", "000", 0}, {"U", "000", 0}, {"A", "001", 1}, {"C", "001", 1}, {"B", "002", 2}};
  for (const Level& e : expected) {
    const int i = find(e.cNo);
    EXPECT_EQ(text(&TreeDataSet::Out_level, i), e.level) << e.cNo;
    EXPECT_EQ(tree.Out_row(i), e.row) << e.cNo;
  }
  EXPECT_EQ(find("R"), 0);
}

TEST_F(TreeLayoutTest, RootIsCentredOverFiveChildlessChildren) {
  // Children stand two columns apart from 0 to 8, and the root is centred at (0 + 8) / 2 = 4. The
  // codes run -1 on the left, -2 directly below and 1 on the right.
  loadAssociates({child("R", "", "0"), child("A", "R", "1"), child("B", "R", "1"),
                  child("C", "R", "1"), child("D", "R", "1"), child("E", "R", "1")});
  MakeTree();
  expectPlaces({{"R", 0, 4, 0, 0},
                {"A", 1, 0, 4, -1},
                {"B", 1, 2, 2, -1},
                {"C", 1, 4, 0, -2},
                {"D", 1, 6, -2, 1},
                {"E", 1, 8, -4, 1}});
  EXPECT_EQ(tree.Out_my_child_count(0), 5);
  for (const char* c : {"A", "E"}) {
    EXPECT_EQ(tree.Out_sponsor_tree_index(find(c)), 0);
    EXPECT_EQ(tree.Out_upRow(find(c)), 0u);
    EXPECT_EQ(tree.Out_upColumn(find(c)), 4u);
  }
  EXPECT_EQ(tree.Out_maximum_of_column(), 8u);
  EXPECT_EQ(tree.Out_maximum_of_row(), 1u);
}

// R over P0..P3; only P3 has children, C1 and C2, and C1 has G. P3 stands at
// column 6 over children at 0 and 2, so they and G slide 5 to the right.
const std::vector<Associate> kSlideTree = {
    child("R", "", "0"),   child("P0", "R", "1"),  child("P1", "R", "1"),  child("P2", "R", "1"),
    child("P3", "R", "1"), child("C1", "P3", "2"), child("C2", "P3", "2"), child("G", "C1", "3"),
};

TEST_F(TreeLayoutTest, AParentRightOfItsChildrenSlidesThemAndTheirDescendants) {
  // Row 1 stands at 0, 2, 4 and 6. C1 and C2 start at 0 and 2, whose centre is 1; P3 at 6 shifts
  // them by 5 to 5 and 7, and G under C1 moves to 5. The root is centred over row 1 at (0 + 6) / 2
  // = 3.
  loadAssociates(kSlideTree);
  MakeTree();
  expectPlaces({{"R", 0, 3, 0, 0},
                {"P0", 1, 0, 3, -1},
                {"P1", 1, 2, 1, -1},
                {"P2", 1, 4, -1, 1},
                {"P3", 1, 6, -3, 1},
                {"C1", 2, 5, 1, -1},
                {"C2", 2, 7, -1, 1},
                {"G", 3, 5, 0, -2}});
  EXPECT_EQ(tree.Out_upRow(find("G")), 2u);
  EXPECT_EQ(tree.Out_upColumn(find("G")), 5u);
  EXPECT_EQ(tree.Out_upColumn(find("C2")), 6u);
  EXPECT_EQ(tree.Out_maximum_of_column(), 7u);
  EXPECT_EQ(tree.Out_maximum_of_row(), 3u);
}

TEST_F(TreeLayoutTest, ColumnSlideMovesTheRestOfTheRowAndTheDescendants) {
  loadAssociates(kSlideTree);
  MakeTree();
  std::vector<unsigned long long> before;
  for (int i = 0; i < tree.OutDataNum(); ++i)
    before.push_back(tree.Out_column(i));

  // Moves P2, every later record of its row (P3) and their descendants (C1, C2, G) by 3; R, P0 and
  // P1 stay put.
  ColumnSlide(find("P2"), 3);
  for (int i = 0; i < tree.OutDataNum(); ++i) {
    const std::string c = text(&TreeDataSet::Out_cNo, i);
    const bool moves = c == "P2" || c == "P3" || c == "C1" || c == "C2" || c == "G";
    EXPECT_EQ(tree.Out_column(i), before[i] + (moves ? 3 : 0)) << c;
  }

  // Starts outside the table move nothing.
  for (int start : {-1, tree.OutDataNum(), 100, INT_MAX})
    ColumnSlide(start, 50);
  // Starts outside the table are checked through R's column alone.
  EXPECT_EQ(tree.Out_column(find("R")), before[find("R")]);
}

TEST_F(TreeLayoutTest, RunsOfChildlessChildrenSpreadOverTheRoomOpened) {
  // R over A, B, C (childless) and D, whose own children push it right.
  struct Case {
    int grandchildren;
    Columns row1;
    unsigned long long root;
  };
  // With 13 grandchildren, D's children span 0 to 24 and D sits at their centre, 12. A, B and C
  // spread evenly from 0, 12 / 3 = 4 apart, and the root is at (0 + 12) / 2 = 6. With 10
  // grandchildren D is at 9, and the root at 9 / 2 rounded down, 4. With 4 grandchildren D stays
  // at 6, the next free place after C.
  const Case cases[] = {{13, {0, 4, 8, 12}, 6}, {10, {0, 3, 6, 9}, 4}, {4, {0, 2, 4, 6}, 3}};
  for (const Case& c : cases) {
    resetTables();
    std::vector<Associate> list = {child("R", "", "0"), child("A", "R", "1"), child("B", "R", "1"),
                                   child("C", "R", "1"), child("D", "R", "1")};
    std::vector<std::string> names;
    for (int k = 0; k < c.grandchildren; ++k)
      names.push_back("D" + std::to_string(10 + k));
    for (const std::string& n : names)
      list.push_back(child(n.c_str(), "D", "2"));
    loadAssociates(list);
    MakeTree();
    EXPECT_EQ(rowColumns(1), c.row1) << c.grandchildren;
    EXPECT_EQ(tree.Out_column(0), c.root) << c.grandchildren;
    for (const char* n : {"A", "B", "C", "D"}) {
      const int i = find(n);
      // Every child's uplineAngle is the root's column minus its own.
      EXPECT_EQ(tree.Out_uplineAngle(i),
                static_cast<int>(c.root) - static_cast<int>(tree.Out_column(i)));
    }
  }
}

TEST_F(TreeLayoutTest, AnOnlyChildStandsBelowItsParentOnItsParentsSide) {
  // A is at 0 and B at 2, so R is centred at 1; B1 stands at B's column 2 with code 2, following
  // B's code of 1 on the right.
  loadAssociates(
      {child("R", "", "0"), child("A", "R", "1"), child("B", "R", "1"), child("B1", "B", "2")});
  MakeTree();
  expectPlaces({{"R", 0, 1, 0, 0}, {"A", 1, 0, 1, -1}, {"B", 1, 2, -1, 1}, {"B1", 2, 2, 0, 2}});
}

TEST_F(TreeLayoutTest, AChainOfOnlyChildrenIsOneStraightColumn) {
  // Every level is empty here, so the chain's levels come from the links alone; each record sits
  // at column 0 straight below its sponsor with code -2.
  loadAssociates(
      {{.cNo = "R"}, {.cNo = "A", .sNo = "R"}, {.cNo = "B", .sNo = "A"}, {.cNo = "C", .sNo = "B"}});
  MakeTree();
  expectPlaces({{"R", 0, 0, 0, 0}, {"A", 1, 0, 0, -2}, {"B", 2, 0, 0, -2}, {"C", 3, 0, 0, -2}});
}

TEST_F(TreeLayoutTest, ARecordWithoutItsSponsorGoesFirstAndPointsAtTheRoot) {
  // X's sponsor "ghost" matches no record, so X is put first in row 2 and linked to the root. It
  // is left out of the sums: the root's 4 is R, A, A2 and B with PPV 1 each.
  loadAssociates({child("R", "", "0"), child("A", "R", "1"), child("A2", "R", "1"),
                  child("B", "A2", "2"), child("X", "ghost", "2")});
  MakeTree();
  EXPECT_EQ(text(&TreeDataSet::Out_cNo, tree.Out_RowIndex(2)), "X");
  expectPlaces({{"R", 0, 1, 0, 0}, {"X", 2, 0, 0, 0}, {"B", 2, 2, 0, 2}});
  const int x = find("X");
  EXPECT_EQ(tree.Out_sponsor_tree_index(x), 0);
  EXPECT_EQ(tree.Out_upRow(x), 0u);
  EXPECT_EQ(tree.Out_upColumn(x), 1u);
  EXPECT_EQ(tree.Out_uplineGpv(x), -1);  // left out of the sums
  EXPECT_EQ(tree.Out_uplineGpv(0), 4);
}

TEST_F(TreeLayoutTest, OtherRecordsOfRowZeroGetPlacesButNoCodesOrSums) {
  // R stays at index 0 as the root. S, the other level-0 record, is centred at 3 over S1 and S2 at
  // 2 and 4, and its children are linked to it but get code 0 and GPV -1; the root's 2 counts only
  // R and R1.
  loadAssociates({child("R", "", "0"), child("S", "x", "0"), child("R1", "R", "1"),
                  child("S1", "S", "1"), child("S2", "S", "1")});
  MakeTree();
  EXPECT_EQ(find("R"), 0);
  const int s = find("S");
  EXPECT_EQ(tree.Out_column(s), 3u);
  EXPECT_EQ(tree.Out_my_child_count(s), 2);
  for (const char* c : {"S1", "S2"}) {
    const int i = find(c);
    EXPECT_EQ(tree.Out_sponsor_tree_index(i), s) << c;
    EXPECT_EQ(tree.Out_upColumn(i), 3u) << c;
    EXPECT_EQ(tree.Out_numAngle(i), 0) << c;
    EXPECT_EQ(tree.Out_uplineGpv(i), -1) << c;
  }
  EXPECT_EQ(tree.Out_uplineAngle(find("S1")), 1);
  EXPECT_EQ(tree.Out_uplineAngle(find("S2")), -1);
  EXPECT_EQ(tree.Out_numAngle(find("R1")), -2);
  EXPECT_EQ(tree.Out_uplineGpv(0), 2);
  expectSoundLayout();
}

TEST_F(TreeLayoutTest, AnEmptyTableStaysEmptyWithNoMaxima) {
  // A first layout gives non-zero maxima. Unlike Format alone, laying out an empty table resets
  // both maxima to 0 and sets none of the GPV flags.
  loadAssociates(kSlideTree);
  MakeTree();
  ASSERT_GT(tree.Out_maximum_of_column(), 0u);
  for (bool& flag : calc_gpv_flag)
    flag = false;
  dat.Format();
  MakeTree();
  EXPECT_EQ(tree.OutDataNum(), 0);
  EXPECT_EQ(tree.OutRowNum(), 0);
  EXPECT_EQ(tree.Out_maximum_of_column(), 0u);
  EXPECT_EQ(tree.Out_maximum_of_row(), 0u);
  EXPECT_EQ(tree.Out_RowCount(0), 0);
  EXPECT_EQ(tree.Out_RowEndIndex(0), 0);
  for (bool flag : calc_gpv_flag)
    EXPECT_FALSE(flag);
}

TEST_F(TreeLayoutTest, LayingOutTwiceGivesTheSameResult) {
  // Running the sort and layout again on a table already laid out must leave every column
  // unchanged.
  loadAssociates(kSlideTree);
  MakeTree();
  std::vector<unsigned long long> columns;
  for (int i = 0; i < tree.OutDataNum(); ++i)
    columns.push_back(tree.Out_column(i));
  TableSort();
  for (int i = 0; i < tree.OutDataNum(); ++i)
    EXPECT_EQ(tree.Out_column(i), columns[i]) << i;
}

// ---- level derivation called directly ----

TEST_F(TreeLayoutTest, SetActualLevelGivesEachSponsoredRecordTheNextLevel) {
  // Record 0 is R sponsoring itself and keeps its "-", while the records below R take 006, 007 and
  // 008 by depth. Record 5, renamed to L and sponsored by L, gets 009 under record 4, and the loop
  // it makes still ends.
  struct Rec {
    const char* cNo;
    const char* sNo;
  };
  const Rec recs[] = {{"R", "R"}, {"A", "R"}, {"B", "A"}, {"C", "R"}, {"L", "B"}, {"L2", "L"}};
  for (int i = 0; i < 6; ++i) {
    tree.In_cNo(i, WSCstring(recs[i].cNo));
    tree.In_sNo(i, WSCstring(recs[i].sNo));
    tree.In_level(i, WSCstring("-"));
  }
  // L2 sponsors itself under another name: give it a loop back to L.
  tree.In_cNo(5, WSCstring("L"));
  tree.In_sNo(5, WSCstring("L"));

  setActualLevel(WSCstring("R"), WSCstring("005"));
  const char* expected[] = {"-", "006", "007", "006", "008", "009"};
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(text(&TreeDataSet::Out_level, i), expected[i]) << i;

  struct Next {
    const char* parent;
    const char* child;
  };
  // The parent level is read as a number, 1 is added and the result is padded to three characters:
  // "abc" and "" give 001, "999" gives 1000 and "2147483647" gives "2147483648" past the int
  // range. "-5" gives -4, and the padding counts the minus sign, giving "0-4".
  const Next next[] = {
      {"abc", "001"}, {"", "001"}, {"98", "099"}, {"999", "1000"}, {"2147483647", "2147483648"},
      {"-5", "0-4"}};
  for (const Next& n : next) {
    // Record 2 is B, sponsored by A, so it takes the next level after the one passed in.
    setActualLevel(WSCstring("A"), WSCstring(n.parent));
    EXPECT_EQ(text(&TreeDataSet::Out_level, 2), n.child) << n.parent;
  }
}

// ---- malformed input ----

// Whatever the sponsor links, the layout ends, keeps every associate and
// leaves a sound row table.
TEST_F(TreeLayoutTest, SponsorCyclesAndDuplicatesEndWithEveryAssociatePlaced) {
  // Each case labels its failures through SCOPED_TRACE, and the tables are reset so that no case
  // sees the one before.
  struct Case {
    const char* name;
    std::vector<Associate> list;
  };
  const Case cases[] = {
      {"sponsors itself below the root",
       {{.cNo = "R"},
        {.cNo = "A", .sNo = "R"},
        {.cNo = "A", .sNo = "A"},
        {.cNo = "B", .sNo = "A"}}},
      {"sponsors itself with levels given",
       {child("R", "", "0"), child("A", "R", "1"), child("A", "A", "2")}},
      {"two numbers lead back to each other",
       {{.cNo = "R"},
        {.cNo = "A", .sNo = "R"},
        {.cNo = "B", .sNo = "A"},
        {.cNo = "A", .sNo = "B"},
        {.cNo = "C", .sNo = "B"}}},
      {"a control number occurs twice",
       {{.cNo = "R"},
        {.cNo = "A", .sNo = "R"},
        {.cNo = "A", .sNo = "R"},
        {.cNo = "C", .sNo = "A"}}},
      {"the root's number occurs again below it",
       {{.cNo = "R"},
        {.cNo = "R", .sNo = "R"},
        {.cNo = "K", .sNo = "R"},
        {.cNo = "K2", .sNo = "K"}}},
      {"the root sponsors itself", {{.cNo = "R", .sNo = "R"}, {.cNo = "A", .sNo = "R"}}},
      {"no control numbers at all",
       {{.ppv = "1"}, {.ppv = "1"}, {.ppv = "1"}, {.ppv = "1"}, {.ppv = "1"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    resetTables();
    loadAssociates(c.list);
    MakeTree();
    // Every associate must give exactly one tree record.
    ASSERT_EQ(tree.OutDataNum(), static_cast<int>(c.list.size()));
    std::vector<std::string> in;
    std::vector<std::string> out;
    for (int i = 0; i < tree.OutDataNum(); ++i) {
      // A missing control number is compared as empty text.
      in.push_back(c.list[i].cNo ? c.list[i].cNo : "");
      out.push_back(text(&TreeDataSet::Out_cNo, i));
    }
    // Sorting both lists compares them as multisets: the layout may reorder records but must not
    // drop or duplicate any.
    std::sort(in.begin(), in.end());
    std::sort(out.begin(), out.end());
    EXPECT_EQ(in, out);
    expectSoundLayout();
  }
}

TEST_F(TreeLayoutTest, DuplicatedNumbersInEveryRowStayLinear) {
  // Fifty rows of two records that share the number X and are sponsored by
  // X: every record matches both records of the row above, so a plain walk
  // over the links would take 2^50 steps.
  std::vector<std::string> levels;
  // The level strings are all built before any c_str() pointer is taken, because a later push_back
  // could reallocate the vector and move short strings.
  for (int r = 0; r < 50; ++r)
    levels.push_back(std::to_string(r));
  std::vector<Associate> list;
  for (int r = 0; r < 50; ++r) {
    for (int k = 0; k < 2; ++k)
      list.push_back({.cNo = "X", .sNo = "X", .level = levels[r].c_str(), .ppv = "1"});
  }
  loadAssociates(list);
  MakeTree();
  EXPECT_EQ(tree.OutRowNum(), 50);
  expectSoundLayout();
  // Counted under each sponsor: a record of row r holds 2^(50 - r) - 1.
  EXPECT_EQ(tree.Out_uplineGpv(tree.Out_RowIndex(40)), 1023);
  EXPECT_EQ(tree.Out_uplineGpv(tree.Out_RowIndex(49)), 1);
  EXPECT_EQ(tree.Out_uplineGpv(0), INT_MAX);  // held to the 32-bit range
  // Every record from row 1 on must get a direction code.
  for (int i = tree.Out_RowIndex(1); i < tree.OutDataNum(); ++i)
    EXPECT_NE(tree.Out_numAngle(i), 0) << i;
}

// A child of an associate listed twice is linked to the second copy, drawn
// under it, and must take its direction code from it too. X stands left of
// the root and Y right of it; each has a copy of A as its only child, and C,
// A's only child, sits straight below the copy under Y.
TEST_F(TreeLayoutTest, AChildOfADuplicatedNumberTakesItsCodeFromTheCopyItHangsUnder) {
  // C's sponsor must be the A under Y, which stands straight below Y on the root's right with code
  // 2; C, straight below it, takes the same code 2 and angle 0.
  loadAssociates({child("R", "", "0"), child("X", "R", "1"), child("Y", "R", "1"),
                  child("A", "X", "2"), child("A", "Y", "2"), child("C", "A", "3")});
  MakeTree();
  const int c = find("C");
  const int sponsor = tree.Out_sponsor_tree_index(c);
  ASSERT_EQ(text(&TreeDataSet::Out_sNo, sponsor), "Y");
  EXPECT_EQ(tree.Out_numAngle(sponsor), 2);
  EXPECT_EQ(tree.Out_uplineAngle(c), 0);
  EXPECT_EQ(tree.Out_upColumn(c), tree.Out_column(sponsor));
  EXPECT_EQ(tree.Out_numAngle(c), 2);
}

// Without a level column the levels come from the sponsor links, depth
// first from record 0 in input order, and a record reached twice keeps the
// level of its later visit. Here D holds the number B a second time, so C,
// sponsored by B, is reached both below A's B and below D.
TEST_F(TreeLayoutTest, DerivedLevelsFollowTheLastVisitOfADuplicatedNumber) {
  struct Case {
    const char* name;
    std::vector<Associate> list;
    const char* levelOfC;
    int gpvOfD;  // D's group volume: C is counted under D only in row 2
  };
  // In the first case R's children are visited in input order, A and then the B under R: C gets
  // level 3 under A's B and then level 2 under D, and the later visit wins, so D counts 50 + 50.
  // In the second case D is visited first, C ends at level 3 under A's B, and D counts only its
  // own 50. The root's 200 counts four records of 50 each.
  const Case cases[] = {
      {"the second B is visited last",
       {{.cNo = "R", .ppv = "0"},
        {.cNo = "A", .sNo = "R", .ppv = "50"},
        {.cNo = "B", .sNo = "A", .ppv = "50"},
        {.cNo = "C", .sNo = "B", .ppv = "50"},
        {.cNo = "B", .sNo = "R", .ppv = "50"}},
       "002",
       100},
      {"the first B is visited last",
       {{.cNo = "R", .ppv = "0"},
        {.cNo = "B", .sNo = "R", .ppv = "50"},
        {.cNo = "A", .sNo = "R", .ppv = "50"},
        {.cNo = "B", .sNo = "A", .ppv = "50"},
        {.cNo = "C", .sNo = "B", .ppv = "50"}},
       "003",
       50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    resetTables();
    loadAssociates(c.list);
    MakeTree();
    EXPECT_EQ(text(&TreeDataSet::Out_level, find("C")), c.levelOfC);
    // D is the B sponsored by the root.
    int d = -1;
    for (int i = 0; i < tree.OutDataNum(); ++i) {
      // D is found as the B whose sponsor is R.
      if (text(&TreeDataSet::Out_cNo, i) == "B" && text(&TreeDataSet::Out_sNo, i) == "R") d = i;
    }
    ASSERT_GE(d, 0);
    EXPECT_EQ(text(&TreeDataSet::Out_level, d), "001");
    EXPECT_EQ(tree.Out_uplineGpv(d), c.gpvOfD);
    EXPECT_EQ(tree.Out_uplineGpv(0), 200);
    expectSoundLayout();
  }
}

TEST_F(TreeLayoutTest, DerivedLevelsStayLinearWhereDuplicatesMultiplyThePaths) {
  // Forty generations of two records sharing one number, each sponsored by
  // the number above: the recursion would visit the last generation 2^40
  // times. Every record still gets the level of its generation.
  std::vector<std::string> numbers = {"R"};
  // The numbers are all built before any pointer into them is taken, for the same reallocation
  // reason as the levels above.
  for (int g = 1; g <= 40; ++g)
    numbers.push_back("G" + std::to_string(g));
  std::vector<Associate> list = {{.cNo = "R"}};
  for (int g = 1; g <= 40; ++g) {
    for (int k = 0; k < 2; ++k)
      list.push_back({.cNo = numbers[g].c_str(), .sNo = numbers[g - 1].c_str()});
  }
  list.push_back({.cNo = "Z", .sNo = "G40"});
  loadAssociates(list);
  MakeTree();
  // The root, forty generations and Z fill rows 0 to 41, so Z is at level 041.
  EXPECT_EQ(tree.OutRowNum(), 42);
  EXPECT_EQ(text(&TreeDataSet::Out_level, find("Z")), "041");
  expectSoundLayout();
}

// ---- input at the limits ----

// The control numbers C1000 to C1099.
std::vector<std::string> hundredNumbers() {
  // All numbers have the same length, four digits after the C.
  std::vector<std::string> numbers;
  for (int k = 0; k < 100; ++k)
    numbers.push_back("C" + std::to_string(1000 + k));
  return numbers;
}

TEST_F(TreeLayoutTest, OneHundredInALongChain) {
  const std::vector<std::string> numbers = hundredNumbers();
  std::vector<Associate> list;
  for (int k = 0; k < 100; ++k)
    list.push_back({.cNo = numbers[k].c_str(), .sNo = k ? numbers[k - 1].c_str() : "", .ppv = "2"});
  loadAssociates(list);
  MakeTree();
  EXPECT_EQ(tree.OutRowNum(), 100);
  EXPECT_EQ(tree.Out_maximum_of_row(), 99u);
  EXPECT_EQ(tree.Out_maximum_of_column(), 0u);
  EXPECT_EQ(tree.Out_uplineGpv(0), 200);
  EXPECT_EQ(tree.Out_numAngle(99), -2);
  expectSoundLayout();
}

TEST_F(TreeLayoutTest, OneHundredChildrenOfTheRoot) {
  const std::vector<std::string> numbers = hundredNumbers();
  std::vector<Associate> list;
  for (int k = 0; k < 100; ++k)
    list.push_back({.cNo = numbers[k].c_str(), .sNo = k ? "C1000" : "", .ppv = "1"});
  loadAssociates(list);
  MakeTree();
  EXPECT_EQ(tree.Out_RowCount(1), 99);
  EXPECT_EQ(tree.Out_column(0), 98u);
  EXPECT_EQ(tree.Out_maximum_of_column(), 196u);
  EXPECT_EQ(tree.Out_uplineAngle(1), 98);
  EXPECT_EQ(tree.Out_uplineAngle(99), -98);
  EXPECT_EQ(tree.Out_uplineGpv(0), 100);
  expectSoundLayout();
}

TEST_F(TreeLayoutTest, OneHundredUnlinkedInRowZero) {
  const std::vector<std::string> numbers = hundredNumbers();
  std::vector<Associate> list;
  for (int k = 0; k < 100; ++k)
    list.push_back({.cNo = numbers[k].c_str(), .sNo = numbers[k].c_str() + 1});
  loadAssociates(list);
  MakeTree();
  EXPECT_EQ(tree.OutRowNum(), 1);
  EXPECT_EQ(tree.Out_maximum_of_column(), 198u);
  EXPECT_EQ(tree.Out_maximum_of_row(), 0u);
  expectSoundLayout();
}

TEST_F(TreeLayoutTest, LongTextsAndHugeNumbersLayOut) {
  const std::string root(400, 'R');
  const std::string a = std::string(500, '9') + "A";
  const std::string name(900, 'n');
  const std::string level = std::string(300, '0') + "1";
  // Texts of hundreds of characters, a level beyond 32 bits and PPV, PQC and amount texts beyond
  // the int range must still lay out. A's group volume, its own 2147483647 plus B's held value,
  // stays at INT_MAX.
  loadAssociates({{.cNo = root.c_str(), .level = "0", .ppv = "99999999999"},
                  {.cNo = a.c_str(),
                   .sNo = root.c_str(),
                   .level = level.c_str(),
                   .ppv = "2147483647",
                   .more = {{&HtmDataSet::In_name, name},
                            {&HtmDataSet::In_pcPqc, "-99999999999"},
                            {&HtmDataSet::In_aoAmount, "99999999999"},
                            {&HtmDataSet::In_aoDate, "JUN 01 2015"}}},
                  {.cNo = "B", .sNo = a.c_str(), .level = "1234567890123", .ppv = "99999999999"}});
  MakeTree();
  EXPECT_EQ(tree.OutDataNum(), 3);
  EXPECT_EQ(text(&TreeDataSet::Out_name, find(a)), name);
  EXPECT_EQ(tree.Out_uplineGpv(find(a)), INT_MAX);
  EXPECT_EQ(tree.Out_expectGpv(find(a)), INT_MAX);
  expectSoundLayout();
}

}  // namespace
