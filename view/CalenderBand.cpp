/*
 * Draws the two-row business-period calendar band at fixed pixels from the global calendar texts
 * (calender_month, calender_day, next_bp_cal_month, next_bp_cal_day). DrawBpCalender finds the
 * marked day once through CalenderDataDay, which parses title_date with DataDateMonthDay. It then
 * takes each of the 28 columns' x from CalenderCellX and its fill from CalenderDayColour. A day
 * whose month text is non-empty is drawn as a tall cell with month and day split by a slash; any
 * other day is drawn as a short cell with the day only. Only the first row can carry the data-day
 * marker, and only language 0 shows the two payment labels.
 */
#include "view/CalenderBand.h"

#include "toolkit/WSCvdrawingArea.h"
#include "tree/BpCalender.h"
#include "view/ViewState.h"
#include "view/ViewWidgets.h"

namespace {

// Days per row. CalenderDayColour returns white for any index outside 0..kDays-1.
constexpr int kDays = 28;

// Bottom of the first row and the tops of its tall and short cells; the same
// for the second row.
constexpr long kRow1Tall = 942;
constexpr long kRow1Short = 949;
constexpr long kRow1Bottom = 975;
constexpr long kRow2Tall = 978;
constexpr long kRow2Short = 984;
constexpr long kRow2Bottom = 1004;
// Cells are 27 wide on a 29-pixel pitch, which leaves a 2-pixel gap between days of one week.
constexpr long kCellWidth = 27;

// Where the parts of a tall cell (month above a slash, day below it) lie in
// each row.
struct TallCell {
  long top;
  long bottom;
  long slashLow;   // y of the slash's lower-left end
  long slashHigh;  // y of its upper-right end
  long dayTop;
  long textHeight;
};
// In row 1 the slash runs from y 964 at x+7 up to 951 at x+21. The month box starts at the cell
// top and the day box at 953, each 20 high.
constexpr TallCell kRow1TallCell = {kRow1Tall, kRow1Bottom, 964, 951, 953, 20};
constexpr TallCell kRow2TallCell = {kRow2Tall, kRow2Bottom, 997, 984, 990, 14};

// Draws only the outline, the slash and the texts, so the caller must paint the fill first. The
// day box is shifted 9 pixels right of the month box, which puts the two on either side of the
// slash.
void DrawTallCell(long x, const TallCell& cell, const WSCstring& month, const WSCstring& day) {
  view_area->setForeColor("#000000");
  view_area->drawRect(x, cell.top, kCellWidth, cell.bottom - cell.top);
  view_area->drawLine(x + 7, cell.slashLow, x + 21, cell.slashHigh);
  view_area->drawString(x, cell.top, 18, cell.textHeight, 0, 2, month);
  view_area->drawString(x + 9, cell.dayTop, 18, cell.textHeight, 0, 2, day);
}

// The label sits at 930 when `day` starts a month and at 937 otherwise. Its 12-pixel box then ends
// exactly at the tall-cell top (942) or the short-cell top (949).
void DrawPaymentMarker(long x, int day, const char* text) {
  const long y = calender_month[day].getChars() > 0 ? 930 : 937;
  view_area->drawFillString(x, y, 28, 12, 0, 8, text);
}

}  // namespace

// The fill comes first so the frames drawn after it stay visible. Width 1 and black are restored
// at the end so callers' following drawRect calls draw thin black outlines.
void DrawDayMarker(long x, long top, long width, long height, const char* colour) {
  view_area->setForeColor(colour);
  view_area->drawFillRect(x + 3, top + 3, width - 6, height - 6);
  view_area->setLineWidth(2);
  view_area->setForeColor("#00cc00");
  view_area->drawRect(x + 1, top + 1, width - 2, height - 2);
  view_area->setLineWidth(1);
  view_area->setForeColor("#00ff00");
  view_area->drawRect(x + 2, top + 2, width - 4, height - 4);
  view_area->setForeColor("#000000");
  view_area->drawRect(x + 3, top + 3, width - 6, height - 6);
}

long CalenderCellX(int day) {
  // Example: day 6 gives 538+174 = 712 and day 7 gives 538+203+8 = 749. The gap across the week
  // boundary is therefore 749-712-27 = 10 pixels instead of 2.
  return 538 + 29L * day + 8L * (day / 7);
}

