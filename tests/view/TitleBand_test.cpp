// The title band: its texts, the badge legend at the scale presets, and the
// drawing of its elements, compared as filtered logs of one step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/HtmData.h"
#include "support/StepRecorder.h"
#include "tree/BpCalender.h"
#include "view/BadgeLegend.h"
#include "view/TitleBand.h"
#include "view/TitleToday.h"
#include "view/ViewState.h"

namespace {

// Each non-empty field adds a prefixed line. Leg lists wrap every 10 characters, each wrap adding
// a line: 15 digits give "1234567890\n12345" and 2 lines, while exactly 10 do not wrap. Language 1
// switches the prefixes to English.
TEST(TitleBandTest, NotesOfLevelDepthAndLegs) {
  const struct {
    const char* levelDepth;
    const char* legFilter;
    const char* invalidLegs;
    int language;
    const char* notes;
    long lines;
  } cases[] = {
      {"", "", "", 0, "", 0},
      {"3", "", "", 0, "表示レベルの深さ＝3", 1},
      {"", "123456789012345", "", 0, "表示レッグ番号＝1234567890\n12345", 2},
      {"", "1234567890", "", 0, "表示レッグ番号＝1234567890", 1},
      {"5", "", "2", 0, "表示レベルの深さ＝5\n無効レッグ番号＝2", 2},
      {"5", "1,2", "12345678901", 1,
       "View Level Limit: 5\nView Leg Number: 1,2\nInvalid Leg Number: 1234567890\n1", 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.notes);
    const WSCstring notes = TitleNotes(WSCstring(c.levelDepth), WSCstring(c.legFilter),
                                       WSCstring(c.invalidLegs), c.language);
    EXPECT_EQ(notes.utf8(), c.notes);
    EXPECT_EQ(notes.getLines(), c.lines);
  }
}

TEST(TitleBandTest, PageLabel) {
  // The arguments are page, maximum and language.
  EXPECT_EQ(TitlePageLabel(3, 5, 1).utf8(), "Page3/5");
  EXPECT_EQ(TitlePageLabel(2, 12, 0).utf8(), "2/12頁");
}

// The caption starts at 170 + 13 × the name's Shift_JIS bytes, so "山田" counts 4. An empty name
// gives 220, not 170. 33 bytes give 599, and 34 would give 612, so 600 is the ceiling.
TEST(TitleBandTest, DateCaptionStartsRightOfTheOwnersName) {
  const struct {
    const char* name;
    long x;
  } cases[] = {
      {"", 220},
      {"ABC", 170 + 3 * 13},
      {"山田", 170 + 4 * 13},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFG", 170 + 33 * 13},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGH", 600},  // 34 bytes: held at 600
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    title_name = WSCstring(c.name);
    EXPECT_EQ(TitleDateX(), c.x);
  }
  title_name = WSCstring();
}

// The block holds pointers to the globals of the selected period, so 2 reads the z2 texts.
TEST(TitleBandTest, PeriodBlockFollowsTheSelectedPeriod) {
  title_bp_xx = "06";
  title_z2bp_xx = "04";
  title_z2bp_yyyy = "2015";
  title_z2bpdate = "3/14～4/10";
  bp_switch_flag = 2;
  PeriodBlockTexts block = SelectedPeriodBlock();
  EXPECT_EQ(block.number->utf8(), "04");
  EXPECT_EQ(block.year->utf8(), "2015");
  EXPECT_EQ(block.dates->utf8(), "3/14～4/10");
  bp_switch_flag = 7;  // not a period: the current one
  EXPECT_EQ(SelectedPeriodBlock().number->utf8(), "06");
  bp_switch_flag = 0;
}

// Legend state of one case: the scale and the flags the legend reads.
class BadgeLegendTest : public testing::Test {
 protected:
  void SetUp() override {
    pix_width = 1448;
    pix_height = 1024;
    view_scope = {0, 1024, 0, 1448};
    title_language = 0;
    enrlvl_invisible = false;
    ma_invisible = false;
    title_caution_flag = true;
    qv_invisible = false;
  }
  void TearDown() override {
    view_scope = {};
    pix_width = pix_height = 0;
    title_language = 0;
    enrlvl_invisible = qv_invisible = title_caution_flag = false;
    ma_invisible = true;
  }
};

