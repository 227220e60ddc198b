/*
 * Draws the data date in the title band at a fixed row right of the owner's name, in one of three
 * forms. A past period gets the printed date in red. When CalenderDataDay finds no day, the plain
 * date is drawn in black. Otherwise a caption is drawn, followed by a boxed day marker coloured by
 * CalenderDayColour.
 */
#include "view/TitleToday.h"

#include <algorithm>

#include "toolkit/WSCvdrawingArea.h"
#include "view/BoxText.h"
#include "view/CalenderBand.h"
#include "view/ViewState.h"
#include "view/ViewWidgets.h"

namespace {

constexpr long kDateY = 73;

// A white strip behind the caption, then the caption in `colour`.
void DrawPlainDate(long x, long stripWidth, const WSCstring& text, const char* colour) {
  view_area->setForeColor("#ffffff");
  view_area->drawFillRect(x, 77, stripWidth, 12);
  view_area->setForeColor(colour);
  view_area->setBackColor("#ffffff");
  view_area->drawString(x, kDateY, 140, 20, 3, 0, text);
}

}  // namespace

long TitleDateX() {
  // An empty name puts the date at 220. Otherwise it goes 13 pixels per byte after x = 170, capped
  // at 430: a 10-byte name gives 300, and any name of 34 bytes or more gives 600.
  if (title_name.getChars() == 0) return 220;
  return 170 + std::min(13 * SjisBytes(title_name), 430L);
}

void DrawTitle_Today() {
  const long x = TitleDateX();
  const bool english = title_language == 1;

  if (SelectedPeriod() != 0) {
    // A past period: the date the report was printed on, in red.
    if (english) {
      DrawPlainDate(x, 10 * SjisBytes(title_date_en), title_date_en, "#FF0000");
    } else {
      WSCstring printed;
      // Keeps the part before "の" only when the date splits into exactly two words there.
      if (title_date.getWords("の") == 2) printed = title_date.getWord(0, "の");
      printed << " 印刷";
      DrawPlainDate(x, 60, printed, "#FF0000");
    }
    return;
  }

  const int day = CalenderDataDay();
  if (day < 0) {
    if (english)
      DrawPlainDate(x, 10 * SjisBytes(title_date_en), title_date_en, "#000000");
    else
      DrawPlainDate(x, 60, title_date, "#000000");
    return;
  }

  view_area->setForeColor("#000000");
  view_area->setBackColor("#ffffff");
  WSCstring label;
  if (english) {
    if (title_date_en.getWords(" ") == 2) label << title_date_en.getWord(0, " ") << " ";
    view_area->drawString(x, kDateY, 140, 20, 3, 0, label);
  } else {
    WSCstring month, dayOfMonth;
    DataDateMonthDay(title_date, &month, &dayOfMonth);
    label << month << "月";
    view_area->drawString(x, kDateY, 140, 20, 3, 0, label);
    // The 26-pixel gap leaves room for the 25-pixel-wide day marker drawn after the month caption.
    view_area->drawString(x + 10 * SjisBytes(label) + 26, kDateY, 140, 20, 3, 0, "日の情報");
  }

  const long dx = x + 10 * SjisBytes(label);
  DrawDayMarker(dx, 71, 25, 24, CalenderDayColour(day));
  view_area->drawRect(dx, 71, 25, 24);
  view_area->drawString(dx + 1, 72, 24, 22, 2, 2, calender_day[day]);
}