const char* CalenderDayColour(int day) {
  static const char* const kWeekColours[4] = {"#fccab6", "#bcb9db", "#b9e5fa", "#cee7ca"};
  // The range guard also ensures kWeekColours is only read with day/7 in 0..3.
  if (day < 0 || day >= kDays || day % 7 < 2) return "#ffffff";
  return kWeekColours[day / 7];
}

bool DataDateMonthDay(const WSCstring& date, WSCstring* month, WSCstring* day) {
  *month = WSCstring();
  *day = WSCstring();
  // Both outputs were emptied first, so a false return never leaves text from an earlier call. The
  // text needs exactly two words around 日 and then exactly two around 月.
  if (date.getWords("日") != 2) return false;
  const WSCstring monthDay = date.getWord(0, "日");
  if (monthDay.getWords("月") != 2) return false;
  *month = monthDay.getWord(0, "月");
  *day = monthDay.getWord(1, "月");
  return true;
}

// Month texts appear only on the day a month begins. The loop therefore carries the last non-empty
// month forward in `current`, and the first index whose carried month and own day both match wins.
// Texts are compared as UTF-8 bytes, so "03" does not match "3".
int CalenderDataDay() {
  WSCstring month, day;
  if (!DataDateMonthDay(title_date, &month, &day)) return -1;
  WSCstring current;
  for (int i = 0; i < kDays; ++i) {
    if (calender_month[i].getChars() > 0) current = calender_month[i];
    if (current.utf8() == month.utf8() && calender_day[i].utf8() == day.utf8()) return i;
  }
  return -1;
}

void DrawBpCalender() {
  view_area->setForeColor("#000000");
  view_area->setBackColor("#ffffff");
  if (title_language == 0) {
    DrawPaymentMarker(865, 11, "代引");
    DrawPaymentMarker(1287, 25, "CARD");
  }

  // Computed once before the loop, since it scans all 28 days itself.
  const int marked = CalenderDataDay();
  view_area->setLineWidth(1);
  for (int i = 0; i < kDays; ++i) {
    const long x = CalenderCellX(i);
    const char* colour = CalenderDayColour(i);

    // A month text here means a month starts on this day. The cell then starts higher (942) to
    // leave room for month, slash and day.
    if (calender_month[i].getChars() > 0) {
      if (i == marked) {
        DrawDayMarker(x, kRow1Tall, kCellWidth, kRow1Bottom - kRow1Tall, colour);
      } else {
        view_area->setForeColor(colour);
        view_area->drawFillRect(x, kRow1Tall, kCellWidth, kRow1Bottom - kRow1Tall);
      }
      DrawTallCell(x, kRow1TallCell, calender_month[i], calender_day[i]);
    } else {
      if (i == marked) {
        DrawDayMarker(x, kRow1Short, kCellWidth, kRow1Bottom - kRow1Short, colour);
      } else {
        view_area->setForeColor(colour);
        view_area->drawFillRect(x, kRow1Short, kCellWidth, kRow1Bottom - kRow1Short);
      }
      // Short cells draw their own black outline after the fill, because DrawTallCell is not used
      // for them.
      view_area->setForeColor("#000000");
      view_area->drawRect(x, kRow1Short, kCellWidth, kRow1Bottom - kRow1Short);
      view_area->drawString(x + 1, kRow1Short + 1, 26, 24, 2, 2, calender_day[i]);
    }

    // The second row has no data-day marker. Its fill colour is set once here for either cell
    // height.
    view_area->setForeColor(colour);
    if (next_bp_cal_month[i].getChars() > 0) {
      view_area->drawFillRect(x, kRow2Tall, kCellWidth, kRow2Bottom - kRow2Tall);
      DrawTallCell(x, kRow2TallCell, next_bp_cal_month[i], next_bp_cal_day[i]);
    } else {
      view_area->drawFillRect(x, kRow2Short, kCellWidth, kRow2Bottom - kRow2Short);
      view_area->setForeColor("#000000");
      view_area->drawRect(x, kRow2Short, kCellWidth, kRow2Bottom - kRow2Short);
      view_area->drawString(x + 1, kRow2Short + 1, 26, 20, 2, 2, next_bp_cal_day[i]);
    }
  }

  // The loop can leave a day colour as the fore colour, so black is restored before the two period
  // labels are drawn level with the rows.
  view_area->setForeColor("#000000");
  view_area->setBackColor("#ffffff");
  view_area->drawFillString(492, 953, 40, 18, 2, 1, calender_bp);
  view_area->drawFillString(492, 984, 40, 18, 2, 1, calender_jibp);
}