// Samples in the order Master short, Master long, All Star short, All Star
// long, New, caution.
TEST_F(BadgeLegendTest, SampleWidthsAndLabelsAtThePresets) {
  const struct {
    long long right;
    int language;
    long widths[6];
    const char* labels[6];
  } cases[] = {
      {1086, 0, {16, 32, 16, 32, 32, 39}, {"MA", "新MA", "AS", "新AS", "新規", "(注意)"}},
      {1641, 0, {14, 29, 14, 29, 29, 35}, {"MA", "新MA", "AS", "新AS", "新規", "(注意)"}},
      {1448, 0, {16, 32, 16, 32, 32, 39}, {"MA", "新MA", "AS", "新AS", "新規", "(注意)"}},
      {2353, 0, {11, 22, 11, 22, 22, 27}, {"M", "新M", "A", "新A", "新", "(注)"}},
      {3559, 0, {9, 16, 9, 16, 16, 28}, {"M", "新", "A", "新", "新", "(注)"}},
      {4947, 0, {9, 16, 9, 16, 16, 28}, {"M", "新", "A", "新", "新", "(注)"}},
      {1448, 1, {16, 32, 16, 32, 32, 39}, {"MA", "新MA", "AS", "新AS", "新", "ex."}},
      {3559, 1, {9, 16, 9, 16, 16, 28}, {"M", "新", "A", "新", "新", "ex."}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.right);
    SCOPED_TRACE(c.language);
    // Only the scope's right edge changes while pix_width stays 1448. The 1086 and 1448 scopes
    // give the same full sizes, 1641 shrinks them, 2353 shortens the labels, and 3559 upward keeps
    // the smallest set.
    view_scope.right = c.right;
    // Language 1 changes only the New and caution labels.
    title_language = c.language;
    const BadgeLegend legend = BadgeLegendLayout();
    const BadgeSample* samples[6] = {&legend.master.sample[0],   &legend.master.sample[1],
                                     &legend.allStar.sample[0],  &legend.allStar.sample[1],
                                     &legend.newcomer.sample[0], &legend.caution.sample[0]};
    for (int k = 0; k < 6; ++k) {
      SCOPED_TRACE(k);
      EXPECT_EQ(samples[k]->width, c.widths[k]);
      EXPECT_EQ(samples[k]->label.utf8(), c.labels[k]);
    }
  }
}

