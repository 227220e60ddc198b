// View codes: scale presets, the whole-tree view, stretch and zoom, scrolling,
// page selection and the display toggles.
#include <gtest/gtest.h>

#include <climits>
#include <utility>
#include <vector>

#include "support/StepRecorder.h"
#include "support/ViewFixture.h"
#include "toolkit/WSCvtoggle.h"
#include "tree/TreeData.h"
#include "view/ViewAction.h"
#include "view/ViewCoord.h"
#include "view/ViewState.h"
#include "view/ViewWidgets.h"

namespace {

// Gathers view_scope's edges in top, bottom, left, right order, so a single EXPECT_EQ compares all
// four and a failure prints every edge.
std::vector<long long> scope() {
  return {view_scope.top, view_scope.bottom, view_scope.left, view_scope.right};
}

// Each test starts with the widgets built, the standard view state and a 100 × 100 tree, and
// TearDown puts the state back and empties the tree so later suites see no leftovers.
class ViewActionTest : public testing::Test {
 protected:
  void SetUp() override {
    support::viewWidgets();
    support::standardViewState();
    setTreeSize(100, 100);
  }
  void TearDown() override {
    support::standardViewState();
    setTreeSize(0, 0);
  }
  // Sets the tree's extent and gives the drawing area 60 pixels per row and column plus 120: 100
  // rows give mdev_height 6120.
  static void setTreeSize(unsigned long long rows, unsigned long long columns) {
    tree.maximum_of_row = rows;
    tree.maximum_of_column = columns;
    mdev_height = static_cast<unsigned short>(60 * rows + 120);
    mdev_width = static_cast<unsigned short>(60 * columns + 120);
  }
};

// From zero offsets, every preset ends at offsets (45, 75), which also become the defaults. Only
// codes 50 and 90 leave all three huge flags and the font toggle on, and each preset picks its own
// edges.
TEST_F(ViewActionTest, ScalePresetsOnAWideTree) {
  struct Case {
    long code;
    long long bottom, right;
    bool enlarged;
  } cases[] = {
      {50, 682, 1086, true},    {90, 682, 1641, true},   {100, 1024, 1448, false},
      {120, 1024, 2353, false}, {150, 910, 3559, false}, {180, 1024, 4947, false},
      {200, 1511, 1850, false},
  };
  for (const Case& c : cases) {
    // Zeroing both pairs before each case proves that ChangeScale itself writes 45 and 75, not
    // that they remain from the previous case.
    offsetx = offsety = default_offsetx = default_offsety = 0;
    ChangeScale(c.code);
    EXPECT_EQ(scope(), (std::vector<long long>{0, c.bottom, 0, c.right})) << c.code;
    EXPECT_EQ(std::make_pair(offsetx, offsety), std::make_pair(45LL, 75LL)) << c.code;
    EXPECT_EQ(std::make_pair(default_offsetx, default_offsety), std::make_pair(45LL, 75LL));
    EXPECT_EQ(huge_num && huge_font && huge_ppv, c.enlarged) << c.code;
    EXPECT_EQ(font_vtog->getStatus() != 0, c.enlarged) << c.code;
  }
}

// How far a narrow tree is shifted right depends on its column count: with code 0, 5 columns give
// offsetx 529 and 19 give 74. The default offset follows the same value.
TEST_F(ViewActionTest, NarrowTreesAreCentred) {
  struct Case {
    long code;
    unsigned long long rows, columns;
    std::vector<long long> scope;
    long long offsetx;
  } cases[] = {
      {50, 3, 16, {0, 682, 0, 1086}, 44},   {50, 3, 17, {0, 682, 0, 1086}, 45},
      {100, 3, 22, {0, 1024, 0, 1448}, 34}, {0, 7, 5, {0, 660, 0, 1320}, 529},
      {0, 7, 19, {0, 660, 0, 1320}, 74},    {0, 10, 30, {0, 831, 0, 2067}, 45},
  };
  for (const Case& c : cases) {
    // Resizing inside the loop is enough, since TearDown puts the tree back to zero.
    setTreeSize(c.rows, c.columns);
    ChangeScale(c.code);
    EXPECT_EQ(scope(), c.scope) << c.code << " " << c.columns;
    EXPECT_EQ(offsetx, c.offsetx) << c.code << " " << c.columns;
    EXPECT_EQ(default_offsetx, c.offsetx);
  }
}

// Codes 0 and 100 are tried with every enlargement switched on beforehand. After either one, the
// font toggle reads 0 and no huge flag is left set.
TEST_F(ViewActionTest, PresetsSwitchEnlargedFontsTheUserHadOnBackOff) {
  for (long code : {0L, 100L}) {
    font_vtog->setStatus(1, 0);
    font2_vtog->setStatus(1, 0);
    huge_font = huge_num = huge_ppv = true;
    ChangeScale(code);
    EXPECT_EQ(font_vtog->getStatus(), 0) << code;
    EXPECT_FALSE(huge_font || huge_num || huge_ppv) << code;
  }
}

// Each code moves one thing by a fixed amount. 510/520 change bottom by ±10, 530/540 change right
// by ±14, and 570/580 change both by ∓50/∓70. 710/720 change offsety by ±10 and 730/740 change
// offsetx by ±10. 810–840 scroll by a page of 949 or 1448. 600 and 901 change nothing, and no code
// touches the default offsets.
TEST_F(ViewActionTest, StretchZoomAndScroll) {
  struct Case {
    long code;
    std::vector<long long> scope;
    long long offsetx, offsety;
  } cases[] = {
      {510, {0, 1034, 0, 1448}, 45, 75},        {520, {0, 1014, 0, 1448}, 45, 75},
      {530, {0, 1024, 0, 1462}, 45, 75},        {540, {0, 1024, 0, 1434}, 45, 75},
      {570, {0, 974, 0, 1378}, 45, 75},         {580, {0, 1074, 0, 1518}, 45, 75},
      {710, {0, 1024, 0, 1448}, 45, 85},        {720, {0, 1024, 0, 1448}, 45, 65},
      {730, {0, 1024, 0, 1448}, 55, 75},        {740, {0, 1024, 0, 1448}, 35, 75},
      {810, {0, 1024, 0, 1448}, 45, 75 + 949},  {820, {0, 1024, 0, 1448}, 45, 75 - 949},
      {830, {0, 1024, 0, 1448}, 45 + 1448, 75}, {840, {0, 1024, 0, 1448}, 45 - 1448, 75},
      {600, {0, 1024, 0, 1448}, 45, 75},        {901, {0, 1024, 0, 1448}, 45, 75},
  };
  for (const Case& c : cases) {
    // Resetting per case makes every step start from 1024 × 1448 with offsets (45, 75).
    support::standardViewState();
    ChangeScale(c.code);
    EXPECT_EQ(scope(), c.scope) << c.code;
    EXPECT_EQ(std::make_pair(offsetx, offsety), std::make_pair(c.offsetx, c.offsety)) << c.code;
    EXPECT_EQ(std::make_pair(default_offsetx, default_offsety), std::make_pair(45LL, 75LL));
  }
}

// Four hundred narrowing steps bring bottom under 100 without reaching 0, and one more step leaves
// it where it was, so the step has shrunk to nothing.
TEST_F(ViewActionTest, StretchingStopsWhenTheStepReachesZero) {
  for (int i = 0; i < 400; ++i)
    ChangeScale(520);
  EXPECT_LT(view_scope.bottom, 100);
  EXPECT_GT(view_scope.bottom, 0);
  const long long bottom = view_scope.bottom;
  ChangeScale(520);
  EXPECT_EQ(view_scope.bottom, bottom);
}

// Six hundred zoom-outs pin both edges at INT_MAX. A 60-unit step then maps to 0 pixels, and
// ColumnsPerPage stays at its ceiling of 1320 instead of growing without bound.
TEST_F(ViewActionTest, ZoomingOutFarSaturatesAtTheThirtyTwoBitEdge) {
  for (int i = 0; i < 600; ++i)
    ChangeScale(580);
  EXPECT_EQ(view_scope.right, INT_MAX);
  EXPECT_EQ(view_scope.bottom, INT_MAX);
  EXPECT_EQ(w_draw2pix(60), 0);
  EXPECT_EQ(ColumnsPerPage(), 1320u);
  ChangeScale(570);  // and zooming in works from there
  EXPECT_LT(view_scope.right, INT_MAX);
  EXPECT_GT(view_scope.right, 0);
}

// The returned scope, 1074 × 1518, is what code 580 would store, yet view_scope keeps 1024 × 1448.
TEST_F(ViewActionTest, ChangeViewScopeAnswersWithoutStoring) {
  const ViewScope r = Change_view_scope(0, 5, 0, 5);
  EXPECT_EQ((std::vector<long long>{r.top, r.bottom, r.left, r.right}),
            (std::vector<long long>{0, 1074, 0, 1518}));
  EXPECT_EQ(scope(), (std::vector<long long>{0, 1024, 0, 1448}));
  // A near edge never reaches its far edge: both keep their old values.
  const ViewScope s = Change_view_scope(103, 0, 0, -104);
  EXPECT_EQ((std::vector<long long>{s.top, s.bottom, s.left, s.right}),
            (std::vector<long long>{0, 1024, 0, 1448}));
}

// After preset 100, 2030 moves to offsets (45 − 2 × 1448, 75 − 949) = (−2851, −874). 3100 moves
// nine pages across and two down. The remaining codes stay on the first page.
TEST_F(ViewActionTest, PageSelection) {
  struct Case {
    long code;
    long long offsetx, offsety;
  } cases[] = {
      {1010, 45, 75}, {2030, -2851, -874}, {3100, 45 - 9 * 1448, 75 - 2 * 949},
      {1110, 45, 75}, {4010, 45, 75},      {2035, 45, 75},
      {1000, 45, 75}, {0, 45, 75},
  };
  for (const Case& c : cases) {
    ChangeScale(100);
    PageSelect(c.code);
    EXPECT_EQ(std::make_pair(offsetx, offsety), std::make_pair(c.offsetx, c.offsety)) << c.code;
  }
  // A preset brings the first page back.
  ChangeScale(830);
  // Code 830 had scrolled a page right, and the preset brings offsetx back to 45.
  ChangeScale(100);
  EXPECT_EQ(offsetx, 45);
}

// The table holds the addresses of the global toggle pointers and flags, so one loop tests all ten
// pairs both ways.
TEST_F(ViewActionTest, DisplayTogglesCopyTheirStatusIntoTheirFlag) {
  struct Case {
    long code;
    WSCvtoggle** toggle;
    bool* flag;
  } cases[] = {
      {900, &font_vtog, &huge_font},    {905, &font2_vtog, &huge_num},
      {907, &font3_vtog, &huge_ppv},    {909, &ones_own_child_btn, &ones_own_child},
      {910, &cno_vtog, &cno_invisible}, {912, &enrlvl_vtog, &enrlvl_invisible},
      {914, &qv_vtog, &qv_invisible},   {916, &active_vtog, &active_invisible},
      {918, &gpv_vtog, &gpv_invisible}, {920, &bpCal_vtog, &bp_cal_invisible},
  };
  for (const Case& c : cases) {
    (*c.toggle)->setStatus(1, 0);
    ChangeScale(c.code);
    EXPECT_TRUE(*c.flag) << c.code;
    (*c.toggle)->setStatus(0, 0);
    ChangeScale(c.code);
    EXPECT_FALSE(*c.flag) << c.code;
  }
  // 922 is checked on its own because its target, info_switch_flag, is compared as the integers 1
  // and 0.
  eDate_vtog->setStatus(1, 0);
  ChangeScale(922);
  EXPECT_EQ(info_switch_flag, 1);
  eDate_vtog->setStatus(0, 0);
  ChangeScale(922);
  EXPECT_EQ(info_switch_flag, 0);
}

}  // namespace
