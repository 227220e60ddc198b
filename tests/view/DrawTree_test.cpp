// The whole drawing: the fixed order of its steps, the steps the display
// flags leave out, the states the picture must survive, and whole pictures of
// a report and an export probed at pixels the layout fixes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/TessimoMain.h"
#include "support/DevicePixels.h"
#include "support/StepRecorder.h"
#include "support/TreeShapes.h"
#include "support/ViewFixture.h"
#include "toolkit/WSCvdrawingArea.h"
#include "toolkit/WStestSeam.h"
#include "view/DrawTree.h"
#include "view/ViewAction.h"
#include "view/ViewWidgets.h"

namespace {

// Index of the first line that starts with `prefix`, or -1.
long FirstLine(const std::vector<std::string>& lines, const std::string& prefix) {
  for (size_t i = 0; i < lines.size(); ++i)
    if (lines[i].compare(0, prefix.size(), prefix) == 0) return static_cast<long>(i);
  return -1;
}

class DrawTreeTest : public testing::Test {
 protected:
  void SetUp() override { support::standardViewState(); }
  void TearDown() override {
    support::standardViewState();
    tree.Format();
  }
};

TEST_F(DrawTreeTest, StepsInTheirFixedOrder) {
  support::buildShapedTree(support::binaryShape(7));
  active_invisible = true;  // no box lines at width 2
  const std::vector<std::string> lines = support::recordStep(DrawTree).lines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), "fillRect 0 0 1448 1024 fore=#ffffff back=#ffffff width=1 hatch=0");

  // Joining lines are drawn at width 2, before every box; the margin
  // frame follows the boxes, then the title band (its period block first),
  // the calendar band (its labels last), the page label and the GPV block.
  const long lastJoin = [&] {
    long last = -1;
    for (size_t i = 0; i < lines.size(); ++i)
      if (lines[i].rfind("line ", 0) == 0 && lines[i].find("width=2") != std::string::npos)
        last = static_cast<long>(i);
    return last;
  }();
  const long firstBox = FirstLine(lines, "arc ");
  const long margin = FirstLine(lines, "fillRect 0 0 1448 10 ");
  const long title = FirstLine(lines, "fillString 36 28 100 35 ");
  const long calender = FirstLine(lines, "fillString 492 984 40 18 ");
  const long gpv = FirstLine(lines, "string 45 984 ");
  const std::vector<long> order = {lastJoin, firstBox, margin, title, calender, gpv};
  for (long at : order)
    EXPECT_GE(at, 0);
  EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
  EXPECT_LT(margin, FirstLine(lines, "fillRect 1438 0 10 1024 "));
  EXPECT_LT(FirstLine(lines, "fillRect 1438 0 10 1024 "), title);
  EXPECT_EQ(lines.back().rfind("string ", 0), 0u);
}

TEST_F(DrawTreeTest, FlagsLeaveOutTheCalendarAndTheGpvBlock) {
  support::buildShapedTree(support::fanShape(4));
  const struct {
    bool calenderHidden, gpvHidden;
  } cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.calenderHidden << c.gpvHidden);
    bp_cal_invisible = c.calenderHidden;
    gpv_invisible = c.gpvHidden;
    calender_bp = WSCstring();
    const std::vector<std::string> lines = support::recordStep(DrawTree).lines();
    EXPECT_EQ(FirstLine(lines, "fillString 492 953 ") < 0, c.calenderHidden);
    EXPECT_EQ(FirstLine(lines, "string 45 984 ") < 0, c.gpvHidden);
    // The calendar texts are rebuilt whether or not the band is drawn.
    EXPECT_EQ(calender_bp.utf8(), "BP06");
  }
}

