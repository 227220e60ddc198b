/*
 * Builds the global calendar texts for a BP title and for the BP after it. The title loses its
 * "BP" and is checked with readValidBp; an invalid title empties all six texts. Otherwise the two
 * "BP" labels are set, and fillDays writes 28 day texts starting at bpFirstDay and 28 more
 * starting right after them.
 */
#include "tree/BpCalender.h"

#include "tree/BpDate.h"

namespace {

constexpr int kDays = 28;

void clearCalender() {
  for (int k = 0; k < kDays; ++k) {
    calender_month[k] = WSCstring();
    calender_day[k] = WSCstring();
    next_bp_cal_month[k] = WSCstring();
    next_bp_cal_day[k] = WSCstring();
  }
  calender_bp = WSCstring();
  calender_jibp = WSCstring();
}

// Days of the 28 days from day number `first`; the month is written at the
// first day and wherever it changes.
void fillDays(long first, WSCstring* months, WSCstring* days) {
  WSCstring previous;
  for (int k = 0; k < kDays; ++k) {
    WSCstring month, day;
    Time_t2Mmdd(first + k, &month, &day);
    days[k] = day;
    // previous starts empty and Time_t2Mmdd always writes a month, so day 0 always shows its
    // month.
    if (month == previous) {
      months[k] = WSCstring();
    } else {
      months[k] = month;
      previous = month;
    }
  }
}

}  // namespace

void setBpCalender(WSCstring title) {
  title.delString("BP", 1);
  long year = 0;
  long period = 0;
  if (!readValidBp(title, &year, &period)) {
    clearCalender();
    return;
  }
  WSCstring periodPiece = title.getWord(1, "-");
  periodPiece.setEncoding(WS_EN_UTF8);
  calender_bp = WSCstring("BP");
  calender_bp << periodPiece;

  WSCstring next;
  Bp2JiBp(title, &next);
  calender_jibp = WSCstring("BP");
  calender_jibp << next.getWord(1, "-");

  const long first = bpFirstDay(year, period);
  fillDays(first, calender_month, calender_day);
  // The next BP begins 28 days later; for 1994-01 that is day 8780 + 28 = 8808.
  fillDays(first + kDays, next_bp_cal_month, next_bp_cal_day);
}
