// The GPV block: size classes, line texts, names and member pads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/StepRecorder.h"
#include "support/TreeShapes.h"
#include "tree/TreeData.h"
#include "view/GpvBlock.h"
#include "view/ViewState.h"

namespace {

// Counts 0 to 4 give the large class (font 2, 16-pixel lines, 9-pixel characters) and 5 or more
// give the small class (font 0, 11, 7), so the 4 and 5 rows pin the boundary from both sides.
TEST(GpvBlockTest, SizeClassByFirstRowCount) {
  const struct {
    int associates;
    long font, lineHeight, charWidth;
  } cases[] = {{0, 2, 16, 9}, {1, 2, 16, 9}, {4, 2, 16, 9}, {5, 0, 11, 7}, {99, 0, 11, 7}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.associates);
    const GpvSizeClass size = GpvSize(c.associates);
    EXPECT_EQ(size.font, c.font);
    EXPECT_EQ(size.lineHeight, c.lineHeight);
    EXPECT_EQ(size.charWidth, c.charWidth);
  }
}

// The company words become one-character marks on the side where they stood. Both the full-width
// and the ASCII-parenthesised member marker are removed anywhere in the name, even with mixed
// brackets. Leading blanks go, but the blank before a removed marker stays.
TEST(GpvBlockTest, NamesShortenedAndUnmarked) {
  const struct {
    const char* name;
    const char* shown;
  } cases[] = {
      {"株式会社 テスト商事", "㈱テスト商事"},
      {"テスト商事 株式会社", "テスト商事㈱"},
      {"有限会社山田", "㈲山田"},
      {"山田太郎（メンバー）", "山田太郎"},
      {"山田(メンバー）花子(メンバー)", "山田花子"},
      {"  山田 (メンバー)", "山田 "},
      {"山田（ﾒﾝﾊﾞｰ）", "山田（ﾒﾝﾊﾞｰ）"},  // the half-width marker stays in this block
      {"", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(GpvName(WSCstring(c.name)).utf8(), c.shown);
  }
}

// Read with the sums in the comments. In font 2, language 0 takes the wide pad up to 26 and six
// spaces at 27. Language 1 takes six up to 26 and seven at 27. The font 0 rows show only the short
// names tested.
TEST(GpvBlockTest, MemberPadLeavesRoomForTheLabel) {
  const char* const wide = "　　 ";
  const char* const six = "      ";
  const char* const seven = "       ";
  const struct {
    const char* name;  // its Shift_JIS length in the comment
    long font;
    int language;
    const char* pad;
  } cases[] = {
      {"ABCDEFGHIJKLMNOPQRSTU", 2, 0, wide},   // 21 + 5 = 26
      {"ABCDEFGHIJKLMNOPQRSTUV", 2, 0, six},   // 22 + 5 = 27
      {"山田", 0, 0, six},                     // font 0
      {"ABCDEFGHIJKLMNOPQRST", 2, 1, six},     // 20 + 6 = 26
      {"ABCDEFGHIJKLMNOPQRSTU", 2, 1, seven},  // 21 + 6 = 27
      {"AB", 0, 1, seven},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // EXPECT_STREQ compares the pad's characters, not its pointer.
    EXPECT_STREQ(GpvMemberPad(WSCstring(c.name), c.font, c.language), c.pad);
  }
}

// Period 0 shows the upline GPV with the expected value in brackets, marked by language. Period 3
// shows only the three-periods-back value, with its minus sign and no bracket.
TEST(GpvBlockTest, LineTextOfTheSelectedPeriod) {
  support::buildShapedTree(support::fanShape(3));
  const int i = tree.Out_RowIndex(1);
  tree.In_uplineGpv(i, 1200);
  tree.In_expectGpv(i, 1300);
  tree.In_z3UplineGpv(i, -40);
  const struct {
    int period;
    int language;
    const char* text;
  } cases[] = {
      {0, 0, "GPV 1200(予定1300)"},
      {0, 1, "GPV 1200(TOTAL1300)"},
      {3, 0, "GPV -40"},
      {3, 1, "GPV -40"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    bp_switch_flag = c.period;
    title_language = c.language;
    EXPECT_EQ(GpvLineText(i).utf8(), c.text);
  }
  // This test has no fixture, so the shared period and language globals are put back by hand.
  bp_switch_flag = 0;
  title_language = 0;
}

// A first row of `count` associates under the root: associate k of the row
// gets GPV 100 (k + 1), expected GPV 5 more, GPV 40 + k three periods back,
// the name "N" + k, and no member level.
class GpvDrawTest : public testing::Test {
 protected:
  // The shared view state is reset both before and after each test, so flags, pages and language
  // set by one test cannot reach the next.
  void SetUp() override { support::standardViewState(); }
  void TearDown() override { support::standardViewState(); }

  // fanShape(count + 1) gives the root plus the row. The loop walks the half-open range from
  // Out_RowIndex(1) to Out_RowEndIndex(1), with k as the position in the row. For example, count 3
  // gives GPVs 100, 200 and 300.
  static void FirstRow(int count) {
    support::buildShapedTree(support::fanShape(count + 1));
    for (int k = 0, i = tree.Out_RowIndex(1); i < tree.Out_RowEndIndex(1); ++i, ++k) {
      tree.In_uplineGpv(i, 100 * (k + 1));
      tree.In_expectGpv(i, 100 * (k + 1) + 5);
      tree.In_z3UplineGpv(i, 40 + k);
      tree.In_name(i, WSCstring(("N" + std::to_string(k)).c_str()));
      tree.In_enrLvl(i, "アソシエート");
    }
    // All calc flags are cleared so every period draws in black; the green case sets one back.
    for (bool& flag : calc_gpv_flag)
      flag = false;
    title_language = 0;
  }
  // Builds the recorder line for one string call. Alignment 0, white back, width 1 and hatch 0 are
  // fixed; only the colour varies.
  static std::string Text(long x, long y, long w, long h, long font, const std::string& text,
                          const char* fore = "#000000") {
    return "string " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(w) + " " +
           std::to_string(h) + " font=" + std::to_string(font) + " align=0 \"" + text +
           "\" fore=" + fore + " back=#ffffff width=1 hatch=0";
  }
};

// Three associates: font 2, 16 pixels apart, the first of the row on top;
// names start right of the widest GPV text (16 bytes).
TEST_F(GpvDrawTest, ThreeAssociatesOfTheCurrentPeriod) {
  // The log holds all GPV texts first, then the names. Names sit at 9 × 16 + 55 = 199, that is the
  // character width times the widest text plus 55.
  FirstRow(3);
  EXPECT_EQ(support::recordStep(DrawTitle_Gpv).filtered("string"),
            (std::vector<std::string>{
                Text(45, 984, 210, 16, 2, "GPV 300(予定305)"),
                Text(45, 968, 210, 16, 2, "GPV 200(予定205)"),
                Text(45, 952, 210, 16, 2, "GPV 100(予定105)"),
                Text(9 * 16 + 55, 984, 237, 16, 2, "N2"),
                Text(9 * 16 + 55, 968, 237, 16, 2, "N1"),
                Text(9 * 16 + 55, 952, 237, 16, 2, "N0"),
            }));
}

TEST_F(GpvDrawTest, FiveAssociatesInTheSmallFont) {
  FirstRow(5);
  // Set after FirstRow, which resets the language to 0.
  title_language = 1;
  const std::vector<std::string> gpv =
      support::linesWith(support::recordStep(DrawTitle_Gpv).filtered("string"), "string 45 ");
  EXPECT_EQ(gpv, (std::vector<std::string>{
                     Text(45, 984, 210, 11, 0, "GPV 500(TOTAL505)"),
                     Text(45, 973, 210, 11, 0, "GPV 400(TOTAL405)"),
                     Text(45, 962, 210, 11, 0, "GPV 300(TOTAL305)"),
                     Text(45, 951, 210, 11, 0, "GPV 200(TOTAL205)"),
                     Text(45, 940, 210, 11, 0, "GPV 100(TOTAL105)"),
                 }));
}

// With period 3 flagged as computed, each line shows 40 + k in #00ac00. The widest text, "GPV 41",
// is 6 bytes, so the names move to 9 × 6 + 55 = 109.
TEST_F(GpvDrawTest, EarlierPeriodComputedByTheProgramInGreen) {
  FirstRow(2);
  bp_switch_flag = 3;
  calc_gpv_flag[3] = true;
  EXPECT_EQ(support::recordStep(DrawTitle_Gpv).filtered("string"),
            (std::vector<std::string>{
                Text(45, 984, 210, 16, 2, "GPV 41", "#00ac00"),
                Text(45, 968, 210, 16, 2, "GPV 40", "#00ac00"),
                Text(9 * 6 + 55, 984, 237, 16, 2, "N1"),
                Text(9 * 6 + 55, 968, 237, 16, 2, "N0"),
            }));
}

TEST_F(GpvDrawTest, MembersGetTheLabelAndAPad) {
  const struct {
    const char* name;
    int language;
    const char* label;
    std::string shown;
    long font;
  } cases[] = {
      {"山田", 0, "ﾒﾝﾊﾞｰ ", "　　 山田", 2},
      {"ABCDEFGHIJKLMNOPQRSTUV", 0, "ﾒﾝﾊﾞｰ ", "      ABCDEFGHIJKLMNOPQRSTUV", 0},
      {"株式会社 テスト(メンバー)", 1, "Member,", "      ㈱テスト", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The tree is rebuilt for each case so the previous name and level do not carry over.
    FirstRow(1);
    const int i = tree.Out_RowIndex(1);
    tree.In_name(i, WSCstring(c.name));
    tree.In_enrLvl(i, "メンバー");
    title_language = c.language;
    // Right of "GPV 100(予定105)" (16 bytes) or "GPV 100(TOTAL105)" (17).
    const long x = 9 * (c.language == 1 ? 17 : 16) + 55;
    const std::vector<std::string> names = support::linesWith(
        support::recordStep(DrawTitle_Gpv).filtered("string"), "string " + std::to_string(x) + " ");
    // Each member gives two lines at the same x. First comes the blue label, 90 wide in font 0,
    // then the padded name. The 22-byte name drops to font 0.
    EXPECT_EQ(names, (std::vector<std::string>{
                         Text(x, 984, 90, 16, 0, c.label, "#0064e1"),
                         Text(x, 984, 237, 16, c.font, c.shown),
                     }));
  }
}

TEST_F(GpvDrawTest, WhiteBackgroundsOnlyOnPageOneOfSeveral) {
  FirstRow(2);
  // Slot (0, 0) is marked as page 1, so the first page is the one on screen.
  page_btn_num[0][0] = 1;
  for (int pages : {1, 2}) {
    SCOPED_TRACE(pages);
    title_page_max = pages;
    const std::vector<std::string> backs = support::recordStep(DrawTitle_Gpv).filtered("fillRect");
    if (pages == 1) {
      EXPECT_TRUE(backs.empty());
    } else {
      // "GPV 200(予定205)": 16 bytes, 9 × 13 - 7 = 110 wide.
      EXPECT_EQ(backs, (std::vector<std::string>{
                           "fillRect 79 984 110 16 fore=#ffffff back=#ffffff width=1 hatch=0",
                           "fillRect 79 968 110 16 fore=#ffffff back=#ffffff width=1 hatch=0",
                       }));
    }
  }
}

// With the root alone there is no first row, so not even a non-string call is logged.
TEST_F(GpvDrawTest, OwnerAloneDrawsNothing) {
  support::buildShapedTree(support::fanShape(1));
  EXPECT_TRUE(support::recordStep(DrawTitle_Gpv).lines().empty());
}

}  // namespace