// Outside an expose run nothing is drawn, but the page table and the
// calendar texts are brought up to date.
TEST_F(DrawTreeTest, OutsideARepaintOnlyTheStateFollows) {
  support::buildShapedTree(support::fanShape(1));
  title_page_max = 7;
  calender_bp = WSCstring();
  view_area = support::stepArea();
  DrawTree();
  view_area = nullptr;
  EXPECT_EQ(title_page_max, 1);
  EXPECT_TRUE(page_tbl[0][0]);
  EXPECT_EQ(calender_bp.utf8(), "BP06");
  // One record: a box, no joining line.
  active_invisible = true;
  const support::DrawRecorder rec = support::recordStep(DrawTree);
  EXPECT_TRUE(support::linesWith(rec.filtered("line"), "width=2").empty());
  EXPECT_FALSE(support::linesWith(rec.filtered("arc"), "#4d4d4d").empty());
}

// States the picture must survive: each is drawn as a view command draws it,
// and then once more, which must give the same calls, keep the fixed bands in place and every text
// valid.
TEST_F(DrawTreeTest, BadStatesDrawTheirBands) {
  const struct {
    const char* what;
    support::TreeShape shape;
    void (*state)();
  } cases[] = {
      {"empty tree", {}, [] {}},
      {"one associate", support::fanShape(1), [] {}},
      {"100 in one row", support::fanShape(100), [] {}},
      {"100-deep chain", support::chainShape(100), [] {}},
      {"every flag on", support::binaryShape(30),
       [] {
         huge_font = huge_num = huge_ppv = ones_own_child = true;
         cno_invisible = enrlvl_invisible = qv_invisible = active_invisible = true;
         gpv_invisible = bp_cal_invisible = true;
         info_switch_flag = 1;
         title_caution_flag = true;
       }},
      {"period 1", support::binaryShape(30), [] { bp_switch_flag = 1; }},
      {"period 2", support::binaryShape(30), [] { bp_switch_flag = 2; }},
      {"period 3", support::binaryShape(30), [] { bp_switch_flag = 3; }},
      {"period 4", support::binaryShape(30), [] { bp_switch_flag = 4; }},
      {"invalid period", support::binaryShape(30),
       [] {
         for (WSCstring* t : {&title_bp, &title_zenbp, &title_z2bp, &title_z3bp, &title_z4bp})
           *t = "BP2015-9x-1";
       }},
      {"far zoomed in", support::binaryShape(100),
       [] {
         view_scope = {0, 6, 0, 8};
       }},
      {"far zoomed out", support::binaryShape(100),
       [] {
         view_scope = {0, 2000000000, 0, 2100000000};
       }},
      {"far scrolled", support::chainShape(100),
       [] {
         offsetx = -3000000000LL;
         offsety = 5000000000LL;
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    support::standardViewState();
    if (c.shape.empty()) {
      tree.Format();
    } else {
      support::buildShapedTree(c.shape);
    }
    c.state();
    // As a view command runs it: once outside a repaint, then inside.
    view_area = support::stepArea();
    DrawTree();
    view_area = nullptr;
    const std::vector<std::string> first = support::recordStep(DrawTree).lines();
    const std::vector<std::string> second = support::recordStep(DrawTree).lines();
    EXPECT_EQ(first, second);
    EXPECT_GE(FirstLine(first, "fillString 36 28 100 35 font=7 align=4 "), 0);
    EXPECT_GE(FirstLine(first, "fillRect 0 1014 1448 10 "), 0);
    EXPECT_EQ(FirstLine(first, "fillString 492 953 ") >= 0, !bp_cal_invisible);
    EXPECT_GE(title_page_max, 0);
    for (const std::string& l : first)
      EXPECT_TRUE(WSCstring(l.c_str()).isExist("\xef\xbf\xbd") < 0) << l;
  }
}

// The picture of a loaded file on a real drawing area of 1448 × 1024, with
// the view's page buttons and toggles in place. The area is the test's own,
// its repaint bound to DrawTree.
class PictureTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    support::viewWidgets();
    static WSCvdrawingArea* area = [] {
      auto* a = new WSCvdrawingArea(nullptr, "view_area");
      a->initialize();
      a->setProperty("width", 1448L);
      a->setProperty("height", 1024L);
      a->addProcedureV(
          "repaint", "DrawTree", [](WSCbase*) { DrawTree(); }, WSEV_EXPOSE);
      return a;
    }();
    area_ = area;
  }
  void SetUp() override { previous_ = view_area; }
  void TearDown() override {
    view_area = previous_;
    support::standardViewState();
    tree.Format();
  }

  // Reads a fixture the way a file open does, under the standard preset, and
  // paints it as a view command does: once outside a repaint, then the
  // repaint. The picture is kept as a PNG outside the sources, to look at.
  static void Show(const char* fixture) {
    ASSERT_TRUE(support::loadFixtureTree(fixture));
    Paint(fixture);
  }
  static void Paint(const std::string& name) {
    ASSERT_GT(tree.OutDataNum(), 0);
    view_area = area_;
    DrawTree();
    area_->redraw();
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / "tessimo-view-pictures";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(area_->savePicture((dir / (name + ".png")).string().c_str()));
  }

  struct Probe {
    long x, y;
    unsigned long rgb;
    const char* what;
  };
  static void ExpectPixels(const std::vector<Probe>& probes) {
    for (const Probe& p : probes)
      EXPECT_EQ(area_->pixelAt(p.x, p.y), p.rgb) << p.what << " at " << p.x << "," << p.y
                                                 << std::hex << ": 0x" << area_->pixelAt(p.x, p.y);
  }
  // Pixels that lie where they lie in every picture of a narrow tree of two
  // rows under the standard preset (centred: offsetx 634).
  static std::vector<Probe> FixedProbes() {
    return {
        {48, 75, 0x000000, "period block frame, left"},
        {124, 40, 0x000000, "period block frame, right"},
        {325, 38, 0xffe900, "band of the 1 to 99 capsule"},
        {485, 38, 0x00ac00, "band of the 100 or more capsule"},
        {671, 42, 0xbf5b00, "band of the exception capsule"},
        {671, 38, 0xffffff, "white cut of the exception capsule"},
        {976, 31, 0x00bfff, "inner member hexagon"},
        {599, 972, 0xfccab6, "calendar day 2, first row"},
        {810, 972, 0xbcb9db, "calendar day 9, first row"},
        {1232, 1001, 0xcee7ca, "calendar day 23, second row"},
        {541, 1001, 0xffffff, "calendar day 0, second row"},
        {538, 960, 0x000000, "frame of calendar day 0"},
        {5, 5, 0xffffff, "margin"},
        {694, 128, 0x4d4d4d, "left side of the root's capsule"},
        {695, 128, 0x00ac00, "activity outline of the root"},
        {714, 158, 0x000000, "line from the first child up to the root"},
    };
  }

  static inline WSCvdrawingArea* area_ = nullptr;
  WSCvdrawingArea* previous_ = nullptr;
};

