// The main window as the program builds it, and the view commands on the
// real widgets: offscreen, with the dialogs answered by the test.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/Handlers.h"
#include "app/TessimoMain.h"
#include "app/TessimoWin.h"
#include "support/ProgramWindow.h"
#include "support/ReportFiles.h"
#include "toolkit/WSCmainWindow.h"
#include "toolkit/WSCvarrow.h"
#include "toolkit/WSCvbtn.h"
#include "toolkit/WSCvdrawingArea.h"
#include "toolkit/WSCvradio.h"
#include "toolkit/WSCworkingDialog.h"
#include "toolkit/WSGFloadFontData.h"
#include "toolkit/WStestSeam.h"
#include "tree/TreeData.h"
#include "view/ViewState.h"

namespace {

// Starts each test from the program as it comes up, with its window built offscreen.
class MainWindowTest : public testing::Test {
 protected:
  void SetUp() override { support::freshProgram(); }
};

// Reads the whole file as raw bytes; a file that cannot be opened gives an empty string.
std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string text(const WSCbase* w, const char* property) {
  return w->getProperty(property).toText();
}

// The page buttons follow a pattern. PageSelectBtn_i_jj shows (i-1)*10+jj and has the code
// i*1000+jj*10. For example, 2_03 shows 13 and has the code 2030.
TEST_F(MainWindowTest, WidgetsCarryTheirGeometryLabelsAndCodes) {
  const struct {
    WSCbase* widget;
    const char* parent;
    long x, y, width;
    const char* label;
    long code;  // -1: not set
  } cases[] = {
      {htm_open_btn, "file_form", 5, 5, 80, "htmを開く", -1},
      {scale_all_btn, "view_form", 73, 5, 50, "全 体", -1},
      {scale_std_btn, "view_form", 5, 84, 80, "(  標準  )", 100},
      {scale_huge_btn, "view_form", 5, 124, 110, "(    特大    )", 50},
      {page_up_arr, "tessimo_win", 199, 0, 542, nullptr, 810},
      {top_up_arr, "etc_form", 25, 13, 15, nullptr, 710},
      {enrlvl_vtog, "toggle_form", 36, 14, 50, "ﾊﾟｯｸ", 912},
      {font2_vtog, "change_form", 22, 14, 48, "番号", 905},
      {cno_vtog, "toggle_form", 100, 9, 48, "番号", 910},
      {PageSelectBtn_1_01, "page_form", 0, 0, 19, "1", 1010},
      {PageSelectBtn_2_03, "page_form", 38, 18, 19, "13", 2030},
      {PageSelectBtn_3_10, "page_form", 171, 36, 19, "30", 3100},
      {konBp_vrad, "bp_form", 7, 80, 46, "今BP", -1},
      {view_area, "tree_prfo", 0, 0, 1448, nullptr, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.widget->getInstanceName());
    EXPECT_STREQ(c.widget->getParent()->getInstanceName(), c.parent);
    EXPECT_EQ(c.widget->getProperty("x").toLong(), c.x);
    EXPECT_EQ(c.widget->getProperty("y").toLong(), c.y);
    EXPECT_EQ(c.widget->getProperty("width").toLong(), c.width);
    if (c.label) {
      EXPECT_EQ(text(c.widget, "labelString"), c.label);
    }
    // A code of -1 requires userValue to be unset, not merely different.
    EXPECT_EQ(c.widget->getProperty("userValue").isSet(), c.code != -1);
    if (c.code != -1) {
      EXPECT_EQ(c.widget->getProperty("userValue").toLong(), c.code);
    }
  }
}

TEST_F(MainWindowTest, OnlyTheMainWindowInitializesAndOnlyTheAreaExposes) {
  EXPECT_TRUE(tessimo_win->hasProcedure(WSEV_INITIALIZE));
  EXPECT_TRUE(view_area->hasProcedure(WSEV_EXPOSE));
  EXPECT_FALSE(view_area->hasProcedure(WSEV_INITIALIZE));
  EXPECT_TRUE(page_up_arr->hasProcedure(WSEV_ACTIVATE));
  EXPECT_TRUE(eDate_vtog->hasProcedure(WSEV_VALUE_CH));
  EXPECT_FALSE(eDate_vtog->hasProcedure(WSEV_ACTIVATE));
}

// Follows the "tab" chain from htm_open_btn and checks that each next control's "backtab" names
// the one before it. The chain must come back to the start after exactly 72 controls.
TEST_F(MainWindowTest, TabCycleVisitsEveryControlOnceAndShiftTabRunsItBack) {
  std::string name = "htm_open_btn";
  int steps = 0;
  // A depth-first search of the widget tree from tessimo_win by instance name; returns nullptr
  // when no widget has that name.
  auto find = [](const std::string& n) -> WSCbase* {
    std::vector<WSCbase*> open = {tessimo_win};
    while (!open.empty()) {
      WSCbase* w = open.back();
      open.pop_back();
      if (n == w->getInstanceName()) return w;
      for (WSCbase* child : w->getChildren())
        open.push_back(child);
    }
    return nullptr;
  };
  do {
    WSCbase* w = find(name);
    ASSERT_NE(w, nullptr) << name;
    const std::string next = text(w, "tab");
    EXPECT_EQ(text(find(next), "backtab"), name);
    name = next;
    ++steps;
  } while (name != "htm_open_btn" && steps < 100);
  EXPECT_EQ(steps, 72);
}

TEST_F(MainWindowTest, StartsInTheStateOfAFreshProgram) {
  EXPECT_EQ(text(tessimo_win, "titleString").rfind("Tessimo", 0), 0u);
  EXPECT_EQ(title_vl.utf8(), text(tessimo_win, "titleString"));
  EXPECT_FALSE(tessimo_work->getVisible());
  EXPECT_FALSE(tessimo_work->getSensitive());
  EXPECT_EQ(konBp_vrad->getStatus(), 1);
  EXPECT_EQ(konBp_vrad->getGroupValue(), 0);
  EXPECT_EQ(eDate_vtog->getStatus(), 0);
  // The drawing origin starts at (45, 75), and the pixmap is 1448 by 1024, the same width as
  // view_area.
  EXPECT_EQ(offsetx, 45);
  EXPECT_EQ(offsety, 75);
  EXPECT_EQ(pix_width, 1448);
  EXPECT_EQ(pix_height, 1024);
  EXPECT_EQ(text(PageSelectBtn_1_01, "emboss"), "0");
  // page_btn_num is indexed [jj-1][i-1] against the button names: [9][2] is PageSelectBtn_3_10,
  // which shows 30.
  EXPECT_EQ(page_btn_num[0][0], 1);
  EXPECT_EQ(page_btn_num[9][0], 10);
  EXPECT_EQ(page_btn_num[0][1], 11);
  EXPECT_EQ(page_btn_num[9][2], 30);
  // The fonts are loaded before the window is built.
  EXPECT_EQ(WSGFfontFaceOf(1).pixelHeight, 15);
}

TEST_F(MainWindowTest, OnlyTheMainWindowComesUpAtStartUp) {
  // The progress dialog is made hidden: it must not flash up, empty, before
  // the main window.
  EXPECT_EQ(support::windowsShownAtStartUp(), std::vector<std::string>{"tessimo_win"});
}

// With no file loaded, scale, page, toggle and scroll commands leave the picture alone. A period
// radio still records its choice in bp_switch_flag, here 2 for bpZ2.
TEST_F(MainWindowTest, BeforeAFileEveryCommandLeavesThePictureButRadiosFollow) {
  const auto before = support::pictureHash();
  for (WSCbase* control : {static_cast<WSCbase*>(scale_std_btn), static_cast<WSCbase*>(page_up_arr),
                           static_cast<WSCbase*>(PageSelectBtn_1_02),
                           static_cast<WSCbase*>(font_vtog), static_cast<WSCbase*>(scale_up_btn)})
    support::press(control);
  EXPECT_EQ(support::pictureHash(), before);
  EXPECT_EQ(offsetx, 45);
  support::press(bpZ2_vrad);
  EXPECT_EQ(bp_switch_flag, 2);
  EXPECT_EQ(support::pictureHash(), before);
}

// The window's fixed layout holds whatever font the desktop sets: every
// label shows in the program's own fonts, never in the desktop's.
TEST_F(MainWindowTest, TheWindowLooksTheSameAtAnyDesktopFont) {
  // The baseline image is taken at the default desktop font; every case below must match it pixel
  // for pixel.
  const tk::seam::ShownImage before = tk::seam::grabShown(tessimo_win);
  ASSERT_GT(before.width, 0);
  const struct {
    const char* desktop;  // as a platform theme's settings store it
    const char* widgetClass;
  } cases[] = {
      {"Sans Serif,9,-1,5,400,0,0,0,0,0,0,0,0,0,0,1", ""},
      {"Sans Serif,11,-1,5,400,0,0,0,0,0,0,0,0,0,0,1", ""},
      {"Sans Serif,14,-1,5,400,0,0,0,0,0,0,0,0,0,0,1", ""},
      {"DejaVu Serif,12,-1,5,700,1,0,0,0,0,0,0,0,0,0,1", ""},
      // Fonts a theme sets for Qt's widgets of one class.
      {"Sans Serif,14,-1,5,400,0,0,0,0,0,0,0,0,0,0,1", "QPushButton"},
      {"DejaVu Sans Mono,13,-1,5,400,0,0,0,0,0,0,0,0,0,0,1", "QCheckBox"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.desktop) + " " + c.widgetClass);
    tk::seam::setDesktopFont(c.desktop, c.widgetClass);
    const tk::seam::ShownImage shown = tk::seam::grabShown(tessimo_win);
    // The desktop font is reset before the asserts, so a failing case does not carry its font into
    // later cases or tests.
    tk::seam::setDesktopFont("");
    ASSERT_EQ(shown.width, before.width);
    ASSERT_EQ(shown.height, before.height);
    long changed = 0;
    // Counts the bytes of the grabbed image that differ from the baseline; any nonzero count
    // fails.
    for (std::size_t i = 0; i < shown.rgb.size(); ++i)
      changed += shown.rgb[i] != before.rgb[i];
    EXPECT_EQ(changed, 0);
  }
}

