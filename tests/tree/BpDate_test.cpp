/*
 * Checks the period arithmetic on "yyyy-pp" texts. A year has 13 periods of 28 days, and the first
 * valid period, 1994-01, begins 15 January. run starts every output at kStale, so a function that
 * leaves its output untouched fails, and run also checks that the result is labelled UTF-8.
 * Date2Bp is run in three time zones, because a count from local midnights could shift a date into
 * the period before.
 */
#include "tree/BpDate.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

namespace {

// A text that every function must overwrite or clear.
const char* const kStale = "stale";

// The input is passed by value and the output through a pointer. A result that is not cleared or
// rewritten still reads "stale".
std::string run(void (*fn)(WSCstring, WSCstring*), const char* input) {
  WSCstring out(kStale);
  fn(WSCstring(input), &out);
  EXPECT_EQ(out.getEncoding(), WS_EN_UTF8) << input;
  return out.utf8();
}

TEST(CheckLeapYearTest, FollowsTheGregorianRules) {
  const struct {
    int year;
    int leap;
  } cases[] = {{2015, 0}, {2016, 1}, {1900, 0}, {2000, 1}, {2100, 0}, {2400, 1}, {1970, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(checkLeapYear(c.year), c.leap) << c.year;
}

// ZenBp steps back one period, Z2, Z3 and Z4 step back two, three and four, and JiBp steps forward
// one, wrapping between 13 and 01 of the next year. For example, 2015-02 two back is 2014-13.
TEST(NeighbourPeriodsTest, StepInsideTheThirteenPeriodYear) {
  const struct {
    void (*fn)(WSCstring, WSCstring*);
    const char* name;
    const char* input;
    const char* expected;
  } cases[] = {
      {Bp2ZenBp, "Bp2ZenBp", "2015-06", "2015-05"},
      {Bp2ZenBp, "Bp2ZenBp", "2015-01", "2014-13"},
      {Bp2ZenBp, "Bp2ZenBp", "2015-6", "2015-05"},
      {Bp2ZenBp, "Bp2ZenBp", "2015-11", "2015-10"},
      {Bp2Z2Bp, "Bp2Z2Bp", "2015-02", "2014-13"},
      {Bp2Z2Bp, "Bp2Z2Bp", "2015-01", "2014-12"},
      {Bp2Z2Bp, "Bp2Z2Bp", "2015-03", "2015-01"},
      {Bp2Z3Bp, "Bp2Z3Bp", "2015-03", "2014-13"},
      {Bp2Z3Bp, "Bp2Z3Bp", "2015-04", "2015-01"},
      {Bp2Z4Bp, "Bp2Z4Bp", "2015-04", "2014-13"},
      {Bp2Z4Bp, "Bp2Z4Bp", "2015-05", "2015-01"},
      {Bp2Z4Bp, "Bp2Z4Bp", "2015-13", "2015-09"},
      {Bp2Z4Bp, "Bp2Z4Bp", "1994-02", "1993-11"},  // written though no longer valid
      {Bp2JiBp, "Bp2JiBp", "2014-13", "2015-01"},
      {Bp2JiBp, "Bp2JiBp", "2015-06", "2015-07"},
      {Bp2JiBp, "Bp2JiBp", "2015-9", "2015-10"},
      {Bp2JiBp, "Bp2JiBp", " 2015-+6", "2015-07"},  // read as strtol reads
  };
  for (const auto& c : cases)
    EXPECT_EQ(run(c.fn, c.input), c.expected) << c.name << " " << c.input;
}

// Every function must clear its output for each of these texts, including the period-shaped ones
// before 1994 or outside 01 to 13.
TEST(NeighbourPeriodsTest, InvalidTextsClearTheOutput) {
  void (*const fns[])(WSCstring, WSCstring*) = {Bp2ZenBp, Bp2Z2Bp, Bp2Z3Bp,
                                                Bp2Z4Bp,  Bp2JiBp, Bp2Date};
  const char* const invalid[] = {"",        "2015",      "2015-06-01", "2015-00", "2015-14",
                                 "1993-05", "BP2015-06", "-06",        "2015-",   "abc-xyz"};
  for (auto* fn : fns) {
    for (const char* input : invalid)
      EXPECT_EQ(run(fn, input), "") << input;
  }
}

// Each result spans 28 days: 1994-01 runs from 15 January to 11 February. "99999999999" gives the
// same days as 2147483647, so the year is held at that value.
TEST(Bp2DateTest, GivesFirstAndLastDay) {
  const struct {
    const char* input;
    const char* expected;
  } cases[] = {
      {"2015-06", "5/9～6/5"},
      {"2015-6", "5/9～6/5"},
      {"1994-01", "1/15～2/11"},
      {"1994-13", "12/17～1/13"},
      {"1995-01", "1/14～2/10"},
      {"2016-01", "12/19～1/15"},
      {"2000-02", "2/5～3/3"},    // runs over 29 February 2000
      {"2100-07", "2/20～3/19"},  // 2100 is no leap year
      {"2147483647-01", "9/30～10/27"},
      {"99999999999-01", "9/30～10/27"},  // held to the 32-bit range
  };
  for (const auto& c : cases)
    EXPECT_EQ(run(Bp2Date, c.input), c.expected) << c.input;
}

// The number counts days from 1 January 1970, which is day 0. 11016 is 29 February 2000, and
// negative numbers count back before 1970.
TEST(TimeT2MmddTest, GivesMonthAndDay) {
  const struct {
    long dayNumber;
    const char* month;
    const char* day;
  } cases[] = {
      {0, "1", "1"},
      {8780, "1", "15"},
      {11016, "2", "29"},  // 29 February 2000
      {11017, "3", "1"},
      {364, "12", "31"},
      {365, "1", "1"},
      {47541, "3", "1"},  // 1 March 2100, the day after 28 February
      {-1, "12", "31"},   // the day before 1970 is a calendar date too
      {781683330472 + 27, "10", "27"},
  };
  for (const auto& c : cases) {
    WSCstring month(kStale), day(kStale);
    Time_t2Mmdd(c.dayNumber, &month, &day);
    EXPECT_EQ(month.utf8(), c.month) << c.dayNumber;
    EXPECT_EQ(day.utf8(), c.day) << c.dayNumber;
  }
}

// The text must have three blank-separated pieces, month, day and year, or all three outputs are
// cleared. An upper-case month name becomes its number, a day loses its leading zero, and a
// lower-case name is kept as written.
TEST(StrDate2NumTest, SplitsADateText) {
  const struct {
    const char* date;
    const char* year;
    const char* month;
    const char* day;
  } cases[] = {
      {"JUN 05 2015", "2015", "6", "5"},
      {"OCT 10 2015", "2015", "10", "10"},
      {"JAN 01 1994", "1994", "1", "1"},
      {"DEC 31 1999", "1999", "12", "31"},
      {"jun 05 2015", "2015", "jun", "5"},  // another case stays as it is
      {"JUN  2015", "2015", "6", ""},       // empty day piece
      {"JUN 2015", "", "", ""},
      {"JUN 05 2015 X", "", "", ""},
      {"", "", "", ""},
  };
  for (const auto& c : cases) {
    WSCstring year(kStale), month(kStale), day(kStale);
    StrDate2Num(WSCstring(c.date), &year, &month, &day);
    EXPECT_EQ(year.utf8(), c.year) << c.date;
    EXPECT_EQ(month.utf8(), c.month) << c.date;
    EXPECT_EQ(day.utf8(), c.day) << c.date;
  }
}

// The input is labelled Shift_JIS, yet all three outputs must come out labelled UTF-8.
TEST(StrDate2NumTest, DeliversUtf8FromAShiftJisText) {
  WSCstring year, month, day;
  StrDate2Num(WSCstring("JUN 05 2015", WS_EN_SJIS), &year, &month, &day);
  EXPECT_EQ(month.utf8(), "6");
  EXPECT_EQ(month.getEncoding(), WS_EN_UTF8);
  EXPECT_EQ(year.getEncoding(), WS_EN_UTF8);
  EXPECT_EQ(day.getEncoding(), WS_EN_UTF8);
}

// Sets the process's time zone for one scope and restores the old one.
class ScopedTimeZone {
 public:
  // Saves TZ only if it was set, so the destructor can restore it or unset it. tzset makes the C
  // library read the new value.
  explicit ScopedTimeZone(const char* zone) {
    if (const char* old = std::getenv("TZ")) {
      hadZone_ = true;
      oldZone_ = old;
    }
    setenv("TZ", zone, 1);
    tzset();
  }
  ~ScopedTimeZone() {
    if (hadZone_) {
      setenv("TZ", oldZone_.c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }
  ScopedTimeZone(const ScopedTimeZone&) = delete;
  ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

 private:
  bool hadZone_ = false;
  std::string oldZone_;
};

// tm_isdst = -1 lets mktime decide whether summer time applies. Noon keeps the time clear of the
// change-over hours.
bool summerTimeOn(int month, int day) {
  std::tm noon{};
  noon.tm_year = 2015 - 1900;
  noon.tm_mon = month - 1;
  noon.tm_mday = day;
  noon.tm_hour = 12;
  noon.tm_isdst = -1;
  std::mktime(&noon);
  return noon.tm_isdst > 0;
}

// True when the current zone keeps summer time in January or in June.
bool zoneHasSummerTime() {
  // January covers Sydney's summer time and June covers New York's. If neither has it, the zone
  // data is missing.
  return summerTimeOn(1, 15) || summerTimeOn(6, 6);
}

class Date2BpInZoneTest : public ::testing::TestWithParam<const char*> {};

// Counting from local midnights would lose an hour across a change to summer
// time and move dates such as JUN 06 2015 into the period before.
TEST_P(Date2BpInZoneTest, GivesThePeriodOfTheDate) {
  ScopedTimeZone zone(GetParam());
  // UTC always runs. The other zones are skipped when their summer-time data cannot be found.
  if (std::string(GetParam()) != "UTC" && !zoneHasSummerTime()) {
    GTEST_SKIP() << "no daylight-saving data for " << GetParam();
  }
  const struct {
    const char* date;
    const char* expected;
  } cases[] = {
      {"JAN 15 1994", "1994-01"},
      {"FEB 11 1994", "1994-01"},
      {"FEB 12 1994", "1994-02"},
      {"JAN 13 1995", "1994-13"},
      {"JAN 14 1995", "1995-01"},
      {"JUN 05 2015", "2015-06"},
      {"JUN 06 2015", "2015-07"},
      {"JUL 03 2015", "2015-07"},
      {"JUL 04 2015", "2015-08"},
      {"DEC 31 1993", "1994-01"},
      {"JAN 01 1900", "1994-01"},
      {"JUN 2015", ""},
      {"JUN  2015", ""},
      {" 05 2015", ""},
      {"JUN 05 ", ""},
      {"", ""},
      // Out-of-range days and months run on into the months and years around.
      {"MAY 37 2015", "2015-07"},  // 6 June
      {"JUN 00 2015", "2015-06"},  // 31 May
      {"FEB 28 2025", "2025-03"},
      {"FEB 29 2025", "2025-04"},  // 1 March
      {"FEB 31 2024", "2024-04"},  // 2 March in a leap year
      {"FEB 30 2024", "2024-03"},
      {"XXX 06 2015", "2014-13"},  // month 0: 6 December 2014
      {"13 06 2014", "2015-01"},   // month 13: 6 January 2015
      {"JUN 05 99999999999", "2154813993-06"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(run(Date2Bp, c.date), c.expected) << c.date;
}

INSTANTIATE_TEST_SUITE_P(Zones, Date2BpInZoneTest,
                         ::testing::Values("UTC", "America/New_York", "Australia/Sydney"));

// ChkKonBp is true only when the entry period equals the title's. ChkFutureSignup is true only
// when it lies after it. Titles such as "2015-06" and "2015-BP06" are read like "BP2015-06". An
// invalid title makes both false, whatever the entry.
TEST(EntryPeriodTest, CompareTheTitleWithAnEntryPeriod) {
  const struct {
    const char* title;
    long year;
    long period;
    bool konBp;
    bool future;
  } cases[] = {
      {"BP2015-06", 2015, 6, true, false},
      {"BP2015-6", 2015, 6, true, false},
      {"2015-06", 2015, 6, true, false},
      {"2015-BP06", 2015, 6, true, false},
      {"BP2015-06", 2015, 7, false, true},
      {"BP2015-06", 2016, 1, false, true},
      {"BP2015-06", 2015, 5, false, false},
      {"BP2015-06", 2014, 13, false, false},
      {"BP2015-06", 0, 0, false, false},
      {"BP", 2015, 6, false, false},
      {"BP", 0, 0, false, false},
      {"BP2015-14", 2016, 1, false, false},
      {"BP1993-11", 1993, 11, false, false},
      {"BP2015-06-01", 2016, 1, false, false},
      {"XBP2015-06", 2015, 6, false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ChkKonBp(WSCstring(c.title), c.year, c.period), c.konBp)
        << c.title << " " << c.year << "-" << c.period;
    EXPECT_EQ(ChkFutureSignup(WSCstring(c.title), c.year, c.period), c.future)
        << c.title << " " << c.year << "-" << c.period;
  }
}

}  // namespace