// Visible rows step 19 pixels from 28. Hiding the Master row moves the others up. Hiding the
// levels removes all three badge rows whatever ma_invisible is, and the caution row then sits at
// 54. The caution row needs the caution flag and qv_invisible false.
TEST_F(BadgeLegendTest, RowsShownByTheFlags) {
  // y of the Master, All Star, New and caution rows; -1 when not shown.
  const struct {
    bool enrlvlInvisible, maInvisible, caution, qvInvisible;
    long y[4];
  } cases[] = {
      {false, false, true, false, {28, 47, 66, 85}}, {false, true, true, false, {-1, 28, 47, 66}},
      {true, false, true, false, {-1, -1, -1, 54}},  {true, true, true, false, {-1, -1, -1, 54}},
      {false, false, true, true, {28, 47, 66, -1}},  {false, false, false, false, {28, 47, 66, -1}},
      {true, false, false, false, {-1, -1, -1, -1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.enrlvlInvisible << c.maInvisible << c.caution << c.qvInvisible);
    enrlvl_invisible = c.enrlvlInvisible;
    ma_invisible = c.maInvisible;
    title_caution_flag = c.caution;
    qv_invisible = c.qvInvisible;
    const BadgeLegend legend = BadgeLegendLayout();
    const BadgeRow* rows[4] = {&legend.master, &legend.allStar, &legend.newcomer, &legend.caution};
    for (int k = 0; k < 4; ++k) {
      SCOPED_TRACE(k);
      EXPECT_EQ(rows[k]->shown ? rows[k]->y : -1, c.y[k]);
    }
  }
}

TEST_F(BadgeLegendTest, SamplesAndCaptionsSideBySide) {
  pix_width = 1448;
  const BadgeLegend legend = BadgeLegendLayout();
  // Here x0 is 1274. The second sample follows 6 pixels after the first, a two-sample caption 8
  // after both samples, and a one-sample caption 2 after it.
  const long x0 = 1448 - 174;
  EXPECT_EQ(legend.master.sample[0].x, x0);
  EXPECT_EQ(legend.master.sample[1].x, x0 + 16 + 6);
  EXPECT_EQ(legend.master.captionX, x0 + 16 + 32 + 8);
  EXPECT_EQ(legend.master.captionWidth, 72);
  EXPECT_EQ(legend.newcomer.captionX, x0 + 32 + 2);
  EXPECT_EQ(legend.caution.captionX, x0 + 39 + 2);
  EXPECT_EQ(legend.caution.captionWidth, 108);
  EXPECT_STREQ(legend.caution.caption, "代金決済と出荷待");
}

// The state line the recorder writes after each call.
std::string With(const std::string& call, const char* fore = "#000000", int width = 1,
                 int hatch = 0, const char* back = "#ffffff") {
  // Appends the state the recorder writes after each call: black fore, white back, width 1 and no
  // hatch unless given.
  return call + " fore=" + fore + " back=" + back + " width=" + std::to_string(width) +
         " hatch=" + std::to_string(hatch);
}

class TitleDrawTest : public testing::Test {
 protected:
  void SetUp() override {
    support::standardViewState();
    // Rows are in bp_switch_flag order: 0 current, 1 previous, then z2 to z4. Period 1 therefore
    // draws "05".
    const char* periods[5][3] = {{"06", "2015", "5/9～6/5"},
                                 {"05", "2015", "4/11～5/8"},
                                 {"04", "2015", "3/14～4/10"},
                                 {"03", "2015", "2/14～3/13"},
                                 {"02", "2015", "1/17～2/13"}};
    WSCstring* texts[5][3] = {{&title_bp_xx, &title_bp_yyyy, &title_bpdate},
                              {&title_zenbp_xx, &title_zenbp_yyyy, &title_zenbpdate},
                              {&title_z2bp_xx, &title_z2bp_yyyy, &title_z2bpdate},
                              {&title_z3bp_xx, &title_z3bp_yyyy, &title_z3bpdate},
                              {&title_z4bp_xx, &title_z4bp_yyyy, &title_z4bpdate}};
    for (int k = 0; k < 5; ++k)
      for (int j = 0; j < 3; ++j)
        *texts[k][j] = periods[k][j];
    title_name = WSCstring();
    title_date = "6月5日の情報";
    title_date_en = "June 5";
    // The calendar is where DrawTitle_Today looks up the data's day; TearDown empties it back to
    // "BP".
    setBpCalender(WSCstring("BP2015-06"));
    dat.levelDepth = dat.legFilter = dat.invalidLegs = WSCstring();
  }
  void TearDown() override {
    support::standardViewState();
    setBpCalender(WSCstring("BP"));
    title_date = title_date_en = WSCstring();
  }
};

TEST_F(TitleDrawTest, PeriodBlockAndDateCaptionOfEachPeriod) {
  const struct {
    int period;
    const char* number;
    const char* year;
    const char* dates;
    int language;
    std::vector<std::string> caption;  // the date caption's strip and text
  } cases[] = {
      {1,
       "05",
       "2015",
       "4/11～5/8",
       0,
       {With("fillRect 220 77 60 12", "#ffffff"),
        With("string 220 73 140 20 font=3 align=0 \"6月5日 印刷\"", "#ff0000")}},
      {2,
       "04",
       "2015",
       "3/14～4/10",
       0,
       {With("fillRect 220 77 60 12", "#ffffff"),
        With("string 220 73 140 20 font=3 align=0 \"6月5日 印刷\"", "#ff0000")}},
      {3,
       "03",
       "2015",
       "2/14～3/13",
       1,
       {With("fillRect 220 77 60 12", "#ffffff"),
        With("string 220 73 140 20 font=3 align=0 \"June 5\"", "#ff0000")}},
      {4,
       "02",
       "2015",
       "1/17～2/13",
       1,
       {With("fillRect 220 77 60 12", "#ffffff"),
        With("string 220 73 140 20 font=3 align=0 \"June 5\"", "#ff0000")}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.period);
    bp_switch_flag = c.period;
    title_language = c.language;
    const support::DrawRecorder rec = support::recordStep(DrawTitle);
    // The first four logged lines are the period block: number, year, dates and its frame.
    const std::vector<std::string> block(rec.lines().begin(), rec.lines().begin() + 4);
    EXPECT_EQ(block,
              (std::vector<std::string>{
                  With("fillString 36 28 100 35 font=7 align=4 \"" + std::string(c.number) + "\""),
                  With("fillString 36 60 100 22 font=4 align=3 \"" + std::string(c.year) + "\""),
                  With("string 33 85 106 15 font=2 align=2 \"" + std::string(c.dates) + "\""),
                  With("rect 48 28 76 54"),
              }));
    // The last two are the caption. For an earlier period it is red, and in Japanese it reads
    // "6月5日 印刷" instead of title_date.
    const std::vector<std::string> caption(rec.lines().end() - 2, rec.lines().end());
    EXPECT_EQ(caption, c.caption);
  }
}

// The current period: the day of the data found in the calendar gets the
// marker, in the day's colour, between the month and "日の情報".
TEST_F(TitleDrawTest, DateCaptionOfTheCurrentPeriod) {
  // Each %k becomes dx + k, so the four nested rectangles shift by one pixel each. At dx 250, %0 →
  // 250 and %3 → 253.
  const std::vector<std::string> marker5 = {
      "fillRect %3 74 19 18 fore=#cee7ca back=#ffffff width=1 hatch=0",
      "rect %1 72 23 22 fore=#00cc00 back=#ffffff width=2 hatch=0",
      "rect %2 73 21 20 fore=#00ff00 back=#ffffff width=1 hatch=0",
      With("rect %3 74 19 18"),
      With("rect %0 71 25 24"),
      With("string %1 72 24 22 font=2 align=2 \"5\""),
  };
  // The marker lines at dx.
  const auto markerAt = [&](long dx) {
    std::vector<std::string> lines;
    // Each line is taken by value because the placeholders are replaced in place.
    for (std::string l : marker5) {
      for (int k = 0; k < 4; ++k) {
        const std::string key = "%" + std::to_string(k);
        const auto at = l.find(key);
        if (at != std::string::npos) l.replace(at, key.size(), std::to_string(dx + k));
      }
      lines.push_back(l);
    }
    return lines;
  };
  // The month is at 220, the marker at 250 and "日の情報" at 276. In English, "June " at 220 is
  // followed by the marker at 270 with no trailing text.
  std::vector<std::string> japanese = {
      With("string 220 73 140 20 font=3 align=0 \"6月\""),
      With("string 276 73 140 20 font=3 align=0 \"日の情報\""),
  };
  for (const std::string& l : markerAt(250))
    japanese.push_back(l);
  std::vector<std::string> english = {With("string 220 73 140 20 font=3 align=0 \"June \"")};
  for (const std::string& l : markerAt(270))
    english.push_back(l);

  const struct {
    int language;
    const char* date;
    std::vector<std::string> lines;
  } cases[] = {
      {0, "6月5日の情報", japanese},
      {1, "6月5日の情報", english},
      {0,
       "6月6日の情報",  // not in the calendar: the plain date
       {With("fillRect 220 77 60 12", "#ffffff"),
        With("string 220 73 140 20 font=3 align=0 \"6月6日の情報\"")}},
      {1,
       "6月6日の情報",
       {With("fillRect 220 77 60 12", "#ffffff"),
        With("string 220 73 140 20 font=3 align=0 \"June 5\"")}},
      {0,
       "2015/06/05,9:05の情報",  // a date that did not parse
       {With("fillRect 220 77 60 12", "#ffffff"),
        With("string 220 73 140 20 font=3 align=0 \"2015/06/05,9:05の情報\"")}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.date);
    SCOPED_TRACE(c.language);
    title_language = c.language;
    title_date = c.date;
    EXPECT_EQ(support::recordStep(DrawTitle_Today).lines(), c.lines);
  }
}

// A two-line note gets a box 75 high with alignment 5; one line gets 24 high with alignment 0.
// Both are drawn in #ff6633 at x 1038.
TEST_F(TitleDrawTest, NotesOnOneLineOrInATallBox) {
  dat.legFilter = "123456789012345";
  std::vector<std::string> notes =
      support::linesWith(support::recordStep(DrawTitle).lines(), "string 1038 ");
  EXPECT_EQ(notes, (std::vector<std::string>{With("string 1038 25 236 75 font=1 align=5 "
                                                  "\"表示レッグ番号＝1234567890\\n12345\"",
                                                  "#ff6633")}));
  dat.legFilter = "1,2";
  notes = support::linesWith(support::recordStep(DrawTitle).lines(), "string 1038 ");
  EXPECT_EQ(notes,
            (std::vector<std::string>{
                With("string 1038 25 236 24 font=1 align=0 \"表示レッグ番号＝1,2\"", "#ff6633")}));
}

// With the badges hidden and a caution in the boxes only the caution row is
// drawn, at (PW - 174, 54).
TEST_F(TitleDrawTest, CautionRowAlone) {
  enrlvl_invisible = true;
  title_caution_flag = true;
  const std::vector<std::string> lines = support::recordStep(DrawTitle).lines();
  // " 1274 " catches the sample and its outline, and " 1315 " the caption, at 1274 + 39 + 2.
  std::vector<std::string> legend = support::linesWith(lines, " 1274 ");
  for (const std::string& caption : support::linesWith(lines, " 1315 "))
    legend.push_back(caption);
  EXPECT_EQ(legend, (std::vector<std::string>{
                        With("fillString 1274 54 39 14 font=0 align=2 \"(注意)\""),
                        With("rect 1274 54 39 15", "#bf5b00"),
                        With("string 1315 54 108 14 font=0 align=0 \"代金決済と出荷待\""),
                    }));
}

// On page 1 of a tree of several pages the badge rows get white
// backgrounds; on a tree of one page they do not.
TEST_F(TitleDrawTest, BadgeRowBackgroundsOnPageOne) {
  // All three badge rows are shown. With two pages, each gets a white strip 108 wide at 28, 47 and
  // 66.
  ma_invisible = false;
  page_btn_num[0][0] = 1;
  for (int pages : {1, 2}) {
    SCOPED_TRACE(pages);
    title_page_max = pages;
    const std::vector<std::string> backs =
        support::linesWith(support::recordStep(DrawTitle).filtered("fillRect"), " 1274 ");
    if (pages == 1) {
      EXPECT_TRUE(backs.empty());
    } else {
      EXPECT_EQ(backs, (std::vector<std::string>{With("fillRect 1274 28 108 14", "#ffffff"),
                                                 With("fillRect 1274 47 108 14", "#ffffff"),
                                                 With("fillRect 1274 66 108 14", "#ffffff")}));
    }
  }
}

// The underline is two lines, 2 pixels apart, spanning the label's width: 52 to 122 for "Page3/5"
// and 62 to 112 for "2/4頁". There is no label with one page, an empty page on screen, or a number
// past the maximum.
TEST_F(TitleDrawTest, PageLabelAndItsUnderline) {
  const struct {
    int shown;  // page_btn_num of the page on screen
    int max;
    int language;
    std::vector<std::string> lines;
  } cases[] = {
      {3,
       5,
       1,
       {With("string 39 105 96 20 font=3 align=2 \"Page3/5\""), With("line 52 125 122 125"),
        With("line 52 127 122 127")}},
      {2,
       4,
       0,
       {With("string 39 105 96 20 font=3 align=2 \"2/4頁\""), With("line 62 125 112 125"),
        With("line 62 127 112 127")}},
      {1, 1, 0, {}},  // one page: no label
      {0, 3, 0, {}},  // an empty page on screen
      {6, 5, 1, {}},  // a number past the last page
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.max);
    page_btn_num[0][0] = c.shown;
    title_page_max = c.max;
    title_language = c.language;
    EXPECT_EQ(support::recordStep(DrawTitle_Page).lines(), c.lines);
  }
}

