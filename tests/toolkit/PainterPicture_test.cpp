// Pictures painted by the Qt side of the drawing area, probed pixel by pixel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "app/TessimoStart.h"
#include "support/DevicePixels.h"
#include "support/ToolkitApp.h"
#include "toolkit/WSCstring.h"
#include "toolkit/WSCvdrawingArea.h"
#include "toolkit/WSGFloadFontData.h"
#include "toolkit/WStestSeam.h"

namespace {

// pixelAt answers pixels as 0xRRGGBB values, so these compare directly.
constexpr unsigned long kWhite = 0xffffff;
constexpr unsigned long kRed = 0xff0000;
constexpr unsigned long kBlue = 0x0000ff;

std::function<void(WSCvdrawingArea&)> g_draw;
// Counts expose runs, so a test can tell how often a redraw ran the procedures.
int g_runs = 0;

// Same routing as the recorded tests: the drawing of the current test runs on the area that sent
// the expose.
void exposeProc(WSCbase* sender) {
  ++g_runs;
  if (g_draw) g_draw(*static_cast<WSCvdrawingArea*>(sender));
}

struct Box {
  // The box starts inverted, so the first pixel found sets every side. A box that found nothing
  // keeps right at -1, which empty() tests.
  long left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;  // right, bottom inclusive
  bool empty() const { return right < 0; }
};

class PainterPictureTest : public testing::Test {
 protected:
  // The area is 400 × 300, the bounds that ink scans by default and that the ratio tests compare
  // against.
  void SetUp() override {
    support::toolkitApp();
    area_.initialize();
    area_.setPropertyV("width", static_cast<unsigned short>(400));
    area_.setPropertyV("height", static_cast<unsigned short>(300));
    area_.setPropertyV("usePixmap", static_cast<unsigned char>(1));
    area_.addProcedureV("ViewReDraw", "exposeProc", exposeProc, WSEV_EXPOSE);
  }
  void TearDown() override { g_draw = nullptr; }

  void paint(std::function<void(WSCvdrawingArea&)> draw) {
    g_draw = std::move(draw);
    // redraw runs the expose procedures before it returns, as the first test checks, so the
    // picture is ready as soon as paint returns.
    area_.redraw();
  }
  // The bounds of the pixels that are not white.
  Box ink(long x0 = 0, long y0 = 0, long x1 = 400, long y1 = 300) const {
    Box b;
    for (long y = y0; y < y1; ++y)
      for (long x = x0; x < x1; ++x)
        if (area_.pixelAt(x, y) != kWhite) {
          b.left = std::min(b.left, x);
          b.right = std::max(b.right, x);
          b.top = std::min(b.top, y);
          b.bottom = std::max(b.bottom, y);
        }
    return b;
  }

