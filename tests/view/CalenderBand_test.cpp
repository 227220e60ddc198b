// The calendar band: where the day cells lie, their colours, and which day
// of the selected period is the day of the data.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/StepRecorder.h"
#include "tree/BpCalender.h"
#include "view/CalenderBand.h"
#include "view/ViewState.h"

namespace {

TEST(CalenderBandTest, CellsStepByDayAndByWeek) {
  const struct {
    int day;
    long x;
    const char* colour;
  } cases[] = {
      {0, 538, "#ffffff"},   {1, 567, "#ffffff"},   {2, 596, "#fccab6"},   {6, 712, "#fccab6"},
      {7, 749, "#ffffff"},   {9, 807, "#bcb9db"},   {13, 923, "#bcb9db"},  {14, 960, "#ffffff"},
      {16, 1018, "#b9e5fa"}, {21, 1171, "#ffffff"}, {23, 1229, "#cee7ca"}, {27, 1345, "#cee7ca"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.day);
    EXPECT_EQ(CalenderCellX(c.day), c.x);
    EXPECT_STREQ(CalenderDayColour(c.day), c.colour);
  }
}

TEST(CalenderBandTest, MonthAndDayOfTheDataDate) {
  const struct {
    const char* date;
    bool parses;
    const char* month;
    const char* day;
  } cases[] = {
      {"6月5日の情報", true, "6", "5"},
      {"12月31日の情報", true, "12", "31"},
      {"2015/06/05, 9:05の情報", false, "", ""},  // an information date that did not parse
      {"6月5日", true, "6", "5"},
      {"6月5日の情報、7日", false, "", ""},  // two "日" give three pieces
      {"", false, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.date);
    WSCstring month("x"), day("y");
    EXPECT_EQ(DataDateMonthDay(WSCstring(c.date), &month, &day), c.parses);
    EXPECT_EQ(month.utf8(), c.month);
    EXPECT_EQ(day.utf8(), c.day);
  }
}

// BP2015-06 runs from 9 May (day 0) to 5 June (day 27); the next period
// starts on 6 June.
TEST(CalenderBandTest, DataDayInTheSelectedPeriod) {
  const struct {
    const char* period;
    const char* date;
    int day;
  } cases[] = {
      {"BP2015-06", "6月5日の情報", 27},
      {"BP2015-06", "5月9日の情報", 0},
      {"BP2015-06", "5月31日の情報", 22},
      {"BP2015-06", "6月1日の情報", 23},
      {"BP2015-06", "6月6日の情報", -1},  // in the next period
      {"BP2015-06", "6月31日の情報", -1},
      {"BP2015-06", "no date", -1},
      {"BP", "6月5日の情報", -1},  // invalid period: empty calendar texts
      {"BP", "no date", -1},       // and a date that does not parse marks nothing either
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.period) + " " + c.date);
    setBpCalender(WSCstring(c.period));
    title_date = WSCstring(c.date);
    EXPECT_EQ(CalenderDataDay(), c.day);
  }
}

// The band drawn for one period, date and language.
class CalenderDrawTest : public testing::Test {
 protected:
  void SetUp() override { support::standardViewState(); }
  void TearDown() override {
    title_language = 0;
    title_date = WSCstring();
    setBpCalender(WSCstring("BP"));
  }
  static support::DrawRecorder Draw(const char* period, const char* date, int language = 0) {
    setBpCalender(WSCstring(period));
    title_date = WSCstring(date);
    title_language = language;
    return support::recordStep(DrawBpCalender);
  }
  static std::string Black(const std::string& call, int width = 1) {
    return call + " fore=#000000 back=#ffffff width=" + std::to_string(width) + " hatch=0";
  }
};

