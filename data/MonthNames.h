// Month names and numbers as the report texts and the title texts write
// them, each table indexed by month - 1.
#pragma once

namespace months {

// Upper-case English abbreviations, as date texts of the associate table
// write the month ("JUN 05 2015").
inline constexpr const char* kAbbreviations[12] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                   "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

// Full English names.
inline constexpr const char* kEnglishNames[12] = {"January",   "February", "March",    "April",
                                                  "May",       "June",     "July",     "August",
                                                  "September", "October",  "November", "December"};

// Numbers with a leading zero; the first nine also serve for days and hours
// written with one.
inline constexpr const char* kTwoDigits[12] = {"01", "02", "03", "04", "05", "06",
                                               "07", "08", "09", "10", "11", "12"};

// Numbers without a leading zero.
inline constexpr const char* kPlain[12] = {"1", "2", "3", "4",  "5",  "6",
                                           "7", "8", "9", "10", "11", "12"};

// How many of the numbers are written with a leading zero only to fill two
// places (01 to 09).
inline constexpr int kZeroLed = 9;

}  // namespace months
