// The texts of a box: name clean-up and line breaking, the control number
// broken from its right end, the points with their caution texts and
// markers, and the enrolment date, each by scale and caption language.
#include <gtest/gtest.h>

#include <string>

#include "support/StepRecorder.h"
#include "view/BoxText.h"
#include "view/ViewState.h"

namespace {

class BoxTextTest : public testing::Test {
 protected:
  // Resetting here and again in TearDown means each test starts from the standard view state and
  // leaves none of the language, scale or flag globals it sets to the tests that follow.
  void SetUp() override { support::standardViewState(); }
  void TearDown() override { support::standardViewState(); }
  // A view scale at which w(100) is `pixels`.
  static void boxWidth(long long pixels) { view_scope.right = 100 * pix_width / pixels; }
};

// Company forms shrink to ㈱ or ㈲ on the side where they stood, a suffix in full-width or
// half-width parentheses is dropped, a trailing 解約 goes only in language 0 and a trailing "(X)"
// only in language 1, leading spaces are trimmed and an ideographic space becomes an ASCII space.
TEST_F(BoxTextTest, NameCleanUp) {
  struct Case {
    const char* in;
    int language;
    const char* out;
  } cases[] = {
      {"株式会社 山田商事", 0, "㈱山田商事"},
      {"山田商事 株式会社", 0, "山田商事㈱"},
      {"有限会社山田", 0, "㈲山田"},
      {"山田花子（メンバー）", 0, "山田花子"},
      {"山田花子(ﾒﾝﾊﾞｰ）", 0, "山田花子"},
      {"山田 解約", 0, "山田"},
      {"YAMADA (X)", 1, "YAMADA"},
      {"YAMADA (X)", 0, "YAMADA (X)"},
      {"山田 解約", 1, "山田 解約"},
      {"  山田　花子", 0, "山田 花子"},
      {"", 0, ""},
  };
  // The input is streamed with each failure so the failing case can be told apart.
  for (const Case& c : cases) {
    EXPECT_EQ(CleanAssociateName(WSCstring(c.in), c.language).utf8(), c.out) << c.in;
  }
}

// A full-width character takes two units of the budget: ten of them need 20 of 18, so two lines
// are needed, and with balancing they split 5 and 5 where greedy filling gives 9 and 1. With
// twenty characters three lines are needed and filling stays greedy. English breaks at a space
// within reach, otherwise in halves (13 characters give 7 and 6). A budget too small for one
// character still keeps the first one.
TEST_F(BoxTextTest, NameLines) {
  struct Case {
    const char* what;
    const char* name;
    long budget;
    bool balance;
    int language;
    const char* lines;
  } cases[] = {
      {"fits", "山田", 17, true, 0, "山田"},
      {"10 of which 9 fit: halves", "一二三四五六七八九十", 18, true, 0, "一二三四五\n六七八九十"},
      {"20 of which 9 fit: greedy", "一二三四五六七八九十一二三四五六七八九十", 18, true, 0,
       "一二三四五六七八九\n十一二三四五六七八\n九十"},
      {"no balancing", "一二三四五六七八九十", 18, false, 0, "一二三四五六七八九\n十"},
      {"English: before the first space", "ABCD EFGHIJKL", 10, true, 1, "ABCD\nEFGHIJKL"},
      {"English without a space in reach: halves", "ABCDEFGHIJ KL", 10, true, 1, "ABCDEFG\nHIJ KL"},
      {"not one character fits", "山田", 1, true, 0, "山"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BreakNameLines(WSCstring(c.name), c.budget, c.balance, c.language).utf8(), c.lines)
        << c.what;
  }
}

// Lines are cut from the right end of the number, so the short remainder lands on the top line:
// "JP123456" at 5 gives "23456" below "JP1". The byte counts run from the rightmost line, so
// bytes[0] is 5 and bytes[1] is 3. Twenty characters at 4 make five lines while only four counts
// are checked. With a budget of 0 only the last character is kept.
TEST_F(BoxTextTest, ControlNumberLinesFromTheRight) {
  struct Case {
    const char* number;
    long budget;
    const char* lines;
    long bytes[4];
  } cases[] = {
      {"JP123456", 5, "JP1\n23456", {5, 3, 0, 0}},
      {"ABCDEFGHIJKLMNOPQRST", 4, "ABCD\nEFGH\nIJKL\nMNOP\nQRST", {4, 4, 4, 4}},
      {"JP1", 14, "JP1", {3, 0, 0, 0}},
      {"AB", 0, "B", {1, 0, 0, 0}},
      {"", 14, "", {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    // Left uninitialised: expecting zeros in unused slots requires the call to write all four.
    long bytes[4];
    EXPECT_EQ(BreakCnoLines(WSCstring(c.number), c.budget, bytes).utf8(), c.lines) << c.number;
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(bytes[i], c.bytes[i]) << c.number << " " << i;
  }
}

// Points are qv less pqc (120 - 20 = 100), followed by dispQv in parentheses when it differs. A
// pending auto-order adds a marker that shortens with the box width (注意, then 注 in parentheses,
// then bare 注; "ex." in English) and sets the global caution flag. With no points the text is the
// marker, ao + nfr (30 + 5 = 35) and the earlier of the two dates as month/day; dateOf is 2 for
// the NFR date, 1 for the auto-order date (also on a tie) and 0 without dates. An autoOrder of "N"
// gives no text at all.
TEST_F(BoxTextTest, PointsAndCautionTexts) {
  struct Case {
    const char* what;
    int language;
    long long boxWidth;
    bool hugePpv;
    int qv, dispQv, pqc, ao, nfr;
    const char* autoOrder;
    bool pending;
    const char* aoDate;
    const char* nfrDate;
    const char* text;
    bool caution, flag;
    int dateOf;
  } cases[] = {
      {"points", 0, 100, false, 120, 120, 20, 0, 0, "N", false, "", "", "100", false, false, 0},
      {"with orders of this period", 0, 100, false, 100, 130, 0, 30, 0, "N", false, "", "",
       "100(130)", false, false, 0},
      {"pending marker", 0, 100, false, 50, 50, 0, 0, 0, "Y", true, "", "", "50(注意)", false, true,
       0},
      {"pending marker, narrower", 0, 60, false, 50, 50, 0, 0, 0, "Y", true, "", "", "50(注)",
       false, true, 0},
      {"pending marker, narrowest", 0, 40, false, 50, 50, 0, 0, 0, "Y", true, "", "", "50注", false,
       true, 0},
      {"pending marker in English", 1, 100, false, 50, 50, 0, 0, 0, "Y", true, "", "", "50ex.",
       false, true, 0},
      {"no points, earlier NFR date wins", 0, 100, false, 0, 0, 0, 30, 5, "Y", false, "JUN 10 2015",
       "JUN 05 2015", "(注意)(35)6/5", true, true, 2},
      {"equal dates give the auto-order", 0, 100, false, 0, 0, 0, 30, 5, "Y", false, "JUN 05 2015",
       "JUN 05 2015", "(注意)(35)6/5", true, true, 1},
      {"no dates", 0, 100, false, 0, 0, 0, 30, 5, "Y", true, "", "", "(注意)(35)", true, true, 0},
      {"two lines at 60 pixels", 0, 60, false, 0, 0, 0, 30, 5, "Y", false, "JUN 05 2015", "",
       "(注)(35)\n6/5", true, true, 1},
      {"short form at 45 pixels", 0, 45, false, 0, 0, 0, 30, 5, "Y", false, "JUN 05 2015", "",
       "注(35)\n6/5", true, true, 1},
      {"enlarged points keep one line only above 115", 0, 100, true, 0, 0, 0, 30, 5, "Y", false,
       "JUN 05 2015", "", "(注)(35)\n6/5", true, true, 1},
      {"a long one-line text at 88 pixels loses its first parenthesis", 0, 88, false, 0, 0, 0, 1200,
       34, "Y", false, "DEC 25 2015", "", "注意)(1234)12/25", true, true, 1},
      {"English", 1, 100, false, 0, 0, 0, 30, 5, "Y", false, "JUN 05 2015", "", "ex.(35)6/5", true,
       true, 1},
      {"English at 45 pixels", 1, 45, false, 0, 0, 0, 30, 5, "Y", false, "JUN 05 2015", "",
       "ex.35\n6/5", true, true, 1},
      {"nothing pending", 0, 100, false, 0, 0, 0, 30, 5, "N", false, "JUN 05 2015", "", "", false,
       false, 0},
  };
  // Each case starts again from the standard state, so a caution flag set by an earlier case
  // cannot satisfy a later case that expects it off.
  for (const Case& c : cases) {
    support::standardViewState();
    title_language = c.language;
    huge_ppv = c.hugePpv;
    boxWidth(c.boxWidth);
    CellItems cell;
    cell.qv = c.qv;
    cell.dispQv = c.dispQv;
    cell.pqc = c.pqc;
    cell.ao = c.ao;
    cell.nfr = c.nfr;
    cell.autoOrder = c.autoOrder;
    cell.aoPending = c.pending;
    cell.aoDate = c.aoDate;
    cell.nfrDate = c.nfrDate;
    // Besides the returned text, the call writes title_caution_flag, which is checked right after.
    const PointsText p = MakePointsText(cell);
    EXPECT_EQ(p.text.utf8(), c.text) << c.what;
    EXPECT_EQ(p.caution, c.caution) << c.what;
    EXPECT_EQ(title_caution_flag, c.flag) << c.what;
    EXPECT_EQ(p.dateOf, c.dateOf) << c.what;
  }
}

// At 100 pixels the full date is shown, at 55 a two-digit year behind an apostrophe, at 45 only
// month and day. Enlarged points use the short-year form already at 70 pixels. Dates that do not
// parse keep their separators with empty parts. Cases do not reset the state, which is fine
// because each case sets both huge_ppv and the scale itself.
TEST_F(BoxTextTest, EnrolmentDateForms) {
  struct Case {
    long long boxWidth;
    bool hugePpv;
    const char* date;
    const char* text;
  } cases[] = {
      {100, false, "JUN 05 2015", "2015/6/5"},
      {55, false, "JUN 05 2015", "'15/6/5"},
      {45, false, "JUN 05 2015", "6/5"},
      {70, true, "JUN 05 2015", "'15/6/5"},
      {100, false, "2015", "//"},
      {55, false, "", "'//"},
  };
  for (const Case& c : cases) {
    huge_ppv = c.hugePpv;
    boxWidth(c.boxWidth);
    EXPECT_EQ(MakeEDateText(WSCstring(c.date)).utf8(), c.text) << c.boxWidth << " " << c.date;
  }
}

// The texts are built before the flags are set, so hiding is decided when drawing, not when the
// text is built.
TEST_F(BoxTextTest, HiddenTextsDrawNothing) {
  CellItems cell;
  cell.dispQv = cell.qv = 120;
  const PointsText p = MakePointsText(cell);
  qv_invisible = true;
  cno_invisible = true;
  const auto log = support::recordStep([&] {
    DrawPointsText(0, 0, cell, p);
    DrawCnoText(0, 0, WSCstring("JP1"));
  });
  EXPECT_TRUE(log.lines().empty());
}

// With info_switch_flag at 1, the points position shows the enrolment date in its full form, as
// one green string and nothing else.
TEST_F(BoxTextTest, EnrolmentDateReplacesThePoints) {
  CellItems cell;
  cell.dispQv = cell.qv = 120;
  cell.eDate = "JUN 05 2015";
  info_switch_flag = 1;
  const auto log =
      support::recordStep([&] { DrawPointsText(120, 60, cell, MakePointsText(cell)); });
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0],
            "string 158 201 118 32 font=0 align=3 \"2015/6/5\" fore=#00ac00 back=#ffffff width=1 "
            "hatch=0");
}

}  // namespace