// BP2015-06 (9 May to 5 June 2015) and the period after it (6 June to
// 3 July): tall cells where a month begins, both labels, payment markers over
// short cells, the data day of 5 June marked in the first row.
TEST_F(CalenderDrawTest, KnownPeriod) {
  const support::DrawRecorder rec = Draw("BP2015-06", "6月5日の情報");
  const std::vector<std::string> fillStrings = rec.filtered("fillString");
  EXPECT_EQ(fillStrings, (std::vector<std::string>{
                             Black("fillString 865 937 28 12 font=0 align=8 \"代引\""),
                             Black("fillString 1287 937 28 12 font=0 align=8 \"CARD\""),
                             Black("fillString 492 953 40 18 font=2 align=1 \"BP06\""),
                             Black("fillString 492 984 40 18 font=2 align=1 \"BP07\""),
                         }));

  // Tall cells: first row at days 0 (May) and 23 (June), second row at
  // days 0 (June) and 25 (July).
  EXPECT_EQ(support::linesWith(rec.filtered("rect"), " 942 27 33 "),
            (std::vector<std::string>{Black("rect 538 942 27 33"), Black("rect 1229 942 27 33")}));
  EXPECT_EQ(support::linesWith(rec.filtered("rect"), " 978 27 26 "),
            (std::vector<std::string>{Black("rect 538 978 27 26"), Black("rect 1287 978 27 26")}));
  EXPECT_EQ(support::linesFrom(rec.lines(), Black("rect 1229 942 27 33"), 4),
            (std::vector<std::string>{
                Black("rect 1229 942 27 33"),
                Black("line 1236 964 1250 951"),
                Black("string 1229 942 18 20 font=0 align=2 \"6\""),
                Black("string 1238 953 18 20 font=0 align=2 \"1\""),
            }));
  EXPECT_EQ(support::linesFrom(rec.lines(), Black("rect 1287 978 27 26"), 4),
            (std::vector<std::string>{
                Black("rect 1287 978 27 26"),
                Black("line 1294 997 1308 984"),
                Black("string 1287 978 18 14 font=0 align=2 \"7\""),
                Black("string 1296 990 18 14 font=0 align=2 \"1\""),
            }));

  // The one marked cell: day 27, a short cell.
  EXPECT_EQ(rec.filtered("fillRect").size(), 56u);
  EXPECT_EQ(support::linesWith(rec.lines(), "#00cc00").size(), 1u);
  EXPECT_EQ(
      support::linesFrom(rec.lines(),
                         "fillRect 1348 952 21 20 fore=#cee7ca back=#ffffff width=1 hatch=0", 6),
      (std::vector<std::string>{
          "fillRect 1348 952 21 20 fore=#cee7ca back=#ffffff width=1 hatch=0",
          "rect 1346 950 25 24 fore=#00cc00 back=#ffffff width=2 hatch=0",
          "rect 1347 951 23 22 fore=#00ff00 back=#ffffff width=1 hatch=0",
          Black("rect 1348 952 21 20"),
          Black("rect 1345 949 27 26"),
          Black("string 1346 950 26 24 font=2 align=2 \"5\""),
      }));
  // The second row of the same day, its own colour, never marked.
  EXPECT_EQ(support::linesWith(rec.lines(), " 1345 984 "),
            (std::vector<std::string>{
                "fillRect 1345 984 27 20 fore=#cee7ca back=#ffffff width=1 hatch=0",
                Black("rect 1345 984 27 20"),
            }));
}

TEST_F(CalenderDrawTest, DataDayMarksAtMostOneCellOfTheFirstRow) {
  const struct {
    const char* date;
    const char* markedFill;  // the fill of the marked cell, or nothing
  } cases[] = {
      {"5月9日の情報", "fillRect 541 945 21 27 fore=#ffffff back=#ffffff width=1 hatch=0"},
      {"5月12日の情報", "fillRect 628 952 21 20 fore=#fccab6 back=#ffffff width=1 hatch=0"},
      {"6月6日の情報", nullptr},  // in the next period
      {"June 5", nullptr},        // does not parse
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.date);
    const support::DrawRecorder rec = Draw("BP2015-06", c.date);
    const std::vector<std::string> green = support::linesWith(rec.lines(), "#00cc00");
    if (!c.markedFill) {
      EXPECT_TRUE(green.empty());
      continue;
    }
    ASSERT_EQ(green.size(), 1u);
    EXPECT_EQ(support::linesFrom(rec.lines(), c.markedFill, 1).size(), 1u);
  }
}

TEST_F(CalenderDrawTest, PaymentMarkersOverTallCellsAndOnlyInJapanese) {
  const struct {
    const char* period;
    int language;
    std::vector<std::string> markers;
  } cases[] = {
      {"BP2014-01",
       0,  // day 11 is 1 January
       {Black("fillString 865 930 28 12 font=0 align=8 \"代引\""),
        Black("fillString 1287 937 28 12 font=0 align=8 \"CARD\"")}},
      {"BP2015-07",
       0,  // day 25 is 1 July
       {Black("fillString 865 937 28 12 font=0 align=8 \"代引\""),
        Black("fillString 1287 930 28 12 font=0 align=8 \"CARD\"")}},
      {"BP2015-06", 1, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.period);
    const support::DrawRecorder rec = Draw(c.period, "", c.language);
    std::vector<std::string> markers = rec.filtered("fillString");
    markers.resize(markers.size() - 2);  // without the two labels
    EXPECT_EQ(markers, c.markers);
  }
}

// A period whose 18th day is the 1st of a month: the new month stands above
// the slash and the 1 below it.
TEST_F(CalenderDrawTest, MonthBeginningLateInThePeriod) {
  const support::DrawRecorder rec = Draw("BP1994-01", "");
  EXPECT_EQ(support::linesFrom(rec.lines(), Black("rect 1047 942 27 33"), 4),
            (std::vector<std::string>{
                Black("rect 1047 942 27 33"),
                Black("line 1054 964 1068 951"),
                Black("string 1047 942 18 20 font=0 align=2 \"2\""),
                Black("string 1056 953 18 20 font=0 align=2 \"1\""),
            }));
}

// Without valid calendar texts every cell is short and empty.
TEST_F(CalenderDrawTest, InvalidPeriod) {
  const support::DrawRecorder rec = Draw("BP2015-14", "6月5日の情報");
  EXPECT_EQ(support::linesWith(rec.filtered("rect"), " 27 26 ").size(), 28u);
  EXPECT_EQ(support::linesWith(rec.filtered("rect"), " 984 27 20 ").size(), 28u);
  EXPECT_TRUE(support::linesWith(rec.lines(), "#00cc00").empty());
  EXPECT_TRUE(rec.filtered("line").empty());
  for (const std::string& text : rec.filtered("string")) {
    SCOPED_TRACE(text);
    EXPECT_NE(text.find("\"\""), std::string::npos);
  }
  EXPECT_EQ(rec.filtered("fillString").back(),
            Black("fillString 492 984 40 18 font=2 align=1 \"\""));
}

}  // namespace