// A report of BP2015-07 with the data of 27 June: day 21 of the period is
// marked in the title band and in the calendar.
TEST_F(PictureTest, Report) {
  Show("html_lower.htm");
  std::vector<Probe> probes = FixedProbes();
  probes.insert(probes.end(), {
                                  {370, 85, 0x00cc00, "outer green frame of the day marker"},
                                  {371, 85, 0x00ff00, "inner green frame of the day marker"},
                                  {1172, 960, 0x00cc00, "outer green frame of day 21"},
                                  {1173, 960, 0x00ff00, "inner green frame of day 21"},
                              });
  ExpectPixels(probes);
}

// An export of BP2015-06 whose data day lies after the period: no marker.
TEST_F(PictureTest, Export) {
  Show("qeld_normal.QELD");
  ExpectPixels(FixedProbes());
  for (long x = 220; x < 600; ++x)
    ASSERT_NE(area_->pixelAt(x, 85), 0x00cc00u) << x;
}

// A row of 99 under the root spreads over five pages: the bands right of the
// GPV block stay where they are. (The block's 99 lines rise from the bottom
// past the top of the picture, over the left of the title band.)
TEST_F(PictureTest, HundredInOneRow) {
  support::buildShapedTree(support::fanShape(100));
  support::standardViewState();
  ChangeScale(100);
  Paint("hundred-in-one-row");
  const std::vector<Probe> all = FixedProbes();
  ExpectPixels(std::vector<Probe>(all.begin() + 4, all.begin() + 13));
}

