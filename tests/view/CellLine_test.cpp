// The cell record and the joining line from a box up to its sponsor's box:
// where the line meets the boxes, its colour, its dashes and the fills of
// the record from the tree table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/HtmData.h"
#include "support/StepRecorder.h"
#include "tree/TreeData.h"
#include "view/CellLine.h"
#include "view/ViewState.h"

namespace {

// The two titles are consecutive periods. TearDown clears them and empties both tables with
// Format, so records written by one test never reach another.
class CellLineTest : public testing::Test {
 protected:
  void SetUp() override {
    support::standardViewState();
    title_bp = "BP2015-06";
    title_zenbp = "BP2015-05";
  }
  void TearDown() override {
    support::standardViewState();
    title_bp.clear();
    title_zenbp.clear();
    tree.Format();
    dat.Format();
  }

  // A child in row 1, column 0, whose sponsor sits `angle` columns away in
  // row 0.
  static CellItems child(int angle) {
    // A negative angle moves the child right by that many columns, so neither column is negative:
    // -25 gives column 25 with the sponsor in column 0, and 5 gives column 0 with the sponsor in
    // column 5.
    CellItems c;
    c.row = 1;
    c.column = angle < 0 ? -angle : 0;
    c.upRow = 0;
    c.upColumn = c.column + angle;
    c.uplineAngle = angle;
    return c;
  }