// A report wide enough for several pages, loaded before each command.
class ViewCommandTest : public MainWindowTest {
 protected:
  // Each view test starts with a 100-row report loaded, enough for several pages.
  void SetUp() override {
    MainWindowTest::SetUp();
    support::openThrough(htm_open_btn,
                         support::writeScratchFile("wide.htm", support::lowerReport(100)));
    ASSERT_EQ(tree.OutDataNum(), 100);
  }
};

TEST_F(ViewCommandTest, EveryScalePageScrollTogglePeriodCommandChangesThePicture) {
  // Each press must change the picture relative to the press just before it, so the order matters.
  // For instance, scale_std_btn comes back after scale_all_btn, and konBp_vrad comes last, after
  // bpZ4_vrad.
  WSCbase* const sequence[] = {
      scale_std_btn,      scale_small_btn, scale_mid_btn,   scale_flat_btn,     scale_big_btn,
      scale_huge_btn,     scale_min_btn,   scale_all_btn,   scale_std_btn,      PageSelectBtn_1_02,
      PageSelectBtn_1_01, bottom_up_btn,   bottom_down_btn, right_to_l_btn,     right_to_r_btn,
      scale_up_btn,       scale_down_btn,  top_up_arr,      top_down_arr,       left_to_l_arr,
      left_to_r_arr,      page_up_arr,     page_down_arr,   page_left_arr,      page_right_arr,
      font_vtog,          font2_vtog,      font3_vtog,      ones_own_child_btn, cno_vtog,
      enrlvl_vtog,        eDate_vtog,      qv_vtog,         active_vtog,        gpv_vtog,
      bpCal_vtog,         bpZ1_vrad,       bpZ2_vrad,       bpZ3_vrad,          bpZ4_vrad,
      konBp_vrad,
  };
  for (WSCbase* control : sequence) {
    SCOPED_TRACE(control->getInstanceName());
    const auto before = support::pictureHash();
    support::press(control);
    EXPECT_NE(support::pictureHash(), before);
  }
}

