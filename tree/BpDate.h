// Business periods and date texts.
//
// A business period (BP) lasts 28 days and 13 of them make a BP year; BP
// 1994-01 begins on 15 January 1994 (day number 8780, counting days from
// 1 January 1970). A BP text is the year, a hyphen and the period number
// ("2015-06"); a BP title puts "BP" in front ("BP2015-06"). A date text is an
// upper-case English month abbreviation, the day and the year, separated by
// one blank ("JUN 05 2015").
//
// Every function takes its input by value and writes its result into the
// caller's text, always labelled UTF-8. None of them depends on the local time
// zone.
#pragma once

#include "toolkit/WSCstring.h"

// Month lengths, indexed by month - 1, of a common year and of a leap year.
extern const int dayOfM[12];
extern const int dayOfM_LY[12];

// 1 for a leap year of the Gregorian calendar, else 0.
int checkLeapYear(int year);

// Splits a date text into its year (as written), month (1 to 12 for "JAN" to
// "DEC") and day (leading zero removed). All three are cleared unless the
// text has exactly three blank-separated pieces.
void StrDate2Num(WSCstring date, WSCstring* year, WSCstring* month, WSCstring* day);

// Month and day of month of a day number, in decimal without leading zeros.
void Time_t2Mmdd(long dayNumber, WSCstring* month, WSCstring* day);

// The BP text 1, 2, 3 or 4 periods before, or 1 period after, a BP text. The
// output is cleared when the input is not a valid BP text.
void Bp2ZenBp(WSCstring bp, WSCstring* out);
void Bp2Z2Bp(WSCstring bp, WSCstring* out);
void Bp2Z3Bp(WSCstring bp, WSCstring* out);
void Bp2Z4Bp(WSCstring bp, WSCstring* out);
void Bp2JiBp(WSCstring bp, WSCstring* out);

// "M/D～M/D": the first and the 28th day of a BP; cleared for an invalid BP.
void Bp2Date(WSCstring bp, WSCstring* out);

// The BP text of the BP in which a date text falls; dates before 15 January
// 1994 fall in 1994-01. Cleared when the date text lacks a part.
void Date2Bp(WSCstring date, WSCstring* out);

// True when the BP title names exactly that year and period.
bool ChkKonBp(WSCstring title, long year, long period);

// True when the BP title's period lies before that year and period.
bool ChkFutureSignup(WSCstring title, long year, long period);

// Helpers shared with the calendar texts, the entry periods and the title
// texts.

// A business period is valid when its period is 1 to 13 and its year 1994 or
// later.
bool isValidBp(long year, long period);

// Year and period of a BP text read as every function here reads one: split
// at "-" into exactly two pieces, each read like strtol. False when the text
// does not split so or the period is not valid; the outputs are then
// unspecified.
bool readValidBp(const WSCstring& text, long* year, long* period);

// Day number of the first day of BP year-period; only for valid BPs.
long bpFirstDay(long year, long period);
