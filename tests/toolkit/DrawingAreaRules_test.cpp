/*
 * Checks the rules the drawing area keeps, using a recorder that logs each drawing call of an
 * expose run as one text line. Calls made outside an expose run reach no sink. Drawing state
 * (colours, line width, hatch, clip region) carries from call to call within a run, but each run
 * starts again from black on white, width 1, no hatch. Shift JIS text arrives as UTF-8.
 * Coordinates beyond the 16-bit range are cut, or the figure is dropped. Each test puts its
 * drawing in g_draw, and the expose procedure runs it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/DrawRecorder.h"
#include "support/ToolkitApp.h"
#include "toolkit/WSCstring.h"
#include "toolkit/WSCvdrawingArea.h"

namespace {

// What the area's expose procedure draws in the current test.
std::function<void(WSCvdrawingArea&)> g_draw;

// Registered for WSEV_EXPOSE in SetUp. It runs the current test's drawing on the area that sent
// the event, or does nothing while g_draw is empty.
void exposeProc(WSCbase* sender) {
  if (g_draw) g_draw(*static_cast<WSCvdrawingArea*>(sender));
}

class DrawingAreaRulesTest : public testing::Test {
 protected:
  void SetUp() override {
    support::toolkitApp();
    area_.initialize();
    area_.addProcedureV("ViewReDraw", "exposeProc", exposeProc, WSEV_EXPOSE);
  }
  // Clearing g_draw keeps one test's lambda from running in a later test's expose.
  void TearDown() override { g_draw = nullptr; }

  std::vector<std::string> record(std::function<void(WSCvdrawingArea&)> draw) {
    g_draw = std::move(draw);
    // The drawing is stored first because recordExpose runs one expose of area_, and the procedure
    // reads g_draw during that run.
    return support::recordExpose(area_);
  }

  WSCvdrawingArea area_{nullptr, "area"};
};

TEST_F(DrawingAreaRulesTest, NothingReachesASinkOutsideAnExposeRun) {
  area_.setForeColor("#ff0000");
  area_.drawLine(1, 1, 5, 5);
  area_.drawString(0, 0, 10, 10, 0, 0, "x");
  // Nothing set or drawn before this line shows in the log below, whose line carries the starting
  // state.
  EXPECT_FALSE(area_.inExpose());
  // The colour set outside the run does not carry into it either.
  const auto log = record([](WSCvdrawingArea& a) {
    EXPECT_TRUE(a.inExpose());
    a.drawLine(1, 2, 3, 4);
  });
  EXPECT_EQ(log,
            std::vector<std::string>{"line 1 2 3 4 fore=#000000 back=#ffffff width=1 hatch=0"});
}

TEST_F(DrawingAreaRulesTest, StateCarriesOverWithinARunAndStartsFreshInTheNext) {
  const auto draw = [](WSCvdrawingArea& a) {
    a.drawFillRect(0, 0, 4, 4);
    a.setForeColor("#0064E1");
    a.setBackColor("#FFFFFF");
    a.setLineWidth(3);
    a.setHatchPattern(1);
    a.setForeColor("red");  // not a colour of the form: the colour stays
    a.drawFillRect(1, 2, 3, 4);
    a.setRegion(10, 20, 30, 40);
    WSCstring text("a\nb");
    a.drawFillString(5, 6, 70, 80, 4, 8, text);
  };
  const std::vector<std::string> want = {
      "fillRect 0 0 4 4 fore=#000000 back=#ffffff width=1 hatch=0",
      "fillRect 1 2 3 4 fore=#0064e1 back=#ffffff width=3 hatch=1",
      "fillString 5 6 70 80 font=4 align=8 \"a\\nb\" fore=#0064e1 back=#ffffff width=3 hatch=1 "
      "clip=10,20,30,40"};
  EXPECT_EQ(record(draw), want);
  // Running the same drawing twice gives the same log. So the blue, width 3, hatch 1 and clip of
  // the first run do not reach the first fillRect of the second.
  EXPECT_EQ(record(draw), want);
}

TEST_F(DrawingAreaRulesTest, ShiftJisTextReachesTheSinkAsUtf8) {
  support::DrawRecorder rec;
  g_draw = [](WSCvdrawingArea& a) { a.drawString(0, 0, 9, 9, 0, 2, "\x83\x65", WS_EN_SJIS); };
  // exposeInto runs one expose straight into the recorder made here, so its lines can be filtered
  // by kind.
  area_.exposeInto(&rec);
  // Only the first 35 bytes are compared, which cuts the line after the closing quote; the one
  // character takes three of those bytes in UTF-8.
  EXPECT_EQ(rec.filtered("string").at(0).substr(0, 35), "string 0 0 9 9 font=0 align=2 \"テ\"");
}

// Wider coordinates never wrap around into the 16-bit range.
struct WideCase {
  // Labels the case in a failure message.
  const char* name;
  std::function<void(WSCvdrawingArea&)> draw;
  std::vector<std::string> ops;  // without the state
};

TEST_F(DrawingAreaRulesTest, WideCoordinatesAreCutNeverWrapped) {
  // A worked cut: the slope-1 line from 0,100 is cut where y reaches 32767, so x = 32767 − 100 =
  // 32667. The box from -40000 with width 40100 ends at 100; cut to -32768, its width becomes 100
  // + 32768 = 32868. Angles fold into one turn, 23104 to 64, and an extent of 30000 is held to
  // 23040.
  const std::vector<WideCase> cases = {
      {"line inside passes", [](auto& a) { a.drawLine(1L, 2L, 300L, 400L); }, {"line 1 2 300 400"}},
      {"line cut keeping its slope",
       [](auto& a) { a.drawLine(0L, 100L, 65536L, 100L + 65536L); },
       {"line 0 100 32667 32767"}},
      {"line far below is dropped", [](auto& a) { a.drawLine(0L, 70000L, 10L, 80000L); }, {}},
      {"65536 is not 0", [](auto& a) { a.drawLine(65536L, 0L, 65536L, 10L); }, {}},
      {"box cut to the range",
       [](auto& a) { a.drawFillRect(-40000L, 10L, 40100L, 20L); },
       {"fillRect -32768 10 32868 20"}},
      {"frame beyond the range is dropped", [](auto& a) { a.drawRect(40000L, 0L, 5L, 5L); }, {}},
      {"ellipse too large is dropped",
       [](auto& a) { a.drawArc(-40000L, 0L, 80000L, 50L, 0L, 11520L); },
       {}},
      {"ellipse that fits passes, angles folded",
       [](auto& a) { a.drawFillArc(5L, 6L, 7L, 8L, 23040L + 64L, 30000L, 0L); },
       {"fillArc 5 6 7 8 64 23040"}},
  };
  for (const WideCase& c : cases) {
    std::vector<std::string> ops;
    // Each logged line is kept only up to its state fields, so the cases compare the figure alone.
    for (const std::string& l : record(c.draw))
      ops.push_back(l.substr(0, l.find(" fore=")));
    EXPECT_EQ(ops, c.ops) << c.name;
  }
}

}  // namespace
