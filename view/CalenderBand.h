// The business-period calendar band at the bottom of the drawing area: the
// 28 days of the selected period in one row and the 28 of the period after it
// in a second row, each labelled with its period, weeks set apart by colour
// and a gap, the month shown where a month begins, and the day of the data
// marked in the first row. It lies at fixed pixels and does not move with the
// scale or the page.
#pragma once

#include "toolkit/WSCstring.h"

// Left edge of day `day` (0..27) in either row: 29 pixels per day and 8 more
// between weeks; every cell is 27 pixels wide.
long CalenderCellX(int day);
// Fill colour of day `day`: the five weekdays of each week in the week's own
// colour, the two days before them white.
const char* CalenderDayColour(int day);

// Month and day of a data date written M + "月" + D + "日" + anything. False,
// with both emptied, when the text does not have that form.
bool DataDateMonthDay(const WSCstring& date, WSCstring* month, WSCstring* day);
// Index (0..27) of the day of title_date in the selected period's calendar
// texts, or -1 when the date does not parse or its day is not there.
int CalenderDataDay();

// The mark of the data day inside a day cell whose black outer frame is
// (x, top, width, height): the day's colour 3 pixels in, framed black, with a
// green double frame in the ring between; the outer frame is the caller's.
void DrawDayMarker(long x, long top, long width, long height, const char* colour);

// Draws the band from the calendar texts as setBpCalender left them.
void DrawBpCalender();
