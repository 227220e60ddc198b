// Draw units and pixels: conversions, damped badge sizes, clipping to the
// visible band, paging, the two white fills and the hand-over of far-off
// coordinates to the drawing area's 16-bit calls.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "support/StepRecorder.h"
#include "view/AreaDraw.h"
#include "view/ViewCoord.h"
#include "view/ViewState.h"

namespace {

// Tests here overwrite view_scope, pix_width and the offsets, so the standard state is restored on
// both sides of each test.
class ViewCoordTest : public testing::Test {
 protected:
  void SetUp() override { support::standardViewState(); }
  void TearDown() override { support::standardViewState(); }
};

// At the standard view one draw unit is one pixel. Positions add offsetx 45 or offsety 75, so
// column 3 at draw x 180 lands on pixel 225.
TEST_F(ViewCoordTest, ConversionsAtTheStandardView) {
  struct Case {
    const char* what;
    long long (*f)(long long);
    long long in, out;
  } cases[] = {
      {"x of draw 0 is the left margin", x_draw2pix, 0, 45},
      {"y of draw 0 lies under the title band", y_draw2pix, 0, 75},
      {"one column step", w_draw2pix, 60, 60},
      {"one row step", h_draw2pix, 60, 60},
      {"back to draw units", w_pix2draw, 60, 60},
      {"title band in draw units", h_pix2draw, 75, 75},
      {"x of column 3", x_draw2pix, 180, 225},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.f(c.in), c.out) << c.what;
}

// With an all-zero scope, sizes come out as 0 and positions fall back to the bare offsets; a zero
// pix_width likewise gives 0 draw units.
TEST_F(ViewCoordTest, AZeroDivisorGivesZeroNotACrash) {
  view_scope = {0, 0, 0, 0};
  EXPECT_EQ(w_draw2pix(123), 0);
  EXPECT_EQ(h_draw2pix(123), 0);
  EXPECT_EQ(x_draw2pix(500), offsetx);
  EXPECT_EQ(y_draw2pix(500), offsety);
  pix_width = 0;
  EXPECT_EQ(w_pix2draw(10), 0);
}

// ll2long saturates to the int range, ll2short to −32768…32767 and ll2ushort to 0…65535, instead
// of wrapping.
TEST_F(ViewCoordTest, Clamps) {
  struct Case {
    long long in;
    int out;
  } cases[] = {{2147483648LL, INT_MAX},
               {LLONG_MAX, INT_MAX},
               {-2147483649LL, INT_MIN},
               {LLONG_MIN, INT_MIN},
               {-5, -5},
               {INT_MAX, INT_MAX},
               {INT_MIN, INT_MIN}};
  for (const Case& c : cases)
    EXPECT_EQ(ll2long(c.in), c.out) << c.in;
  EXPECT_EQ(ll2short(70000), 32767);
  EXPECT_EQ(ll2short(-70000), -32768);
  EXPECT_EQ(ll2ushort(-1), 0);
  EXPECT_EQ(ll2ushort(70000), 65535);
}

// A 16-unit badge would be 32 pixels at 512 × 724. Widths come back to 26 and heights to 28. At
// 1024 × 2896 the plain size is 8 (checked below), and damping lifts it to 10.
TEST_F(ViewCoordTest, DampedBadgeSizes) {
  struct Case {
    long long bottom, right;
    bool width;
    int n;
    long long out;
  } cases[] = {
      {512, 724, true, 2, 26},    // double size: a third of the way back for widths
      {512, 724, false, 2, 28},   // a quarter for heights
      {1024, 2896, true, 2, 10},  // half size: a quarter of the way back
      {512, 724, true, 1, 32},    // n below 2: plain
      {1024, 1448, true, 2, 16},  // 1:1 stays
  };
  for (const Case& c : cases) {
    view_scope = {0, c.bottom, 0, c.right};
    EXPECT_EQ(c.width ? ww_draw2pix(16, c.n) : hh_draw2pix(16, c.n), c.out)
        << c.bottom << " " << c.right << " " << c.width;
  }
  view_scope = {0, 1024, 0, 2896};
  EXPECT_EQ(w_draw2pix(16), 8);
}

// Lines are clipped to x 1…1447 along their slope. For example, (1440, 0)–(1460, 40) rises 2 per
// unit, so it stops at x 1447, y 14. A line wholly outside comes back as all zeros.
TEST_F(ViewCoordTest, TrimToTheVisibleBand) {
  struct Case {
    LlLine in, out;
  } cases[] = {
      {{-10, 5, 10, 25}, {1, 16, 10, 25}},      {{1440, 0, 1460, 40}, {1440, 0, 1447, 14}},
      {{-100, 0, 2000, 100}, {1, 4, 1447, 73}}, {{-50, 0, -5, 100}, {0, 0, 0, 0}},
      {{-5, 0, -5, 100}, {-5, 0, -5, 100}},  // vertical: never clipped
      {{1, 10, 50, 10}, {1, 10, 1, 10}},     // t = 0 counts as a crossing
      {{1500, 0, 1600, 9}, {0, 0, 0, 0}},    // wholly right
      {{2, 3, 1446, 9}, {2, 3, 1446, 9}},    // wholly inside
      {{10, 25, -10, 5}, {10, 25, 1, 16}},   // the other direction
  };
  for (const Case& c : cases) {
    // The input goes in by address and the clipped line comes back by value, so each case's input
    // stays intact.
    const LlLine r = trimDrawRange(&c.in);
    EXPECT_EQ((std::vector<long long>{r.x1, r.y1, r.x2, r.y2}),
              (std::vector<long long>{c.out.x1, c.out.y1, c.out.x2, c.out.y2}))
        << c.in.x1 << "," << c.in.y1 << " " << c.in.x2 << "," << c.in.y2;
  }
}

// A page holds 22 columns and 14 rows. Column 22 begins page 1, and its offset of 128 is 1448 − 22
// × 60. Row 14's offset of 109 is 949 − 14 × 60, where 949 is 1024 less the 75-unit title band.
// Index 44 carries two or three of these.
TEST_F(ViewCoordTest, PagingAtTheStandardView) {
  EXPECT_EQ(ColumnsPerPage(), 22u);
  EXPECT_EQ(RowsPerPage(), 14u);
  struct Case {
    unsigned long long index;
    unsigned long long pageX, pageY;
    long long columnOffset, rowOffset;
  } cases[] = {
      {0, 0, 0, 0, 0},    {13, 0, 0, 0, 0},     {14, 0, 1, 0, 109},
      {21, 0, 1, 0, 109}, {22, 1, 1, 128, 109}, {44, 2, 3, 256, 327},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(column2PageX(c.index), c.pageX) << c.index;
    EXPECT_EQ(row2PageY(c.index), c.pageY) << c.index;
    EXPECT_EQ(column2Offset(c.index), c.columnOffset) << c.index;
    EXPECT_EQ(row2Offset(c.index), c.rowOffset) << c.index;
  }
}

// Below one pixel per step, the page count is capped at 1320 columns, so column 1319 is still on
// page 0 and column 1320 starts page 1.
TEST_F(ViewCoordTest, AViewWiderThanSixtyScreensKeepsEveryColumnOnTheFirstPage) {
  view_scope.right = 60 * pix_width + 1;  // under one pixel per column step
  EXPECT_EQ(ColumnsPerPage(), 1320u);
  EXPECT_EQ(column2PageX(1319), 0u);
  EXPECT_EQ(column2PageX(1320), 1u);
}

// Here a page holds a single step, and the offsets still make page p's first column begin at p ×
// right.
TEST_F(ViewCoordTest, ZoomedInPastOneStepPerPageEveryPageHoldsOneStep) {
  // One step is wider than 1320 and taller than 848 pixels.
  view_scope = {0, 60, 0, 50};
  ASSERT_EQ(ColumnsPerPage(), 1u);
  ASSERT_EQ(RowsPerPage(), 1u);
  EXPECT_EQ(column2PageX(3), 3u);
  EXPECT_EQ(row2PageY(2), 2u);
  // Page p's first column still starts at draw x p × right.
  EXPECT_EQ(3 * 60 + column2Offset(3), 3 * view_scope.right);
  EXPECT_EQ(2 * 60 + row2Offset(2), 2 * (view_scope.bottom - h_pix2draw(75)));
}

// DrawCls records one white fill over the whole 1448 × 1024 picture. DrawMarginCls adds four
// 10-pixel white bands, top, bottom, left and right; only its fills are kept.
TEST_F(ViewCoordTest, WhitePictureAndMargin) {
  EXPECT_EQ(support::recordStep(DrawCls).lines(),
            (std::vector<std::string>{
                "fillRect 0 0 1448 1024 fore=#ffffff back=#ffffff width=1 hatch=0"}));
  EXPECT_EQ(support::recordStep(DrawMarginCls).filtered("fillRect"),
            (std::vector<std::string>{
                "fillRect 0 0 1448 10 fore=#ffffff back=#ffffff width=1 hatch=0",
                "fillRect 0 1014 1448 10 fore=#ffffff back=#ffffff width=1 hatch=0",
                "fillRect 0 0 10 1024 fore=#ffffff back=#ffffff width=1 hatch=0",
                "fillRect 1438 0 10 1024 fore=#ffffff back=#ffffff width=1 hatch=0"}));
}

// Each case records what one call draws, and an empty list means it drew nothing. A 2000-high
// rectangle starting at y 32000 keeps 767 pixels, up to 32767.
TEST_F(ViewCoordTest, FarOffCoordinatesNeverWrapOntoThePicture) {
  struct Case {
    const char* what;
    void (*draw)();
    std::vector<std::string> out;
  } cases[] = {
      {"a line down to y 70000 is cut at the 16-bit edge",
       [] { AreaLine(100, 100, 100, 70000); },
       {"line 100 100 100 32767 fore=#000000 back=#ffffff width=1 hatch=0"}},
      {"a slanted line keeps its direction",
       [] { AreaLine(0, 0, 65534, 65534); },
       {"line 0 0 32767 32767 fore=#000000 back=#ffffff width=1 hatch=0"}},
      {"a line wholly beyond the range is left out", [] { AreaLine(40000, 5, 50000, 5); }, {}},
      {"a line beyond 32 bits is left out", [] { AreaLine(5, 5000000000LL, 6, 6000000000LL); }, {}},
      {"a rectangle beyond the range is left out", [] { AreaRect(70000, 5, 20, 20, true); }, {}},
      {"a rectangle reaching past the range is held to it",
       [] { AreaRect(100, 32000, 20, 2000, true); },
       {"fillRect 100 32000 20 767 fore=#000000 back=#ffffff width=1 hatch=0"}},
      {"an arc beyond the range is left out",
       [] { AreaArc(65600, 10, 100, 14, 0, 11520, false); },
       {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(support::recordStep(c.draw).lines(), c.out) << c.what;
}

}  // namespace