  // Only the line calls are kept, so colour changes and other steps of the join do not affect the
  // comparisons.
  static std::vector<std::string> lineOf(const CellItems& c) {
    return support::recordStep([&] { DrawJointLine(c); }).filtered("line");
  }
};

// The index is 25 plus the angle, clamped to 0 through 50: -5 gives 20, 5 gives 30, and anything
// from 25 up gives 50. The tables mirror around index 25, crotchY is the negative of soleY, and
// crotchX is the negative of soleX everywhere except at indices 20 and 30, where it is 33 and -33.
TEST_F(CellLineTest, LineEndTables) {
  struct Case {
    int angle, index;
  } cases[] = {{-100, 0}, {-25, 0}, {-5, 20}, {0, 25}, {5, 30}, {25, 50}, {26, 50}, {1000, 50}};
  for (const Case& c : cases)
    EXPECT_EQ(LineEndIndex(c.angle), c.index) << c.angle;
  for (int i = 0; i < kLineEndCount; ++i) {
    EXPECT_EQ(crotchY[i], -soleY[i]) << i;
    EXPECT_EQ(soleX[i], -soleX[50 - i]) << i;
    EXPECT_EQ(soleY[i], soleY[50 - i]) << i;
    if (i != 20 && i != 30) {
      EXPECT_EQ(crotchX[i], -soleX[i]) << i;
    }
  }
  EXPECT_EQ(crotchX[20], 33);
  EXPECT_EQ(crotchX[30], -33);
}

TEST_F(CellLineTest, WhereTheLineMeetsTheBoxes) {
  struct Case {
    const char* what;
    int angle;
    std::string line;
  } cases[] = {
      // child (0 + 50 + 37, 60 + 53 - 12); sponsor (300 + 50 - 33, 53 + 12)
      {"sponsor five columns right", 5, "line 132 176 362 140"},
      {"straight up", 0, "line 95 174 95 142"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(lineOf(child(c.angle)),
              (std::vector<std::string>{c.line + " fore=#000000 back=#ffffff width=2 hatch=0"}))
        << c.what;
  }
}

// This agrees with the clamp in LineEndIndex, so steep angles reuse the ends of ±25.
TEST_F(CellLineTest, AnglesBeyondTwentyFiveUseTheEndsOfTwentyFive) {
  for (int angle : {-26, -40, 26, 90}) {
    CellItems cell = child(angle);
    const std::vector<std::string> beyond = lineOf(cell);
    cell.uplineAngle = angle < 0 ? -25 : 25;
    EXPECT_EQ(beyond, lineOf(cell)) << angle;
  }
}

// Two joins in a row both carry width 2, so each join sets its own width instead of relying on the
// state the previous one left.
TEST_F(CellLineTest, RootHasNoLineAndTheWidthReturnsToOne) {
  CellItems root = child(0);
  root.row = 0;
  EXPECT_TRUE(lineOf(root).empty());
  const auto log = support::recordStep([] {
    DrawJointLine(child(0));
    DrawJointLine(child(0));
  });
  EXPECT_EQ(support::linesWith(log.lines(), "width=2").size(), log.lines().size());
}

// Pink needs both the global toggle and the cell's own-child mark; every other combination draws
// black.
TEST_F(CellLineTest, OwnChildrenArePinkOnlyWithTheToggle) {
  struct Case {
    bool toggle, ownChild;
    const char* colour;
  } cases[] = {{true, true, "#ff69b4"},
               {true, false, "#000000"},
               {false, true, "#000000"},
               {false, false, "#000000"}};
  for (const Case& c : cases) {
    ones_own_child = c.toggle;
    CellItems cell = child(0);
    cell.ownChild = c.ownChild;
    const std::vector<std::string> lines = lineOf(cell);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(std::string("fore=") + c.colour), std::string::npos)
        << c.toggle << c.ownChild;
  }
}

// A child that joined after the period shown (entry 2015/6 against BP2015-05 under flag 1) gets a
// dashed line. The full line from x 362 to 132 spans 230 pixels, so a fifth is 46, and the dashes
// cover fifths 0-1, 2-3 and 4-5 from the sponsor's end: 362-316, 270-224 and 178-132. A title that
// is not a period never dashes.
TEST_F(CellLineTest, LinesOfLaterEntriesAreDashedInFifths) {
  struct Case {
    const char* what;
    int bp;
    const char* title;
    int year, period;
    std::vector<std::string> lines;
  } cases[] = {
      {"joined after the selected period",
       1,
       "BP2015-05",
       2015,
       6,
       {"line 316 147 362 140", "line 224 161 270 154", "line 132 176 178 168"}},
      {"joined in the selected period", 0, "BP2015-06", 2015, 6, {"line 132 176 362 140"}},
      {"titles that are no period never dash", 1, "BP", 2015, 6, {"line 132 176 362 140"}},
  };
  for (const Case& c : cases) {
    bp_switch_flag = c.bp;
    // The case's title is written to title_zenbp while title_bp stays BP2015-06 from SetUp.
    title_zenbp = c.title;
    CellItems cell = child(5);
    cell.entryBpYear = c.year;
    cell.entryBp = c.period;
    std::vector<std::string> expected;
    for (const std::string& l : c.lines)
      expected.push_back(l + " fore=#000000 back=#ffffff width=2 hatch=0");
    EXPECT_EQ(lineOf(cell), expected) << c.what;
  }
}

TEST_F(CellLineTest, DashesOfAShortLineSplitItsFifths) {
  // Ends five pixels apart on one row: dashes over 0-1, 2-3 and 4-5 pixels
  // from the sponsor's end.
  // A sponsor 25 columns left in the same row, the view zoomed out so far
  // that the two ends lie 5 pixels apart on one pixel row.
  view_scope = {0, 102400, 0, 405440};
  offsetx = 1000;
  bp_switch_flag = 1;
  title_zenbp = "BP2015-05";
  CellItems cell = child(-25);
  // With upRow equal to row, the two ends sit on one pixel row, so each fifth of the 5-pixel span
  // is exactly one pixel.
  cell.upRow = 1;
  cell.entryBpYear = 2015;
  cell.entryBp = 6;
  EXPECT_EQ(lineOf(cell), (std::vector<std::string>{
                              "line 1001 76 1000 76 fore=#000000 back=#ffffff width=2 hatch=0",
                              "line 1003 76 1002 76 fore=#000000 back=#ffffff width=2 hatch=0",
                              "line 1005 76 1004 76 fore=#000000 back=#ffffff width=2 hatch=0"}));
}

// A sloped line with both ends left of the picture is reduced to a zero-length line at the origin,
// while the vertical line keeps its off-picture coordinates.
TEST_F(CellLineTest, LinesOffTheBandCollapseAndVerticalLinesStay) {
  offsetx = -5000;  // both ends left of the picture
  EXPECT_EQ(lineOf(child(5)),
            (std::vector<std::string>{"line 0 0 0 0 fore=#000000 back=#ffffff width=2 hatch=0"}));
  EXPECT_EQ(lineOf(child(0)),
            (std::vector<std::string>{"line -4950 174 -4950 142 fore=#000000 back=#ffffff "
                                      "width=2 hatch=0"}));
}

// Fills from the tree table: record 0 is the cell under test.
TEST_F(CellLineTest, FillsForTheSelectedPeriod) {
  // Flag 0 reads qv and pqc and flag 1 reads z1qv and z1pqc. dispQv adds ao when its date lies in
  // BP2015-06 (100 + 30 = 130), adds nfr as well when that date also does (135), and stays at 100
  // otherwise. Under an earlier period the order shows "N" and dispQv is the earlier period's
  // points. The pending mark is set only for "Y" with neither date.
  struct Case {
    const char* what;
    int bp;
    const char* aoDate;
    const char* nfrDate;
    const char* autoOrder;
    int dispQv;
    const char* shownOrder;
    bool pending;
  } cases[] = {
      {"auto-order in the current period", 0, "JUN 05 2015", "JUL 03 2015", "Y", 130, "Y", false},
      {"both orders in it", 0, "JUN 01 2015", "JUN 05 2015", "Y", 135, "Y", false},
      {"neither", 0, "JUL 03 2015", "", "Y", 100, "Y", false},
      {"pending without dates", 0, "", "", "Y", 100, "Y", true},
      {"an earlier period", 1, "JUN 05 2015", "JUN 05 2015", "Y", 40, "N", false},
      {"unreadable dates", 0, "JUN 2015", "", "N", 100, "N", false},
  };
  for (const Case& c : cases) {
    // Cleared for each case so that fields from the previous case's record cannot carry over.
    tree.Format();
    tree.In_row(0, 2);
    tree.In_column(0, 3);
    tree.In_qv(0, 100);
    tree.In_z1qv(0, 40);
    tree.In_pqc(0, 7);
    tree.In_z1pqc(0, 4);
    tree.In_ao(0, 30);
    tree.In_nfr(0, 5);
    tree.In_aoDate(0, c.aoDate);
    tree.In_nfrDate(0, c.nfrDate);
    tree.In_autoOrder(0, c.autoOrder);
    bp_switch_flag = c.bp;
    CellItems cell;
    SetBoxCellItems(0, &cell);
    EXPECT_EQ(cell.row, 2);
    EXPECT_EQ(cell.column, 3);
    EXPECT_EQ(cell.qv, c.bp == 0 ? 100 : 40) << c.what;
    EXPECT_EQ(cell.pqc, c.bp == 0 ? 7 : 4) << c.what;
    EXPECT_EQ(cell.dispQv, c.dispQv) << c.what;
    EXPECT_EQ(cell.autoOrder.utf8(), c.shownOrder) << c.what;
    EXPECT_EQ(cell.aoPending, c.pending) << c.what;
  }
}

// The sponsor number on the tree record is compared with the enroller number of the data record it
// points to, and the match is case-sensitive: "JP1" and "jp1" differ.
TEST_F(CellLineTest, OwnChildComparesSponsorAndEnrollerNumbers) {
  struct Case {
    const char* sNo;
    const char* eNo;
    bool own;
  } cases[] = {{"JP1", "JP1", true}, {"JP1", "JP2", false}, {"", "", true}, {"JP1", "jp1", false}};
  for (const Case& c : cases) {
    dat.Format();
    tree.Format();
    dat.In_eNo(0, c.eNo);
    tree.In_row(0, 1);
    tree.In_sNo(0, c.sNo);
    // Index 0 links tree record 0 to data record 0, where the enroller number was just written.
    tree.In_my_htm_index(0, 0);
    CellItems cell;
    SetLineCellItems(0, &cell);
    EXPECT_EQ(cell.ownChild, c.own) << c.sNo << " " << c.eNo;
  }
}

}  // namespace
