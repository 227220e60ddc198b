#include "tree/BpDate.h"

#include <cstdint>
#include <cstdlib>

#include "data/MonthNames.h"
#include "data/TextNumber.h"

// Day numbers of the latest BP years and the dates around them exceed 32 bits.
static_assert(sizeof(long) >= 8, "day numbers need a 64-bit long");

const int dayOfM[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
const int dayOfM_LY[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

namespace {

constexpr long kFirstBpYear = 1994;
constexpr long kFirstBpDay = 8780;  // 15 January 1994
constexpr long kBpDays = 28;
constexpr long kBpsPerYear = 13;
constexpr long kDaysPer400Years = 146097;

void clearText(WSCstring* out) {
  *out = WSCstring();
}

long floorDiv(long a, long b) {
  return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

long floorMod(long a, long b) {
  return a - floorDiv(a, b) * b;
}

// Year and period of a BP text; false unless it splits at "-" into exactly
// two pieces.
bool splitBp(const WSCstring& text, long* year, long* period) {
  if (text.getWords("-") != 2) return false;
  *year = textNumber(text.getWord(0, "-"));
  *period = textNumber(text.getWord(1, "-"));
  return true;
}

void writeBp(long year, long period, WSCstring* out) {
  WSCstring text;
  text << year << (period < 10 ? "-0" : "-") << period;
  *out = text;
}

// Steps a BP text by `step` periods (negative: back) inside the 13-period
// year. The result is written even when it falls before 1994.
void stepBp(const WSCstring& bp, long step, WSCstring* out) {
  long year = 0;
  long period = 0;
  if (!readValidBp(bp, &year, &period)) {
    clearText(out);
    return;
  }
  period += step;
  if (period < 1) {
    period += kBpsPerYear;
    year -= 1;
  } else if (period > kBpsPerYear) {
    period -= kBpsPerYear;
    year += 1;
  }
  writeBp(year, period, out);
}

// Days from 1 January 1970 to the given date of the Gregorian calendar. A
// month outside 1 to 12 moves into the years around (0 is December of the
// year before) and a day outside the month runs on into the months around
// (0 is the last day of the month before). Counts calendar days, so no time
// zone or daylight-saving change can shift the result.
long daysFromCivil(long year, long month, long day) {
  year += floorDiv(month - 1, 12);
  month = floorMod(month - 1, 12) + 1;
  // Count from 1 March of year 0, so that the leap day ends a year.
  if (month <= 2) year -= 1;
  const long era = floorDiv(year, 400);
  const long yearOfEra = year - era * 400;
  const long marchMonth = (month + 9) % 12;
  const long dayOfYear = (153 * marchMonth + 2) / 5;
  const long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * kDaysPer400Years + dayOfEra - 719468 + (day - 1);
}

}  // namespace

bool isValidBp(long year, long period) {
  return period >= 1 && period <= kBpsPerYear && year >= kFirstBpYear;
}

bool readValidBp(const WSCstring& text, long* year, long* period) {
  return splitBp(text, year, period) && isValidBp(*year, *period);
}

long bpFirstDay(long year, long period) {
  return kFirstBpDay + (year - kFirstBpYear) * kBpsPerYear * kBpDays + (period - 1) * kBpDays;
}

int checkLeapYear(int year) {
  return ((year % 4 == 0 && year % 100 != 0) || year % 400 == 0) ? 1 : 0;
}

void StrDate2Num(WSCstring date, WSCstring* year, WSCstring* month, WSCstring* day) {
  if (date.getWords(" ") != 3) {
    clearText(year);
    clearText(month);
    clearText(day);
    return;
  }
  WSCstring m = date.getWord(0, " ");
  WSCstring d = date.getWord(1, " ");
  WSCstring y = date.getWord(2, " ");
  for (int i = 0; i < 12; ++i)
    m.replaceString(months::kAbbreviations[i], months::kPlain[i], 1);
  for (int i = 0; i < months::kZeroLed; ++i)
    d.replaceString(months::kTwoDigits[i], months::kPlain[i], 1);
  y.setEncoding(WS_EN_UTF8);
  m.setEncoding(WS_EN_UTF8);
  d.setEncoding(WS_EN_UTF8);
  *year = y;
  *month = m;
  *day = d;
}

void Time_t2Mmdd(long dayNumber, WSCstring* month, WSCstring* day) {
  // Months and days repeat every 400 Gregorian years, so only the place of
  // the day inside that cycle matters; this bounds the count of years below
  // and gives true calendar dates before 1970 as well.
  long rest = floorMod(dayNumber, kDaysPer400Years);
  int year = 1970;
  for (;;) {
    const long length = checkLeapYear(year) ? 366 : 365;
    if (rest < length) break;
    rest -= length;
    ++year;
  }
  long dayOfYear = rest + 1;
  const int* lengths = checkLeapYear(year) ? dayOfM_LY : dayOfM;
  int m = 1;
  while (m < 12 && dayOfYear > lengths[m - 1]) {
    dayOfYear -= lengths[m - 1];
    ++m;
  }
  WSCstring monthText;
  monthText << m;
  WSCstring dayText;
  dayText << dayOfYear;
  *month = monthText;
  *day = dayText;
}

void Bp2ZenBp(WSCstring bp, WSCstring* out) {
  stepBp(bp, -1, out);
}
void Bp2Z2Bp(WSCstring bp, WSCstring* out) {
  stepBp(bp, -2, out);
}
void Bp2Z3Bp(WSCstring bp, WSCstring* out) {
  stepBp(bp, -3, out);
}
void Bp2Z4Bp(WSCstring bp, WSCstring* out) {
  stepBp(bp, -4, out);
}
void Bp2JiBp(WSCstring bp, WSCstring* out) {
  stepBp(bp, 1, out);
}

void Bp2Date(WSCstring bp, WSCstring* out) {
  long year = 0;
  long period = 0;
  if (!readValidBp(bp, &year, &period)) {
    clearText(out);
    return;
  }
  const long first = bpFirstDay(year, period);
  WSCstring firstMonth, firstDay, lastMonth, lastDay;
  Time_t2Mmdd(first, &firstMonth, &firstDay);
  Time_t2Mmdd(first + kBpDays - 1, &lastMonth, &lastDay);
  WSCstring text;
  text << firstMonth << "/" << firstDay << "～" << lastMonth << "/" << lastDay;
  *out = text;
}

void Date2Bp(WSCstring date, WSCstring* out) {
  WSCstring year, month, day;
  StrDate2Num(date, &year, &month, &day);
  if (year.getChars() == 0 || month.getChars() == 0 || day.getChars() == 0) {
    clearText(out);
    return;
  }
  const long days =
      daysFromCivil(textNumber(year), textNumber(month), textNumber(day)) - kFirstBpDay;
  long bpYear = kFirstBpYear;
  long period = 1;
  if (days >= kBpDays) {
    const long periods = days / kBpDays;
    bpYear += periods / kBpsPerYear;
    period += periods % kBpsPerYear;
  }
  writeBp(bpYear, period, out);
}

bool ChkKonBp(WSCstring title, long year, long period) {
  title.delString("BP", 1);
  long titleYear = 0;
  long titlePeriod = 0;
  if (!readValidBp(title, &titleYear, &titlePeriod)) return false;
  return titleYear == year && titlePeriod == period;
}

bool ChkFutureSignup(WSCstring title, long year, long period) {
  title.delString("BP", 1);
  long titleYear = 0;
  long titlePeriod = 0;
  if (!readValidBp(title, &titleYear, &titlePeriod)) return false;
  return titleYear < year || (titleYear == year && titlePeriod < period);
}