  WSCvdrawingArea area_{nullptr, "area"};
};

TEST_F(PainterPictureTest, RedrawRunsTheExposeProceduresBeforeItReturns) {
  g_runs = 0;
  paint([](WSCvdrawingArea& a) {
    a.setForeColor("#0000ff");
    a.drawFillRect(10, 10, 20, 20);
  });
  EXPECT_EQ(g_runs, 1);
  EXPECT_EQ(area_.pixelAt(15, 15), kBlue);
  EXPECT_EQ(area_.pixelAt(30, 30), kWhite);  // a fill covers w × h pixels
  // Outside the 400 × 300 picture pixelAt answers 0, which is black, not white.
  EXPECT_EQ(area_.pixelAt(-1, 0), 0UL);
  EXPECT_EQ(area_.pixelAt(400, 0), 0UL);
  // Drawing outside a run leaves the picture as it is.
  area_.setForeColor("#ff0000");
  area_.drawFillRect(10, 10, 20, 20);
  EXPECT_EQ(area_.pixelAt(15, 15), kBlue);
}

TEST_F(PainterPictureTest, RedrawFromInsideARunDoesNotStartItAgain) {
  g_runs = 0;
  paint([](WSCvdrawingArea& a) {
    // The inner redraw does not start the procedure again: g_runs stays at 1, and the fill after
    // it still lands.
    a.redraw();
    a.setForeColor("#0000ff");
    a.drawFillRect(0, 0, 5, 5);
  });
  EXPECT_EQ(g_runs, 1);
  EXPECT_EQ(area_.pixelAt(2, 2), kBlue);
}

TEST_F(PainterPictureTest, HatchDrawsSlashLinesAndLeavesTheGaps) {
  paint([](WSCvdrawingArea& a) {
    a.setForeColor("#ff0000");
    a.drawFillRect(0, 0, 100, 100);
    a.setForeColor("#0000ff");
    a.setHatchPattern(1);
    a.drawFillRect(0, 0, 100, 100);
  });
  int blue = 0, red = 0, other = 0, slash = 0;
  // The outer row and column are skipped so that the probe at x + 1, y − 1 stays inside the fill.
  for (long y = 1; y < 99; ++y) {
    for (long x = 1; x < 99; ++x) {
      const unsigned long p = area_.pixelAt(x, y);
      if (p == kBlue) {
        ++blue;
        if (area_.pixelAt(x + 1, y - 1) == kBlue) ++slash;  // "/" runs up to the right
      } else if (p == kRed) {
        ++red;
      } else {
        ++other;
      }
    }
  }
  EXPECT_GT(blue, 0);
  EXPECT_GT(red, blue);  // the gaps keep the red beneath
  EXPECT_EQ(other, 0);
  // More than nine tenths of the blue pixels have a blue neighbour up and to the right, so the
  // hatch lines are slashes.
  EXPECT_GT(slash, blue * 9 / 10);
}

TEST_F(PainterPictureTest, ArcsRunCounterClockwiseFromThreeOClockInSixtyFourthsOfADegree) {
  struct Case {
    int start, extent;
    bool upperRight, upperLeft, lowerLeft, lowerRight;
  };
  // Angles count in 64ths of a degree: 5760 is 90°, 11520 is 180° and 23040 a full turn. The four
  // probes sit 20 pixels from the circle's centre at 150,150, one in each quarter.
  const std::vector<Case> cases = {
      {0, 11520, true, true, false, false},      // upper half
      {11520, 11520, false, false, true, true},  // lower half
      {0, 5760, true, false, false, false},     {5760, 5760, false, true, false, false},
      {0, -5760, false, false, false, true},  // negative extents turn clockwise
      {0, 23040, true, true, true, true},
  };
  for (const Case& c : cases) {
    paint([&](WSCvdrawingArea& a) {
      a.setForeColor("#ff0000");
      a.drawFillArc(100, 100, 100, 100, static_cast<short>(c.start), static_cast<short>(c.extent),
                    0);
    });
    const std::string label = std::to_string(c.start) + "/" + std::to_string(c.extent);
    EXPECT_EQ(area_.pixelAt(170, 130) == kRed, c.upperRight) << label;
    EXPECT_EQ(area_.pixelAt(130, 130) == kRed, c.upperLeft) << label;
    EXPECT_EQ(area_.pixelAt(130, 170) == kRed, c.lowerLeft) << label;
    EXPECT_EQ(area_.pixelAt(170, 170) == kRed, c.lowerRight) << label;
  }
  // An outline touches the ellipse's box and leaves its middle.
  paint([](WSCvdrawingArea& a) { a.drawArc(100, 100, 100, 100, 0, 23040); });
  // Each side is allowed a pixel either way for where the pen lands on the edges of the box.
  const Box b = ink();
  EXPECT_NEAR(b.left, 100, 1);
  EXPECT_NEAR(b.right, 200, 1);
  EXPECT_NEAR(b.top, 100, 1);
  EXPECT_NEAR(b.bottom, 200, 1);
  EXPECT_EQ(area_.pixelAt(150, 150), kWhite);
}

TEST_F(PainterPictureTest, StringsTakeTheNineAlignmentsInsideTheirBox) {
  // Box 100..299 × 100..199; the text is about 34 × 17 pixels in font 2.
  enum Across { L, C, R };
  enum Down { T, M, B };
  struct Case {
    long align;
    Across across;
    Down down;
  };
  // The nine codes map to places as listed: 2 centres both ways, 5 is top left, 8 bottom right,
  // and 0 is left in the middle.
  const std::vector<Case> cases = {{0, L, M}, {1, R, M}, {2, C, M}, {3, C, T}, {4, C, B},
                                   {5, L, T}, {6, L, B}, {7, R, T}, {8, R, B}};
  for (const Case& c : cases) {
    paint([&](WSCvdrawingArea& a) { a.drawString(100, 100, 200, 100, 2, c.align, "ＷＷ"); });
    const Box b = ink();
    ASSERT_FALSE(b.empty()) << c.align;
    // The middle of the ink is compared with the box centre 200,150, with a few pixels of room.
    const long midX = (b.left + b.right) / 2, midY = (b.top + b.bottom) / 2;
    switch (c.across) {
      case L:
        // A left edge under 104 is within 4 pixels of the box's left at 100. Likewise a right edge
        // over 295 is near 299, a top under 104 near 100, and a bottom over 190 near 199.
        EXPECT_LT(b.left, 104) << c.align;
        break;
      case C:
        EXPECT_NEAR(midX, 200, 3) << c.align;
        break;
      case R:
        EXPECT_GT(b.right, 295) << c.align;
        break;
    }
    switch (c.down) {
      case T:
        EXPECT_LT(b.top, 104) << c.align;
        break;
      case M:
        EXPECT_NEAR(midY, 150, 4) << c.align;
        break;
      case B:
        EXPECT_GT(b.bottom, 190) << c.align;
        break;
    }
  }
}

TEST_F(PainterPictureTest, LinesAreSpacedByTheFontHeightClippedAndNeverWrapped) {
  // Two lines in font 7 (34 pixels): the second starts one font height lower.
  paint([](WSCvdrawingArea& a) { a.drawString(10, 10, 300, 200, 7, 5, WSCstring("田\n田")); });
  // Bands of 34 rows from the box top at 10: rows 10..43 must hold the first line and 44..77 the
  // second. The empty band from 78 shows there is no third.
  const Box first = ink(0, 10, 400, 44), second = ink(0, 44, 400, 78);
  ASSERT_FALSE(first.empty());
  ASSERT_FALSE(second.empty());
  // The tops are 34 apart, the height of font 7 in the table.
  EXPECT_EQ(second.top - first.top, 34);
  EXPECT_TRUE(ink(0, 78, 400, 300).empty());

  // A long line in a small box: nothing outside the box, no second line.
  paint(
      [](WSCvdrawingArea& a) { a.drawString(50, 50, 60, 20, 4, 0, "ABCDEFGHIJKLMNOPQRSTUVWXYZ"); });
  // The box is 50..109 by 50..69, counting right and bottom inclusively.
  const Box clipped = ink();
  ASSERT_FALSE(clipped.empty());
  EXPECT_GE(clipped.left, 50);
  EXPECT_LE(clipped.right, 109);
  EXPECT_GE(clipped.top, 50);
  EXPECT_LE(clipped.bottom, 69);
  EXPECT_GT(clipped.right, 100);  // cut at the edge, not broken onto a new line
}

TEST_F(PainterPictureTest, ATextStaysCentredAfterTheFontTableIsLoadedAgain) {
  // Draws HHHH centred (align 2) in the box 10..309 by 50..149 and returns the middle row of its
  // ink, which should be near 100.
  const auto centreY = [&](long font) {
    paint([=](WSCvdrawingArea& a) { a.drawString(10, 50, 300, 100, font, 2, "HHHH"); });
    const Box b = ink();
    return (b.top + b.bottom) / 2;
  };
  EXPECT_NEAR(centreY(0), 100, 4);
  EXPECT_NEAR(centreY(9), 100, 4);  // a number not in the table: the fallback
  // A table of a single entry gives face 0 a larger height; the load answers 1.
  const char* const large[] = {"40,0,0,0,400,0,0,0,128,3,2,1,49,ＭＳ ゴシック", nullptr};
  ASSERT_EQ(WSGFloadFontData(large), 1);
  EXPECT_NEAR(centreY(0), 100, 4);
  // Loading fon back gives the later tests the usual table.
  WSGFloadFontData(fon);
}

TEST_F(PainterPictureTest, RegionClipsEveryLaterCallOfTheRun) {
  paint([](WSCvdrawingArea& a) {
    // The region 50,60 of size 10 × 20 clips both the fill and the line, so the ink is exactly
    // 50..59 by 60..79.
    a.setRegion(50, 60, 10, 20);
    a.setForeColor("#ff0000");
    a.drawFillRect(0, 0, 400, 300);
    a.drawLine(0, 0, 399, 299);
  });
  const Box b = ink();
  EXPECT_EQ(b.left, 50);
  EXPECT_EQ(b.top, 60);
  EXPECT_EQ(b.right, 59);
  EXPECT_EQ(b.bottom, 79);
}

TEST_F(PainterPictureTest, FillStringFillsItsBoxWithTheBackColour) {
  paint([](WSCvdrawingArea& a) {
    a.setForeColor("#ff0000");
    a.drawFillRect(0, 0, 400, 300);
    a.setForeColor("#0000ff");
    a.setBackColor("#ffffff");
    // An empty text still fills its box, 10..109 by 20..49, with the back colour, and not one
    // pixel beyond.
    a.drawFillString(10, 20, 100, 30, 0, 2, "");
  });
  EXPECT_EQ(area_.pixelAt(10, 20), kWhite);
  EXPECT_EQ(area_.pixelAt(109, 49), kWhite);
  EXPECT_EQ(area_.pixelAt(110, 49), kRed);
  EXPECT_EQ(area_.pixelAt(109, 50), kRed);
}

TEST_F(PainterPictureTest, LinesAndFramesUseTheLineWidth) {
  paint([](WSCvdrawingArea& a) {
    a.setLineWidth(4);
    a.drawLine(10, 100, 200, 100);
    a.setLineWidth(1);
    a.drawRect(250, 50, 20, 10);
  });
  const Box line = ink(0, 0, 240, 300);
  // A 4-pixel line drawn across covers exactly 4 rows.
  EXPECT_EQ(line.bottom - line.top + 1, 4);
  const Box frame = ink(240, 0, 400, 300);
  EXPECT_EQ(frame.left, 250);
  EXPECT_EQ(frame.right, 270);  // a frame spans w + 1 pixels
  // The bottom is 60 = y + h, for the same reason as the right.
  EXPECT_EQ(frame.bottom, 60);
  // A frame leaves its inside unfilled.
  EXPECT_EQ(area_.pixelAt(260, 55), kWhite);
}

TEST_F(PainterPictureTest, EachRunStartsOnWhiteWhateverTheRunsBeforePainted) {
  struct Case {
    const char* what;
    std::function<void(WSCvdrawingArea&)> draw;
    long x, y;
    unsigned long want;
  };
  // Every probe sits at the centre 200,150, where only the last case's fill reaches, blue at the
  // far corner 399,299.
  const std::vector<Case> cases = {
      {"nothing drawn", [](WSCvdrawingArea&) {}, 200, 150, kWhite},
      {"a small fill first",
       [](WSCvdrawingArea& a) {
         a.setForeColor("#0000ff");
         a.drawFillRect(10, 10, 5, 5);
       },
       200, 150, kWhite},
      {"a whole fill inside a region",
       [](WSCvdrawingArea& a) {
         a.setRegion(0, 0, 100, 100);
         a.setForeColor("#0000ff");
         a.drawFillRect(0, 0, 400, 300);
       },
       200, 150, kWhite},
      {"a hatched whole fill",
       [](WSCvdrawingArea& a) {
         a.setForeColor("#0000ff");
         a.setHatchPattern(1);
         a.drawFillRect(0, 0, 400, 300);
       },
       200, 150, kWhite},
      {"a figure off the picture first",
       [](WSCvdrawingArea& a) {
         a.drawFillRect(-500, -500, 10, 10);
         a.drawLine(10, 10, 20, 10);
       },
       200, 150, kWhite},
      {"a whole fill",
       [](WSCvdrawingArea& a) {
         a.setForeColor("#0000ff");
         a.drawFillRect(-5, -5, 500, 400);
       },
       399, 299, kBlue},
  };
  for (const Case& c : cases) {
    // Two red runs come first, so any picture kept from an earlier run would still show red at the
    // probe.
    for (int run = 0; run < 2; ++run) {
      paint([](WSCvdrawingArea& a) {
        a.setForeColor("#ff0000");
        a.drawFillRect(0, 0, 400, 300);
      });
    }
    paint(c.draw);
    // Around the probe nothing of the red run before shows, and `want` does.
    int red = 0, wanted = 0;
    // Checks the 6 × 6 square ending at the probe: red counts what is left from before, and wanted
    // counts the expected colour.
    for (long y = c.y - 5; y <= c.y; ++y) {
      for (long x = c.x - 5; x <= c.x; ++x) {
        red += area_.pixelAt(x, y) == kRed;
        wanted += area_.pixelAt(x, y) == c.want;
      }
    }
    EXPECT_EQ(red, 0) << c.what;
    EXPECT_GT(wanted, 0) << c.what;
  }
}

TEST_F(PainterPictureTest, FiguresReachingIntoThePictureFromOutsideAreDrawn) {
  struct Case {
    const char* what;
    std::function<void(WSCvdrawingArea&)> draw;
    long x0, y0, x1, y1;  // where ink must show
  };
  // Each case names where ink must show inside the picture, for a figure that starts or reaches
  // outside it. The pie's ellipse is centred on 200,150: −1000 + 2400 / 2 = 200 and −1000 + 2300 /
  // 2 = 150. At row 150 the triangle spans x from −400 to 800.
  const std::vector<Case> cases = {
      {"an outline whose box starts left of the picture",
       [](WSCvdrawingArea& a) { a.drawArc(-150, 100, 200, 100, 0, 23040); }, 0, 90, 60, 210},
      {"a wide outline below the picture",
       [](WSCvdrawingArea& a) {
         a.setLineWidth(6);
         a.drawArc(100, 300, 100, 40, 0, 23040);
       },
       90, 290, 210, 300},
      {"a line from far outside", [](WSCvdrawingArea& a) { a.drawLine(-30000, 50, 20, 50); }, 0, 45,
       25, 55},
      {"a pie around the whole picture",
       [](WSCvdrawingArea& a) { a.drawFillArc(-1000, -1000, 2400, 2300, 0, 23040, 0); }, 190, 140,
       210, 160},
      {"a polygon with every corner outside",
       [](WSCvdrawingArea& a) {
         const WSCpoint corners[3] = {{-1000, -1000}, {1400, -1000}, {200, 1300}};
         a.drawFillPoly(corners, 3);
       },
       190, 140, 210, 160},
      {"a text box starting left of the picture",
       [](WSCvdrawingArea& a) { a.drawString(-100, 10, 160, 30, 4, 1, "ABCDEFGH"); }, 0, 10, 60,
       40},
      {"a frame on the last row", [](WSCvdrawingArea& a) { a.drawRect(10, 299, 20, 10); }, 0, 299,
       400, 300},
  };
  for (const Case& c : cases) {
    paint(c.draw);
    // ink scans only the case's own box, so ink elsewhere cannot make a case pass.
    EXPECT_FALSE(ink(c.x0, c.y0, c.x1, c.y1).empty()) << c.what;
  }
}

TEST_F(PainterPictureTest, EachCallPaintsWithItsOwnStateAfterOtherCalls) {
  struct Case {
    const char* what;
    std::function<void(WSCvdrawingArea&)> draw;
    long x, y;
    unsigned long want;
  };
  // Each case draws one call after another with different state, then probes a pixel that only the
  // later call's own state explains. For example, 250,51 lies in the second fill, where a hatch
  // could leave gaps.
  const std::vector<Case> cases = {
      {"a line after a text in a region is cut by the region only",
       [](WSCvdrawingArea& a) {
         a.setRegion(0, 0, 200, 300);
         a.drawString(10, 10, 50, 20, 0, 0, "A");
         a.setForeColor("#ff0000");
         a.drawLine(0, 100, 399, 100);
       },
       150, 100, kRed},
      {"a line after a text without a region is not cut",
       [](WSCvdrawingArea& a) {
         a.drawString(10, 10, 50, 20, 0, 0, "A");
         a.setForeColor("#ff0000");
         a.drawLine(0, 100, 399, 100);
       },
       350, 100, kRed},
      {"a solid fill after a hatched one of the same colour",
       [](WSCvdrawingArea& a) {
         a.setForeColor("#0000ff");
         a.setHatchPattern(1);
         a.drawFillRect(0, 0, 100, 100);
         a.setHatchPattern(0);
         a.drawFillRect(200, 0, 100, 100);
       },
       250, 51, kBlue},
      {"a text's colour after a line's",
       [](WSCvdrawingArea& a) {
         a.setForeColor("#ff0000");
         a.drawLine(0, 100, 399, 100);
         a.setForeColor("#0000ff");
         a.drawLine(0, 200, 399, 200);
       },
       200, 200, kBlue},
  };
  for (const Case& c : cases) {
    paint(c.draw);
    EXPECT_EQ(area_.pixelAt(c.x, c.y), c.want) << c.what;
  }
  // The same arc at another line width is as wide as that width.
  paint([](WSCvdrawingArea& a) {
    a.setLineWidth(1);
    a.drawArc(50, 50, 100, 100, 0, 23040);
    a.setLineWidth(7);
    a.drawArc(250, 50, 100, 100, 0, 23040);
  });
  // Across the left side of each circle, on its middle row.
  const Box thin = ink(30, 100, 70, 101), wide = ink(230, 100, 270, 101);
  // The thin outline's ink spans at most 2 pixels across that row, the 7-wide one at least 6.
  EXPECT_LE(thin.right - thin.left, 1);
  EXPECT_GE(wide.right - wide.left, 5);
}

// On a screen of device pixel ratio 2 (or 3) the picture holds 2 × 2 (3 × 3)
// device pixels for each pixel of the area. A figure covers the pixels it
// covers at ratio 1, each whole; slopes and curves step on the finer pixels,
// within a pixel of their ink at ratio 1.
TEST_F(PainterPictureTest, AtWholeDevicePixelRatiosFiguresCoverThePixelsTheyCoverAtRatioOne) {
  struct Case {
    const char* what;
    std::function<void(WSCvdrawingArea&)> draw;
    bool stepped;  // a slope or a curve
  };
  const std::vector<Case> cases = {
      {"thin lines across and down",
       [](WSCvdrawingArea& a) {
         a.drawLine(10, 10, 200, 10);
         a.drawLine(10, 20, 10, 200);
         a.setLineWidth(0);
         a.drawLine(30, 100, 30, 30);
       },
       false},
      {"wide lines, odd and even widths, each end flat",
       [](WSCvdrawingArea& a) {
         for (int w = 2; w <= 5; ++w) {
           a.setLineWidth(static_cast<unsigned char>(w));
           a.drawLine(20, static_cast<short>(20 * w), 300, static_cast<short>(20 * w));
           a.drawLine(static_cast<short>(300 + 20 * w), 20, static_cast<short>(300 + 20 * w), 250);
         }
       },
       false},
      {"frames, fills and a text's box",
       [](WSCvdrawingArea& a) {
         a.drawRect(10, 10, 100, 50);
         a.setLineWidth(3);
         a.drawRect(150, 10, 100, 50);
         a.setForeColor("#0000ff");
         a.drawFillRect(20, 100, 100, 50);
         a.drawFillString(150, 100, 100, 50, 0, 2, "");
       },
       false},
      {"outlines of polygons along the axes",
       [](WSCvdrawingArea& a) {
         const WSCpoint box[4] = {{100, 100}, {200, 100}, {200, 150}, {100, 150}};
         a.drawPoly(box, 4);
         a.setLineWidth(3);
         const WSCpoint ell[6] = {{220, 100}, {300, 100}, {300, 120},
                                  {240, 120}, {240, 180}, {220, 180}};
         a.drawPoly(ell, 6);
       },
       false},
      {"a region",
       [](WSCvdrawingArea& a) {
         a.setRegion(50, 60, 10, 20);
         a.drawFillRect(0, 0, 400, 300);
       },
       false},
      {"lines and frames cut by a region",
       [](WSCvdrawingArea& a) {
         a.setRegion(50, 60, 200, 100);
         a.drawLine(10, 60, 300, 60);
         a.drawLine(249, 10, 249, 290);
         a.drawRect(40, 100, 100, 100);
         a.setLineWidth(4);
         a.drawLine(100, 10, 100, 290);
         a.setLineWidth(3);
         a.drawRect(200, 50, 100, 50);
       },
       false},
      {"a hatched fill",
       [](WSCvdrawingArea& a) {
         a.setForeColor("#ff0000");
         a.setHatchPattern(1);
         a.drawFillRect(10, 10, 300, 200);
       },
       false},
      {"slopes",
       [](WSCvdrawingArea& a) {
         a.drawLine(10, 10, 300, 200);
         a.setLineWidth(3);
         a.drawLine(10, 290, 390, 100);
       },
       true},
      {"a hexagon and a filled polygon",
       [](WSCvdrawingArea& a) {
         const WSCpoint hex[6] = {{100, 40}, {94, 50}, {100, 60}, {200, 60}, {206, 50}, {200, 40}};
         a.setLineWidth(2);
         a.drawPoly(hex, 6);
         const WSCpoint corners[3] = {{50, 100}, {350, 120}, {150, 280}};
         a.drawFillPoly(corners, 3);
       },
       true},
      {"arcs: a thin outline, a wide one, a pie",
       [](WSCvdrawingArea& a) {
         a.drawArc(10, 10, 100, 50, 0, 23040);
         a.setLineWidth(3);
         a.drawArc(150, 10, 100, 14, 0, 11520);
         a.drawFillArc(10, 100, 100, 100, 2880, 17280, 0);
       },
       true},
  };
  // The whole area is compared in every case.
  const support::AreaBox all{0, 0, 400, 300};
  for (const Case& c : cases) {
    g_draw = c.draw;
    // composeAtRatio runs the drawing into a picture ratio times the area's size; ratio 1 is the
    // reference.
    const tk::seam::ShownImage one = tk::seam::composeAtRatio(&area_, 1);
    ASSERT_EQ(one.width, 400);
    ASSERT_EQ(one.height, 300);
    // The reference must hold ink, so a case that drew nothing cannot pass with two white
    // pictures.
    ASSERT_NE(std::count(one.rgb.begin(), one.rgb.end(), kWhite), 400 * 300) << c.what;
    for (int ratio : {2, 3}) {
      const tk::seam::ShownImage picture = tk::seam::composeAtRatio(&area_, ratio);
      ASSERT_EQ(picture.width, 400 * ratio);
      ASSERT_EQ(picture.height, 300 * ratio);
      // Slopes and curves need only have no ink apart from the ratio-1 ink; every other case must
      // show no pixel drawn otherwise.
      if (c.stepped) {
        EXPECT_EQ(support::inkApart(one, picture, ratio, all), 0) << c.what << " at " << ratio;
      } else {
        EXPECT_EQ(support::pixelsDrawnOtherwise(one, picture, ratio, all), 0)
            << c.what << " at " << ratio;
      }
    }
  }
}

// At any device pixel ratio a frame covers the device pixels of its path
// stroked with its pen: the same as a closed polygon through its corners.
TEST_F(PainterPictureTest, AtADevicePixelRatioAFrameCoversThePixelsOfItsPathStroked) {
  struct Case {
    int width;
    short x, y;
    unsigned short w, h;
  };
  const std::vector<Case> cases = {
      {1, 10, 10, 100, 50}, {1, 11, 13, 3, 2},  {2, 21, 31, 60, 40}, {3, 21, 30, 60, 41},
      {4, 30, 40, 50, 30},  {5, 31, 41, 7, 60}, {1, 40, 50, 1, 20},  {3, 50, 60, 3, 3},
  };
  // Widths 1 to 5 at odd and even corners, down to a frame 1 pixel wide and a 3 × 3 one.
  for (const Case& c : cases) {
    const auto frame = [&c](WSCvdrawingArea& a) {
      a.setLineWidth(static_cast<unsigned char>(c.width));
      a.drawRect(c.x, c.y, c.w, c.h);
      a.setRegion(200, 150, 100, 100);  // and cut by a region
      // The second frame sits 180 across and 130 down, in or near the region 200..299 by 150..249
      // set just before it.
      a.drawRect(static_cast<short>(c.x + 180), static_cast<short>(c.y + 130), c.w, c.h);
    };
    const auto path = [&c](WSCvdrawingArea& a) {
      a.setLineWidth(static_cast<unsigned char>(c.width));
      for (short dx : {0, 180}) {
        // dx × 13 / 18 turns the 180 across into the 130 down that the frame uses: 180 × 13 / 18 =
        // 130. For dx = 0 it gives 0.
        const long x0 = c.x + dx, y0 = c.y + dx * 13 / 18;
        const WSCpoint corners[4] = {
            {x0, y0}, {x0 + c.w, y0}, {x0 + c.w, y0 + c.h}, {x0, y0 + c.h}};
        a.drawPoly(corners, 4);
        // Set after the first polygon, as the frame sets it after its first frame, so only the
        // second of each pair is cut.
        a.setRegion(200, 150, 100, 100);
      }
    };
    // At 1.5 an odd coordinate lands half way into a device pixel (11 × 1.5 = 16.5); 2 and 3 are
    // whole ratios.
    for (double ratio : {1.5, 2.0, 3.0}) {
      g_draw = frame;
      const tk::seam::ShownImage framed = tk::seam::composeAtRatio(&area_, ratio);
      g_draw = path;
      const tk::seam::ShownImage stroked = tk::seam::composeAtRatio(&area_, ratio);
      ASSERT_NE(std::count(framed.rgb.begin(), framed.rgb.end(), kWhite),
                framed.width * framed.height);
      // The two pictures must be equal, pixel for pixel.
      EXPECT_TRUE(framed.rgb == stroked.rgb) << "width " << c.width << " at " << c.x << "," << c.y
                                             << " " << c.w << "x" << c.h << ", ratio " << ratio;
    }
  }
}

// At a device pixel ratio a thin outline of an ellipse is stroked the first
// time its shape, colour and place within a device pixel come up, and later
// copied from the device pixels that stroke painted. The same outline at
// several places, each first met in a colour of its own (stroked), then all
// in red (copied where met before): each has the pixels of its stroke, at
// places within a device pixel of their own (at 1.5), cut by the picture's
// edges and by the region, and the figures after the copies land where they
// belong.
TEST_F(PainterPictureTest, AtADevicePixelRatioAThinOutlineDrawnAgainHasThePixelsOfItsStroke) {
  struct Place {
    short x, y;
    unsigned long colour;
  };
  const std::vector<Place> places = {
      {21, 21, 0x00a000},    // an odd corner
      {20, 90, 0x0000ff},    // even
      {22, 160, 0xff00ff},   // even, moved by whole device pixels from the one before
      {-40, 280, 0x00c0c0},  // across the left and bottom edges
      {230, 100, 0x808000},  // inside the region set before it
  };
  // The region as x0, y0, x1, y1, so the outline drawn inside it is set to 40 × 30 from 250,110.
  const support::AreaBox region{250, 110, 290, 140};
  // Sizes no other test draws, new for each ratio: a colour's first outline
  // is stroked.
  int size = 0;
  const auto outlines = [&](bool red) {
    return [&, red](WSCvdrawingArea& a) {
      // Sizes grow by 10 with each ratio: 111 × 27 at 1.5, 121 × 37 at 2 and 131 × 47 at 3.
      const auto w = static_cast<unsigned short>(101 + size);
      const auto h = static_cast<unsigned short>(17 + size);
      for (const Place& p : places) {
        char colour[8];
        // Formats the colour as #rrggbb, so 0xff0000 becomes #ff0000; the 8 bytes hold seven
        // characters and the terminator.
        std::snprintf(colour, sizeof colour, "#%06lx", red ? kRed : p.colour);
        a.setForeColor(colour);
        // Before the last place, a black line and text come after the first four outlines, then
        // the region, so the last outline is cut by it.
        if (&p == &places.back()) {
          a.setForeColor("#000000");
          a.drawLine(200, 250, 399, 250);
          a.drawString(250, 10, 140, 30, 2, 0, "ABC");
          a.setForeColor(colour);
          a.setRegion(static_cast<short>(region.x0), static_cast<short>(region.y0),
                      static_cast<unsigned short>(region.x1 - region.x0),
                      static_cast<unsigned short>(region.y1 - region.y0));
        }
        // A full turn, so each outline is a whole ellipse at its place.
        a.drawArc(p.x, p.y, w, h, 0, 23040);
      }
    };
  };
  for (double ratio : {1.5, 2.0, 3.0}) {
    size += 10;
    g_draw = outlines(false);
    const tk::seam::ShownImage stroked = tk::seam::composeAtRatio(&area_, ratio);
    g_draw = outlines(true);
    // The first red pass strokes, since red has not been met at these places; only the second red
    // pass is compared.
    tk::seam::composeAtRatio(&area_, ratio);  // red met for the first time at each place
    const tk::seam::ShownImage copied = tk::seam::composeAtRatio(&area_, ratio);
    ASSERT_EQ(copied.width, stroked.width);
    // The place whose outline may reach a device pixel, or -1.
    const auto placeOf = [&](int x, int y) {
      const double vx = x / ratio, vy = y / ratio;
      for (size_t i = 0; i < places.size(); ++i) {
        const Place& p = places[i];
        if (vx >= p.x - 6 && vx < p.x + 101 + size + 7 && vy >= p.y - 6 && vy < p.y + 17 + size + 7)
          return static_cast<int>(i);
      }
      return -1;
    };
    long apart = 0, red = 0, outsideRegion = 0;
    for (int y = 0; y < stroked.height; ++y) {
      for (int x = 0; x < stroked.width; ++x) {
        const int i = placeOf(x, y);
        if (i < 0) {
          apart += copied.at(x, y) != stroked.at(x, y);
          continue;
        }
        // The copy must be red exactly where the stroke painted the place's own colour.
        apart += (stroked.at(x, y) == places[static_cast<size_t>(i)].colour) !=
                 (copied.at(x, y) == kRed);
        apart +=
            stroked.at(x, y) != kWhite && stroked.at(x, y) != places[static_cast<size_t>(i)].colour;
        apart += copied.at(x, y) != kWhite && copied.at(x, y) != kRed;
        red += copied.at(x, y) == kRed;
        const double vx = x / ratio, vy = y / ratio;
        // Red from the last outline that falls outside the region counts against the clip.
        outsideRegion += i == 4 && copied.at(x, y) == kRed &&
                         !(vx >= region.x0 && vx < region.x1 && vy >= region.y0 && vy < region.y1);
      }
    }
    EXPECT_EQ(apart, 0) << ratio;
    EXPECT_GT(red, 0) << ratio;
    EXPECT_EQ(outsideRegion, 0) << ratio;
  }
}

// Text is drawn with the screen's pixels in the same font at the same place:
// its ink spans ratio times its ink at ratio 1, and at ratio 2 most of its
// edges are finer than a pixel of the area (an enlarged picture has every
// edge block one pixel enlarged).
TEST_F(PainterPictureTest, AtADevicePixelRatioTextIsDrawnWithTheScreensPixels) {
  g_draw = [](WSCvdrawingArea& a) {
    a.drawString(10, 10, 380, 40, 2, 0, "山田 太郎 ヤマダ タロウ 1234567");
    a.drawString(10, 60, 380, 60, 7, 5, "田中 ＷＷ");
  };
  // Unlike ink, this box leaves out its right and bottom, so its edges scale straight by the
  // ratio.
  const auto inkOf = [](const tk::seam::ShownImage& image) {
    Box b;
    for (long y = 0; y < image.height; ++y) {
      for (long x = 0; x < image.width; ++x) {
        if (image.at(static_cast<int>(x), static_cast<int>(y)) == kWhite) continue;
        b.left = std::min(b.left, x);
        b.right = std::max(b.right, x + 1);  // right and bottom excluded here
        b.top = std::min(b.top, y);
        b.bottom = std::max(b.bottom, y + 1);
      }
    }
    return b;
  };
  const tk::seam::ShownImage one = tk::seam::composeAtRatio(&area_, 1);
  const Box at1 = inkOf(one);
  ASSERT_FALSE(at1.empty());
  // At ratio 1 the measure reads 100 for the text. At ratio 2 the same text must read under 70.
  EXPECT_EQ(support::enlargedEdgeBlocks(one, 1, {0, 0, 400, 300}), 100);
  for (double ratio : {1.5, 2.0}) {
    const tk::seam::ShownImage picture = tk::seam::composeAtRatio(&area_, ratio);
    EXPECT_EQ(picture.width, static_cast<int>(400 * ratio)) << ratio;
    const Box b = inkOf(picture);
    // Each side must lie within ratio device pixels of its ratio-1 place scaled up. For example, a
    // left edge at 10 should be near 15 at ratio 1.5.
    EXPECT_NEAR(static_cast<double>(b.left), at1.left * ratio, ratio) << ratio;
    EXPECT_NEAR(static_cast<double>(b.top), at1.top * ratio, ratio) << ratio;
    EXPECT_NEAR(static_cast<double>(b.right), at1.right * ratio, ratio) << ratio;
    EXPECT_NEAR(static_cast<double>(b.bottom), at1.bottom * ratio, ratio) << ratio;
  }
  const tk::seam::ShownImage two = tk::seam::composeAtRatio(&area_, 2);
  EXPECT_LT(support::enlargedEdgeBlocks(two, 2, {0, 0, 400, 300}), 70);
}

TEST_F(PainterPictureTest, SavesThePictureAsPng) {
  paint([](WSCvdrawingArea& a) { a.drawFillRect(0, 0, 5, 5); });
  // Written into the test's temporary directory and removed after the check.
  const std::string path = testing::TempDir() + "tessimo_area.png";
  ASSERT_TRUE(area_.savePicture(path.c_str()));
  std::FILE* f = std::fopen(path.c_str(), "rb");
  ASSERT_NE(f, nullptr);
  char magic[4] = {};
  EXPECT_EQ(std::fread(magic, 1, 4, f), 4u);
  std::fclose(f);
  // A PNG file starts with one byte and then the letters PNG, so bytes 1 to 3 are compared.
  EXPECT_EQ(std::string(magic + 1, 3), "PNG");
  std::remove(path.c_str());
  // Where the file cannot be written, savePicture answers false.
  EXPECT_FALSE(area_.savePicture("/nonexistent/dir/x.png"));
}

}  // namespace
