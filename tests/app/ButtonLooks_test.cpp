// The controls of the main window as they show on the screen (offscreen):
// wrapped labels, indicator sizes, the first page button's own face and the
// focus frame of the faces the toolkit paints itself.
#include <gtest/gtest.h>

#include <cstdint>

#include "app/TessimoWin.h"
#include "support/ProgramWindow.h"
#include "toolkit/WSCmainWindow.h"
#include "toolkit/WSCvarrow.h"
#include "toolkit/WSCvbtn.h"
#include "toolkit/WSCvradio.h"
#include "toolkit/WSCvtoggle.h"
#include "toolkit/WSGFloadFontData.h"
#include "toolkit/WStestSeam.h"

namespace {

class ButtonLooksTest : public testing::Test {
 protected:
  void SetUp() override { support::freshProgram(); }
};

int brightness(std::uint32_t p) {
  return static_cast<int>(((p >> 16) & 0xff) + ((p >> 8) & 0xff) + (p & 0xff));
}

bool ink(std::uint32_t p) {
  return brightness(p) < 3 * 90;
}

// The smallest box holding every ink pixel of `image` inside the frame
// `inset` pixels wide; empty (right < left) when there is none.
struct Box {
  int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
  int width() const { return right - left + 1; }
  int height() const { return bottom - top + 1; }
};
Box inkBox(const tk::seam::ShownImage& image, int inset) {
  Box b;
  for (int y = inset; y < image.height - inset; ++y) {
    for (int x = inset; x < image.width - inset; ++x) {
      if (!ink(image.at(x, y))) continue;
      b.left = std::min(b.left, x);
      b.right = std::max(b.right, x);
      b.top = std::min(b.top, y);
      b.bottom = std::max(b.bottom, y);
    }
  }
  return b;
}

TEST_F(ButtonLooksTest, WrappingLabelsStandOnSeveralLinesInsideTheirButton) {
  // Each against a label of its font on one line.
  const struct {
    WSCbase* button;
    WSCbase* oneLine;
    int maxInkWidth;  // one character of the font, or two
  } cases[] = {
      {scale_down_btn, eDate_vtog, 14},       // "縮小", 20 x 32: 縮 over 小
      {scale_up_btn, eDate_vtog, 14},         // "拡大", 24 x 33
      {bottom_up_btn, right_to_l_btn, 26},    // "↓縮↑", 30 x 45
      {bottom_down_btn, right_to_l_btn, 26},  // "↑拡↓", 30 x 60
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button->getInstanceName());
    // The widths above are those of the program's fixed-pitch face, which
    // every button shows whatever the desktop's or fontconfig's default.
    const WSGFfontFace face = WSGFfontFaceOf(0);
    for (WSCbase* w : {c.button, c.oneLine}) {
      EXPECT_EQ(tk::seam::shownFont(w).family, face.family) << w->getInstanceName();
    }
    const tk::seam::ShownImage shown = tk::seam::grabShown(c.button);
    ASSERT_GT(shown.width, 0);
    // A label cut off at the sides leaves ink on the frame's inner edge.
    const Box all = inkBox(shown, 1);
    const Box inside = inkBox(shown, 3);
    EXPECT_EQ(all.left, inside.left);
    EXPECT_EQ(all.right, inside.right);
    EXPECT_LE(inside.width(), c.maxInkWidth);
    const Box one = inkBox(tk::seam::grabShown(c.oneLine), 1);
    EXPECT_GE(2 * inside.height(), 3 * one.height());
  }
}

TEST_F(ButtonLooksTest, IndicatorsTakeTheirSizeAndLabelsStayInsideTheToggle) {
  const struct {
    WSCbase* toggle;
    int size;
  } cases[] = {
      {gpv_vtog, 10},
      {bpCal_vtog, 10},
      {konBp_vrad, 14},
      {bpZ4_vrad, 14},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.toggle->getInstanceName());
    const tk::seam::ShownImage shown = tk::seam::grabShown(c.toggle);
    ASSERT_GT(shown.width, 0);
    // The indicator starts at the left margin of 1: along the middle row its
    // pixels differ from the background left of it.
    const std::uint32_t background = shown.at(0, shown.height / 2);
    int x = 1;
    while (x < shown.width && shown.at(x, shown.height / 2) == background)
      ++x;
    int end = x;
    for (int i = x; i < shown.width && i < x + c.size + 2; ++i)
      if (shown.at(i, shown.height / 2) != background) end = i + 1;
    EXPECT_EQ(x, 1);
    EXPECT_EQ(end - x, c.size);
    // The label's ink begins after the indicator and ends inside the toggle.
    const Box label = inkBox(shown, 0);
    EXPECT_GE(label.right, end);
    EXPECT_LT(label.right, shown.width - 1);
  }
}

TEST_F(ButtonLooksTest, TheFirstPageButtonHasAFaceOfItsOwn) {
  const tk::seam::ShownImage first = tk::seam::grabShown(PageSelectBtn_1_01);
  const tk::seam::ShownImage second = tk::seam::grabShown(PageSelectBtn_1_02);
  const tk::seam::ShownImage third = tk::seam::grabShown(PageSelectBtn_1_03);
  // Left of the label: the other buttons' embossed edge is light, the first
  // button's flat face carries a dark inner frame.
  for (int y = 4; y < 14; ++y) {
    SCOPED_TRACE(y);
    EXPECT_EQ(second.at(1, y), third.at(1, y));
    EXPECT_EQ(second.at(2, y), third.at(2, y));
    EXPECT_GT(brightness(second.at(1, y)), brightness(first.at(2, y)) + 200);
  }
}

TEST_F(ButtonLooksTest, PageButtonsAndLongArrowsShowTheKeyboardFocus) {
  WSCbase* const controls[] = {PageSelectBtn_1_01, PageSelectBtn_2_05, page_up_arr,
                               page_right_arr,     page_left_arr,      page_down_arr};
  for (WSCbase* control : controls) {
    SCOPED_TRACE(control->getInstanceName());
    tk::seam::setFocus(htm_open_btn);
    const tk::seam::ShownImage before = tk::seam::grabShown(control);
    tk::seam::setFocus(control);
    ASSERT_EQ(tk::seam::focusWidget(), control);
    const tk::seam::ShownImage focused = tk::seam::grabShown(control);
    tk::seam::pressKey("Tab");
    const tk::seam::ShownImage after = tk::seam::grabShown(control);
    ASSERT_GT(before.width, 2);
    // The frame runs along the edge, all round.
    const int midX = before.width / 2, midY = before.height / 2;
    const int edge[][2] = {
        {1, midY}, {before.width - 2, midY}, {midX, 1}, {midX, before.height - 2}};
    for (const auto& p : edge) {
      EXPECT_NE(focused.at(p[0], p[1]), before.at(p[0], p[1])) << p[0] << "," << p[1];
      EXPECT_EQ(after.at(p[0], p[1]), before.at(p[0], p[1])) << p[0] << "," << p[1];
    }
  }
}

}  // namespace
