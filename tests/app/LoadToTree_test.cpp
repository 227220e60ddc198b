// From a saved file to the laid-out tree: the reader fills the associate
// table, the title texts follow its header, and the tree is rebuilt from it,
// in the order a file open runs them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/MakeTree.h"
#include "app/ReportRead.h"
#include "app/TessimoMain.h"
#include "app/TitleText.h"
#include "support/Fixtures.h"
#include "support/Tables.h"
#include "tree/TreeVolume.h"

namespace {

class LoadToTreeTest : public testing::Test {
 protected:
  void SetUp() override {
    support::resetReadState();
    for (bool& flag : calc_gpv_flag)
      flag = false;
  }
  void TearDown() override { support::resetReadState(); }

  static std::string Text(void (TreeDataSet::*out)(int, WSCstring*) const, int i) {
    return support::outText(tree, out, i);
  }
};

TEST_F(LoadToTreeTest, LowerCaseReport) {
  const std::unique_ptr<WSCstring> text = support::loadFixture("html_lower.htm", WS_EN_UTF8);
  ASSERT_NE(text, nullptr);
  ASSERT_TRUE(ReadReportText(text.get()));
  ASSERT_EQ(dat.OutDataNum(), 3);

  title_language = 0;
  setWindowTitleStr();
  EXPECT_EQ(title_bp.utf8(), "BP2015-07");
  EXPECT_EQ(title_name.utf8(), "YAMADA HANAKO");

  MakeTree();
  ASSERT_EQ(tree.OutDataNum(), 3);
  // The root over its two children, centred between them.
  const struct {
    const char* cNo;
    const char* name;
    unsigned long long row, column;
    int angle, code;
  } expected[] = {
      {"JP0000001", "SUZUKI ICHIRO", 0, 1, 0, 0},
      {"JP0000002", "佐藤  花子", 1, 0, 1, -1},
      {"JP0000003", "TANAKA JIRO", 1, 2, -1, 1},
  };
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Text(&TreeDataSet::Out_cNo, i), expected[i].cNo);
    EXPECT_EQ(Text(&TreeDataSet::Out_name, i), expected[i].name);
    EXPECT_EQ(tree.Out_row(i), expected[i].row);
    EXPECT_EQ(tree.Out_column(i), expected[i].column);
    EXPECT_EQ(tree.Out_uplineAngle(i), expected[i].angle);
    EXPECT_EQ(tree.Out_numAngle(i), expected[i].code);
  }
  // The report gives no GPV: the current period is summed from the PPVs,
  // the thousands separators gone and the decimals dropped.
  EXPECT_EQ(tree.Out_uplineGpv(0), 1234 + 0 + 12000);
  EXPECT_TRUE(calc_gpv_flag[0]);
  // JAN 5 2015 lies in the first period of 2015 (20 December to 16 January).
  EXPECT_EQ(tree.Out_entryBpYear(0), 2015);
  EXPECT_EQ(tree.Out_entryBp(0), 1);
  EXPECT_EQ(tree.Out_maximum_of_row(), 1u);
  EXPECT_EQ(tree.Out_maximum_of_column(), 2u);
}

TEST_F(LoadToTreeTest, ShiftJisExport) {
  const std::unique_ptr<WSCstring> text = support::loadFixture("qeld_normal.QELD", WS_EN_SJIS);
  ASSERT_NE(text, nullptr);
  ASSERT_TRUE(ReadExportText(text.get()));
  ASSERT_EQ(dat.OutDataNum(), 4);

  title_language = 1;
  setWindowTitleStr();
  EXPECT_EQ(title_bp.utf8(), "BP2015-06");
  EXPECT_EQ(title_text.utf8(), "Tessimo: BP2015-06 2015/06/27 9:05:00");

  MakeTree();
  ASSERT_EQ(tree.OutDataNum(), 4);
  const struct {
    const char* cNo;
    const char* name;
    unsigned long long row, column;
    int code;
    int expectGpv;
  } expected[] = {
      {"1000001", "山田 太郎", 0, 1, 0, 150 + 100 + 0 + 200},
      {"1000002", "佐藤 花子", 1, 0, -1, 100 + 200},
      {"1000003", "能登 ソラ", 1, 2, 1, 0},
      {"1000004", "高橋 健一", 2, 0, -2, 200},
  };
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Text(&TreeDataSet::Out_cNo, i), expected[i].cNo);
    EXPECT_EQ(Text(&TreeDataSet::Out_name, i), expected[i].name);
    EXPECT_EQ(tree.Out_row(i), expected[i].row);
    EXPECT_EQ(tree.Out_column(i), expected[i].column);
    EXPECT_EQ(tree.Out_numAngle(i), expected[i].code);
    // Every pending order falls after the report's period.
    EXPECT_EQ(tree.Out_expectGpv(i), expected[i].expectGpv);
  }
  // The export gives the current and the previous GPV (each summed with the
  // associate's PPV); the three older periods are computed.
  EXPECT_EQ(tree.Out_uplineGpv(0), 4800 + 150);
  EXPECT_EQ(tree.Out_z1UplineGpv(0), 4200 + 120);
  const bool computed[5] = {false, false, true, true, true};
  for (int k = 0; k < 5; ++k)
    EXPECT_EQ(calc_gpv_flag[k], computed[k]) << k;
}

}  // namespace