// On a screen of device pixel ratio 2: the picture holds 2 × 2 device pixels
// for each pixel of the view, every probe of the picture at ratio 1 lies
// where it lies there, and the texts are drawn with the finer pixels (an
// enlarged picture has every edge block one pixel enlarged). At ratio 1 the
// picture is the one every other test probes.
TEST_F(PictureTest, ReportAtDevicePixelRatioTwo) {
  Show("html_lower.htm");
  std::vector<unsigned long> shown;
  for (long y = 0; y < 1024; ++y) {
    for (long x = 0; x < 1448; ++x)
      shown.push_back(area_->pixelAt(x, y));
  }
  const tk::seam::ShownImage one = tk::seam::composeAtRatio(area_, 1);
  ASSERT_EQ(one.width, 1448);
  ASSERT_EQ(one.height, 1024);
  EXPECT_TRUE(std::equal(shown.begin(), shown.end(), one.rgb.begin()));

  const tk::seam::ShownImage two = tk::seam::composeAtRatio(area_, 2);
  ASSERT_EQ(two.width, 2896);
  ASSERT_EQ(two.height, 2048);
  // The line up to the root is a slope, which steps on the finer pixels: it
  // is black within a pixel of its probe.
  std::vector<Probe> probes = FixedProbes();
  const auto onSlope = std::find_if(probes.begin(), probes.end(), [](const Probe& p) {
    return std::string(p.what) == "line from the first child up to the root";
  });
  ASSERT_NE(onSlope, probes.end());
  const Probe slope = *onSlope;
  probes.erase(onSlope);
  ExpectPixels(probes);
  int black = 0;
  for (long dy = -1; dy <= 1; ++dy) {
    for (long dx = -1; dx <= 1; ++dx)
      black += area_->pixelAt(slope.x + dx, slope.y + dy) == slope.rgb;
  }
  EXPECT_GT(black, 0) << slope.what;
  const support::AreaBox all{0, 0, 1448, 1024};
  EXPECT_EQ(support::enlargedEdgeBlocks(one, 1, all), 100);
  EXPECT_LT(support::enlargedEdgeBlocks(two, 2, all), 70);
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / "tessimo-view-pictures";
  EXPECT_TRUE(area_->savePicture((dir / "html_lower.htm-ratio2.png").string().c_str()));
}

// What the area shows on its screen is the picture composed at the screen's
// device pixel ratio, one of its pixels on each pixel of the screen. The
// suite runs at ratio 1; tests/CMakeLists.txt runs this test again on
// screens of ratio 1.5 and 2 (QT_SCALE_FACTOR).
TEST_F(PictureTest, TheAreaShowsThePictureComposedAtItsScreensRatio) {
  ASSERT_TRUE(support::loadFixtureTree("html_lower.htm"));
  view_area = area_;
  DrawTree();
  area_->redraw();
  const tk::seam::ShownImage shown = tk::seam::grabShown(area_);
  ASSERT_GE(shown.width, 1448);
  const double ratio = shown.width / 1448.0;
  const tk::seam::ShownImage composed = tk::seam::composeAtRatio(area_, ratio);
  ASSERT_EQ(shown.width, composed.width) << ratio;
  ASSERT_EQ(shown.height, composed.height) << ratio;
  EXPECT_TRUE(shown.rgb == composed.rgb) << ratio;
}

}  // namespace