// The white boxes that cut the outline of the exception capsule and sit
// behind the caption of the terminated capsule.
TEST_F(TitleDrawTest, LegendCapsuleWhiteBoxes) {
  // Boxes span x - 1 to x + w + 1 across the top outline for the exception capsule. For
  // "Terminated" one box sits behind the caption; for "解 約" there is one box per character.
  const struct {
    long x, w;
    const char* text;
    const char* colour;
    int language;
    std::vector<std::string> boxes;
  } cases[] = {
      {669,
       150,
       " 代金決済と出荷待",
       "#bf5b00",
       0,
       {With("fillPoly 4 668,36 668,41 820,41 820,36", "#ffffff", 1)}},
      {829,
       100,
       "Terminated",
       "#6a6a6a",
       1,
       {With("fillPoly 4 844,35 844,44 909,44 909,35", "#ffffff", 1)}},
      {829,
       100,
       "解 約",
       "#6a6a6a",
       0,
       {With("fillPoly 4 861,33 861,45 874,45 874,33", "#ffffff", 1),
        With("fillPoly 4 881,33 881,45 893,45 893,33", "#ffffff", 1)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    title_language = c.language;
    const support::DrawRecorder rec =
        support::recordStep([&] { DrawTitle_Cell(c.x, 28, c.w, 22, c.text, c.colour, c.colour); });
    std::vector<std::string> polys = rec.filtered("fillPoly");
    // Drops the first fillPoly, the capsule's own fill, so at least one must be logged.
    polys.erase(polys.begin());  // the capsule's own fill
    EXPECT_EQ(polys, c.boxes);
    // The step always ends with the caption, centred in font 0 across the capsule.
    EXPECT_EQ(rec.lines().back(),
              With("string " + std::to_string(c.x) + " 28 " + std::to_string(c.w) +
                   " 22 font=0 align=2 \"" + c.text + "\""));
  }
}

}  // namespace
