// A report fixture read, laid out and drawn as lines and boxes at the
// standard scale on the real picture, probed at pixels the layout fixes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/StepRecorder.h"
#include "support/ViewFixture.h"
#include "toolkit/WSCvdrawingArea.h"
#include "tree/TreeData.h"
#include "view/CellLine.h"
#include "view/ViewCoord.h"
#include "view/ViewState.h"
#include "view/ViewWidgets.h"

namespace {

class ViewPictureTest : public testing::Test {
 protected:
  void SetUp() override { support::viewWidgets(); }
  void TearDown() override {
    support::standardViewState();
    tree.Format();
  }
};

// Index of the first record in `row`, or -1.
int firstInRow(int row) {
  for (int i = 0; i < tree.OutDataNum(); ++i) {
    if (tree.Out_row(i) == static_cast<unsigned long long>(row)) return i;
  }
  return -1;
}

// Whether (x, y) or a pixel beside it is black.
bool blackNear(long long x, long long y) {
  for (long long dx = -1; dx <= 1; ++dx) {
    if (view_area->pixelAt(x + dx, y) == 0x000000UL) return true;
  }
  return false;
}

TEST_F(ViewPictureTest, ReportTreeAtTheStandardScale) {
  ASSERT_TRUE(support::loadFixtureTree("html_lower.htm"));
  ASSERT_GT(tree.OutDataNum(), 1);
  // TESSIMO_VIEW_PNG names a file to look at the picture in.
  const char* png = std::getenv("TESSIMO_VIEW_PNG");
  ASSERT_TRUE(support::drawLinesAndBoxes(png ? png : ""));

  // The white margin frame.
  for (auto [x, y] : {std::pair{0, 0}, {5, 500}, {1443, 500}, {700, 1019}, {700, 3}}) {
    EXPECT_EQ(view_area->pixelAt(x, y), 0xffffffUL) << x << "," << y;
  }
  // The root's box: the capsule outline's left side at x(X0), from
  // y(Y0 + 46) to y(Y0 + 60), drawn in dark grey over the activity outline.
  const int root = firstInRow(0);
  ASSERT_GE(root, 0);
  const int rootColumn = static_cast<int>(tree.Out_column(root));
  const long long left = x_draw2pix(CellOriginX(rootColumn));
  const long long middle = y_draw2pix(CellOriginY(0) + 53);
  EXPECT_EQ(view_area->pixelAt(left, middle), 0x4d4d4dUL);
  // Inside the box, left of the name: the activity outline of a box with
  // 100 points or more is green.
  EXPECT_EQ(view_area->pixelAt(left + 1, middle), 0x00ac00UL);

  // A joining line: black halfway between its end on the child's box and
  // its end on the sponsor's.
  const int child = firstInRow(1);
  ASSERT_GE(child, 0);
  CellItems cell;
  SetLineCellItems(child, &cell);
  const int a = LineEndIndex(cell.uplineAngle);
  const long long cx = x_draw2pix(CellOriginX(cell.column) + 50 + soleX[a]);
  const long long cy = y_draw2pix(CellOriginY(cell.row) + 53 + soleY[a]);
  const long long sx = x_draw2pix(CellOriginX(cell.upColumn) + 50 + crotchX[a]);
  const long long sy = y_draw2pix(CellOriginY(cell.upRow) + 53 + crotchY[a]);
  EXPECT_TRUE(blackNear((cx + sx) / 2, (cy + sy) / 2));
}

}  // namespace
