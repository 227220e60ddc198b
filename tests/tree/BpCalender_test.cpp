/*
 * setBpCalender fills six globals from a title such as "BP2015-06". They are a 28-day row of days
 * with month marks for the period, a second row for the next period, and the two period labels.
 * joinDays and monthMarks flatten those rows so a case can compare them as one text and one map.
 * An invalid title empties all six.
 */
#include "tree/BpCalender.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// The 28 days of a calendar row, joined by blanks.
std::string joinDays(const WSCstring* days) {
  // Reads exactly 28 entries, so the arrays must hold at least that many.
  std::string joined;
  for (int k = 0; k < 28; ++k) {
    if (k > 0) joined += ' ';
    joined += days[k].utf8();
  }
  return joined;
}

// The month marks of a calendar row: index -> month, empty entries left out.
std::map<int, std::string> monthMarks(const WSCstring* months) {
  // A mark appears only where a new month starts, so the empty entries are dropped.
  std::map<int, std::string> marks;
  for (int k = 0; k < 28; ++k) {
    if (!months[k].utf8().empty()) marks[k] = months[k].utf8();
  }
  return marks;
}

// days and nextDays are the two rows joined by blanks. months and nextMonths map an index to its
// month mark. bp and jibp are the expected labels.
struct CalenderCase {
  const char* title;
  const char* days;
  std::map<int, std::string> months;
  const char* nextDays;
  std::map<int, std::string> nextMonths;
  const char* bp;
  const char* jibp;
};

class SetBpCalenderTest : public ::testing::TestWithParam<CalenderCase> {};

// For "BP2015-06" the row starts on 9 May, marked 5 at index 0. 1 June falls 23 days later, so 6
// is marked at index 23. The next period starts 6 June, and 1 July is marked 7 at index 25. Period
// 13 is followed by BP01, whose row starts on 19 December.
TEST_P(SetBpCalenderTest, FillsBothPeriods) {
  const CalenderCase& c = GetParam();
  setBpCalender(WSCstring(c.title));
  EXPECT_EQ(joinDays(calender_day), c.days);
  EXPECT_EQ(monthMarks(calender_month), c.months);
  EXPECT_EQ(joinDays(next_bp_cal_day), c.nextDays);
  EXPECT_EQ(monthMarks(next_bp_cal_month), c.nextMonths);
  EXPECT_EQ(calender_bp.utf8(), c.bp);
  EXPECT_EQ(calender_jibp.utf8(), c.jibp);
}

INSTANTIATE_TEST_SUITE_P(
    Periods, SetBpCalenderTest,
    ::testing::Values(
        CalenderCase{
            "BP2015-06",
            "9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30 31 1 2 3 4 5",
            {{0, "5"}, {23, "6"}},
            "6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30 1 2 3",
            {{0, "6"}, {25, "7"}},
            "BP06",
            "BP07"},
        CalenderCase{"BP2015-13",
                     "21 22 23 24 25 26 27 28 29 30 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18",
                     {{0, "11"}, {10, "12"}},
                     "19 20 21 22 23 24 25 26 27 28 29 30 31 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15",
                     {{0, "12"}, {13, "1"}},
                     "BP13",
                     "BP01"},
        CalenderCase{"BP1994-01",
                     "15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30 31 1 2 3 4 5 6 7 8 9 10 11",
                     {{0, "1"}, {17, "2"}},
                     "12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 1 2 3 4 5 6 7 8 9 10 11",
                     {{0, "2"}, {17, "3"}},
                     "BP01",
                     "BP02"},
        // The period piece is shown as written; the next one always has two digits.
        CalenderCase{
            "BP2015-6",
            "9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30 31 1 2 3 4 5",
            {{0, "5"}, {23, "6"}},
            "6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30 1 2 3",
            {{0, "6"}, {25, "7"}},
            "BP6",
            "BP07"},
        // 2000-02 runs over 29 February.
        CalenderCase{
            "BP2000-02",
            "5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 1 2 3",
            {{0, "2"}, {25, "3"}},
            "4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30 31",
            {{0, "3"}},
            "BP02",
            "BP03"}));

// Each invalid title follows a valid one, so any value the invalid call leaves in place shows up
// as not cleared.
TEST(SetBpCalenderInvalidTest, EmptiesAllSixValues) {
  const char* const titles[] = {"BP",           "",      "BP1993-05", "BP2015-14", "BP2015-00",
                                "BP2015-06-01", "BP2015"};
  for (const char* title : titles) {
    setBpCalender(WSCstring("BP2015-06"));
    setBpCalender(WSCstring(title));
    for (int k = 0; k < 28; ++k) {
      EXPECT_EQ(calender_day[k].utf8(), "") << title << " " << k;
      EXPECT_EQ(calender_month[k].utf8(), "") << title << " " << k;
      EXPECT_EQ(next_bp_cal_day[k].utf8(), "") << title << " " << k;
      EXPECT_EQ(next_bp_cal_month[k].utf8(), "") << title << " " << k;
    }
    EXPECT_EQ(calender_bp.utf8(), "") << title;
    EXPECT_EQ(calender_jibp.utf8(), "") << title;
  }
}

}  // namespace