// setStatus(1, 1) re-selects the radio that is already on. bp_switch_flag stays 0 and the picture
// is unchanged.
TEST_F(ViewCommandTest, SelectingTheSelectedPeriodDoesNotRedraw) {
  const auto before = support::pictureHash();
  konBp_vrad->setStatus(1, 1);
  EXPECT_EQ(bp_switch_flag, 0);
  EXPECT_EQ(support::pictureHash(), before);
}

TEST_F(ViewCommandTest, PrintingWritesOnePageShowingTheTree) {
  const std::string pdf = support::scratchDir() + "/tree.pdf";
  tk::seam::setPrintToPdf(pdf);
  support::press(prn_out_btn);
  const std::string page = slurp(pdf);
  ASSERT_EQ(page.rfind("%PDF", 0), 0u);
  std::size_t pages = 0;
  // "/Type /Page" also matches the start of "/Type /Pages"; comparing 12 characters skips those
  // page-tree entries, so only single pages are counted.
  for (std::size_t at = page.find("/Type /Page"); at != std::string::npos;
       at = page.find("/Type /Page", at + 1))
    if (page.compare(at, 12, "/Type /Pages") != 0) ++pages;
  EXPECT_EQ(pages, 1u);
  // The tree's boxes make the page far larger than an empty one.
  tree.Format();
  const std::string empty = support::scratchDir() + "/empty.pdf";
  tk::seam::setPrintToPdf(empty);
  support::press(prn_out_btn);
  EXPECT_GT(page.size(), 2 * slurp(empty).size());
}

// The version dialog is 400 by 300 with no cancel button, and its text starts with title_vl and
// title_cm on their own lines. A later open failure still shows under the same "Information" title
// but at a height of 130.
TEST_F(MainWindowTest, InformationDialogAndTheTitleItLeavesForLaterMessages) {
  support::press(version_btn);
  auto shown = tk::seam::takeShownMessages();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].title, "Information");
  EXPECT_EQ(shown[0].width, 400);
  EXPECT_EQ(shown[0].height, 300);
  EXPECT_EQ(shown[0].cancel, 0);
  EXPECT_EQ(shown[0].label.rfind(title_vl.utf8() + "\n" + title_cm.utf8() + "\n", 0), 0u);

  support::openThrough(htm_open_btn, support::scratchDir() + "/missing.htm");
  shown = tk::seam::takeShownMessages();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].title, "Information");
  EXPECT_EQ(shown[0].height, 130);
}

}  // namespace
