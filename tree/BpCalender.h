// Calendar texts of the selected business period and of the one after it.
#pragma once

#include "toolkit/WSCstring.h"

// Day of the month of each of the 28 days of the selected BP, and its month
// number at the first day and wherever a new month begins (empty elsewhere).
extern WSCstring calender_month[28];
extern WSCstring calender_day[28];
// The same for the BP after the selected one.
extern WSCstring next_bp_cal_month[28];
extern WSCstring next_bp_cal_day[28];
// "BP" and the period number of the selected BP as its title writes it, and
// "BP" and the two-digit period number of the next BP.
extern WSCstring calender_bp;
extern WSCstring calender_jibp;

// Fills the six calendar texts for a BP title ("BP2015-06"); empties all of
// them when the title does not name a valid BP.
void setBpCalender(WSCstring title);
