/*
 * Tests the toolkit's font table and its buttons inside a running toolkit application. It covers
 * the faces and pixel heights the table gives, how a bad table entry is reported, and that widgets
 * show the toolkit's fonts whatever the desktop sets. It also covers how toggles and radios of a
 * unique group switch and which value-change procedures run in what order. Finally, a push button
 * must run its activate procedures and shade its face by its gradation. The procedure globals
 * g_log and g_pressed are reset before each check.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/TessimoStart.h"
#include "support/ToolkitApp.h"
#include "toolkit/WSCbase.h"
#include "toolkit/WSCform.h"
#include "toolkit/WSCvarrow.h"
#include "toolkit/WSCvbtn.h"
#include "toolkit/WSCvradio.h"
#include "toolkit/WSCvtoggle.h"
#include "toolkit/WSGFloadFontData.h"
#include "toolkit/WStestSeam.h"

namespace {

TEST(FontTableTest, FontsResolveToTheJapaneseFixedPitchFaceAtTheTableHeights) {
  support::toolkitApp();
  // Expected pixel heights of faces 0 to 7, in that order.
  const int heights[] = {13, 15, 17, 19, 22, 24, 26, 34};
  for (int n = 0; n < 8; ++n) {
    const WSGFfontFace f = WSGFfontFaceOf(n);
    // fontconfig names the face in the desktop's language where it can.
    EXPECT_TRUE(f.family == "IPAGothic" || f.family == "IPAゴシック") << n << ": " << f.family;
    EXPECT_EQ(f.pixelHeight, heights[n]) << n;
    EXPECT_TRUE(f.fixedPitch) << n;
  }
  // A number the table does not define falls back to 13 pixels.
  EXPECT_EQ(WSGFfontFaceOf(8).pixelHeight, 13);
  // A negative number gets the same 13-pixel fallback as 8.
  EXPECT_EQ(WSGFfontFaceOf(-1).pixelHeight, 13);
}

TEST(FontTableTest, ABadEntryIsReportedAndKeepsTheFallback) {
  support::toolkitApp();
  const char* const table[] = {"13,0,0,0,400", "0,0,0,0,400,0,0,0,128,3,2,1,1,ＭＳ ゴシック",
                               "21,0,0,0,400,0,0,0,128,3,2,1,1,ＭＳ ゴシック", nullptr};
  // The load answers 0 for this table, yet face 2 still takes the 21 pixels of its entry, while
  // face 0 keeps 13.
  EXPECT_EQ(WSGFloadFontData(table), 0);
  EXPECT_EQ(WSGFfontFaceOf(0).pixelHeight, 13);
  EXPECT_EQ(WSGFfontFaceOf(2).pixelHeight, 21);
  // Loading fon again answers 1 and gives face 2 back its 17 pixels, so the tests after this one
  // see the usual table.
  EXPECT_EQ(WSGFloadFontData(fon), 1);
  EXPECT_EQ(WSGFfontFaceOf(2).pixelHeight, 17);
}

// A widget inside a window that names no font shows the toolkit's default,
// whatever font the desktop gives the application or Qt's widgets of its
// class; one that names a font shows that one.
TEST(FontTableTest, WidgetsTakeTheToolkitsDefaultFontNeverTheDesktops) {
  support::toolkitApp();
  WSCform window(nullptr, "window");
  WSCform form(&window, "form");
  WSCvbtn button(&form, "button");
  WSCvtoggle toggle(&form, "toggle");
  WSCvradio radio(&form, "radio");
  WSCvarrow arrow(&form, "arrow");
  WSCvbtn named(&form, "named");
  window.initialize();
  // The form and the four buttons name no font. The button named gets font 1 after its initialize.
  WSCbase* const plain[] = {&form, &button, &toggle, &radio, &arrow};
  for (WSCbase* w : plain)
    w->initialize();
  named.initialize();
  named.setPropertyV("font", static_cast<unsigned char>(1));
  // -1 lies outside the table, so it gives the fallback face, the one expected on every widget
  // that names no font.
  const WSGFfontFace fallback = WSGFfontFaceOf(-1), one = WSGFfontFaceOf(1);
  const struct {
    const char* desktop;  // as a platform theme's settings store it
    const char* widgetClass;
  } cases[] = {
      {"Sans Serif,9,-1,5,400,0,0,0,0,0,0,0,0,0,0,1", ""},
      {"Sans Serif,14,-1,5,400,0,0,0,0,0,0,0,0,0,0,1", ""},
      {"DejaVu Serif,11,-1,5,700,1,0,0,0,0,0,0,0,0,0,1", ""},
      {"Sans Serif,14,-1,5,400,0,0,0,0,0,0,0,0,0,0,1", "QPushButton"},
      {"Sans Serif,14,-1,5,400,0,0,0,0,0,0,0,0,0,0,1", "QCheckBox"},
      {"Sans Serif,14,-1,5,400,0,0,0,0,0,0,0,0,0,0,1", "QRadioButton"},
      {"Sans Serif,14,-1,5,400,0,0,0,0,0,0,0,0,0,0,1", "QToolButton"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.desktop) + " " + c.widgetClass);
    // An empty widgetClass sets the desktop font for the whole application, otherwise only for
    // that Qt class. The empty font at the end of each case clears it before the next.
    tk::seam::setDesktopFont(c.desktop, c.widgetClass);
    for (WSCbase* w : plain) {
      const tk::seam::ShownFont shown = tk::seam::shownFont(w);
      EXPECT_EQ(shown.family, fallback.family) << w->getInstanceName();
      EXPECT_EQ(shown.pixelHeight, fallback.pixelHeight) << w->getInstanceName();
    }
    EXPECT_EQ(tk::seam::shownFont(&named).family, one.family);
    EXPECT_EQ(tk::seam::shownFont(&named).pixelHeight, one.pixelHeight);
    tk::seam::setDesktopFont("");
  }
}

// ---- toggles and radios

std::vector<std::string> g_log;
// Logs the instance name of the widget whose value changed, so a test sees which procedures ran
// and in what order.
void logValue(WSCbase* w) {
  g_log.push_back(w->getInstanceName());
}

// Five radios of one unique group (ids 4 3 2 1 and none) and one free toggle.
class ToggleGroupTest : public testing::Test {
 protected:
  // The radios are made in the order z4, z3, z2, z1, kon, the order the cases below see their
  // procedures run in. kon has no id, so a group with only kon on answers 0. kon is switched on
  // before g_log is cleared, so each test starts at 000010 with an empty log.
  void SetUp() override {
    support::toolkitApp();
    form_ = new WSCbase(nullptr, "form");
    form_->initialize();
    const char* names[] = {"z4", "z3", "z2", "z1", "kon"};
    for (int i = 0; i < 5; ++i) {
      auto* r = new WSCvradio(form_, names[i]);
      r->initialize();
      r->setPropertyV("group", "1");
      r->setPropertyV("unique", static_cast<unsigned char>(1));
      if (i < 4) r->setPropertyV("id", static_cast<short>(4 - i));
      r->addProcedureV("BpChangeBtnOn", "BpChangeBtnOn", logValue, WSEV_VALUE_CH);
      radio_[i] = r;
    }
    radio_[4]->setPropertyV("status", static_cast<unsigned char>(1));
    toggle_ = new WSCvtoggle(form_, "tog");
    toggle_->initialize();
    toggle_->addProcedureV("ScaleChangeBtnOn", "ScaleChangeBtnOn", logValue, WSEV_VALUE_CH);
    g_log.clear();
  }
  void TearDown() override { delete form_; }

  // One digit per widget, radios in creation order and the toggle last; for example, "000010"
  // means kon alone is on.
  std::string states() const {
    std::string s;
    for (WSCvradio* r : radio_)
      s += r->getStatus() ? '1' : '0';
    return s + (toggle_->getStatus() ? '1' : '0');
  }

  WSCbase* form_ = nullptr;
  WSCvradio* radio_[5] = {};
  WSCvtoggle* toggle_ = nullptr;
};

TEST_F(ToggleGroupTest, SetStatusFollowsNotifyAndTheUniqueGroup) {
  struct Case {
    const char* name;
    int widget;  // 0-4 radios, 5 the toggle
    long on, notify;
    const char* states;  // z4 z3 z2 z1 kon tog after the call
    std::vector<std::string> ran;
    long groupValue;
  };
  // The cases run in order, each from the states the one before left. For example, switching z1 on
  // with notify gives 000100. The other members' procedures run in creation order, skipping z1,
  // and then z1's own runs last. The group then answers 1, the id of z1. Silent, the other
  // members' procedures still run, but the switched radio's own does not.
  const std::vector<Case> cases = {
      {"free toggle on, silent", 5, 1, 0, "000011", {}, 0},
      {"free toggle off, notified", 5, 0, 1, "000010", {"tog"}, 0},
      {"notified though unchanged", 5, 0, 1, "000010", {"tog"}, 0},
      {"radio off, silent", 0, 0, 0, "000010", {}, 0},
      {"radio on, silent: the others still run", 1, 1, 0, "010000", {"z4", "z2", "z1", "kon"}, 3},
      {"radio on, notified: itself last", 3, 1, 1, "000100", {"z4", "z3", "z2", "kon", "z1"}, 1},
      {"radio off, notified: the others untouched", 3, 0, 1, "000000", {"z1"}, 0},
      {"group value of the first one on", 4, 1, 0, "000010", {"z4", "z3", "z2", "z1"}, 0},
  };
  for (const Case& c : cases) {
    g_log.clear();
    WSCvtoggle* w = c.widget == 5 ? toggle_ : radio_[c.widget];
    w->setStatus(c.on, c.notify);
    EXPECT_EQ(states(), c.states) << c.name;
    EXPECT_EQ(g_log, c.ran) << c.name;
    // Read from kon but answering for the whole group: the id of the member that is on, or 0 when
    // none is on or the one on has no id.
    EXPECT_EQ(radio_[4]->getGroupValue(), c.groupValue) << c.name;
  }
}

TEST_F(ToggleGroupTest, GroupValueIsTheIdOfTheFirstMemberOn) {
  // With kon off no member is on, so the group answers 0.
  radio_[4]->setStatus(0, 0);
  EXPECT_EQ(radio_[0]->getGroupValue(), 0);
  // Not unique: several may be on; the first in creation order answers.
  radio_[2]->setPropertyV("unique", static_cast<unsigned char>(0));
  radio_[3]->setPropertyV("unique", static_cast<unsigned char>(0));
  radio_[3]->setStatus(1, 0);
  radio_[2]->setStatus(1, 0);
  // z2 (id 2) was made before z1 (id 1), so it answers even though z1 went on first.
  EXPECT_EQ(radio_[3]->getGroupValue(), 2);
  // A toggle without a group answers for itself.
  toggle_->setPropertyV("id", static_cast<short>(7));
  // While the toggle is off it answers 0, even with an id set.
  EXPECT_EQ(toggle_->getGroupValue(), 0);
  toggle_->setStatus(1, 0);
  EXPECT_EQ(toggle_->getGroupValue(), 7);
}

TEST_F(ToggleGroupTest, PressesActAsNotifiedSwitches) {
  // Each click flips the toggle with notify, so its procedure runs once per click.
  toggle_->simulateClick();
  EXPECT_EQ(states(), "000011");
  toggle_->simulateClick();
  EXPECT_EQ(states(), "000010");
  EXPECT_EQ(g_log, (std::vector<std::string>{"tog", "tog"}));
  g_log.clear();
  radio_[4]->simulateClick();  // pressing the radio that is on keeps it on
  EXPECT_EQ(states(), "000010");
  // Every radio click logs the other members in creation order, then the pressed one last. This
  // holds even when the pressed one was already on, as kon was.
  radio_[0]->simulateClick();
  EXPECT_EQ(states(), "100000");
  EXPECT_EQ(g_log, (std::vector<std::string>{"z4", "z3", "z2", "z1", "kon", "z3", "z2", "z1", "kon",
                                             "z4"}));
}

// ---- push buttons

int g_pressed = 0;
void pressed(WSCbase*) {
  ++g_pressed;
}

TEST(PushButtonTest, PressRunsTheActivateProceduresAndTheFaceFollowsTheGradation) {
  support::toolkitApp();
  // A button's label starts as its instance name, which the first check reads before the label is
  // emptied.
  WSCvbtn btn(nullptr, "PageSelectBtn_1_01");
  btn.initialize();
  btn.setPropertyV("width", static_cast<unsigned short>(40));
  btn.setPropertyV("height", static_cast<unsigned short>(30));
  EXPECT_EQ(btn.getProperty("labelString").toText(), "PageSelectBtn_1_01");
  btn.setPropertyV("labelString", "");
  btn.addProcedureV("PageSelectBtnOn", "PageSelectBtnOn", pressed, WSEV_ACTIVATE);
  g_pressed = 0;
  btn.simulateClick();
  EXPECT_EQ(g_pressed, 1);

  // Sum of the red, green and blue bytes of a 0xRRGGBB pixel, from 0 to 765.
  const auto brightness = [](unsigned long p) {
    return ((p >> 16) & 0xff) + ((p >> 8) & 0xff) + (p & 0xff);
  };
  struct Case {
    long gradation;
    long lightX, lightY, darkX, darkY;
  };
  // Each case gives a point that must be brighter, by more than 30, than another point on the 40 ×
  // 30 face. Gradation 1 is lighter top left than bottom right, 4 the reverse, 5 lighter at the
  // top than at the bottom, and 8 lighter right than left.
  const std::vector<Case> cases = {
      {1, 4, 4, 35, 25}, {4, 35, 25, 4, 4}, {5, 20, 4, 20, 25}, {8, 35, 15, 4, 15}};
  for (const Case& c : cases) {
    btn.setPropertyV("gradation", static_cast<unsigned char>(c.gradation));
    const tk::seam::ShownImage face = tk::seam::grabShown(&btn);
    EXPECT_GT(brightness(face.at(c.lightX, c.lightY)), brightness(face.at(c.darkX, c.darkY)) + 30)
        << c.gradation;
  }
}

}  // namespace
