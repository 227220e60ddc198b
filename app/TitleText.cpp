#include "app/TitleText.h"

#include "app/TessimoMain.h"
#include "app/TessimoWin.h"
#include "data/MonthNames.h"
#include "data/TextNumber.h"
#include "toolkit/WSCmainWindow.h"
#include "tree/BpDate.h"
#include "view/ViewState.h"

namespace {

// The date of the information in three forms.
struct InfoDateTexts {
  WSCstring dateTime;    // date and time in Japanese
  WSCstring monthDay;    // month and day in Japanese
  WSCstring monthDayEn;  // month and day in English
};

// The pieces of an information date "year/month/day, hour:minute".
struct InfoDatePieces {
  WSCstring year;
  WSCstring month;
  WSCstring day;
  WSCstring hour;
  WSCstring minute;
};

// False unless the text has exactly one ",", a date of three "/" pieces and
// a time of two ":" pieces.
bool splitInfoDate(const WSCstring& infoDate, InfoDatePieces* pieces) {
  if (infoDate.getWords(",") != 2) return false;
  const WSCstring date = infoDate.getWord(0, ",");
  const WSCstring time = infoDate.getWord(1, ",");
  if (date.getWords("/") != 3 || time.getWords(":") != 2) return false;
  pieces->year = date.getWord(0, "/");
  pieces->month = date.getWord(1, "/");
  pieces->day = date.getWord(2, "/");
  pieces->hour = time.getWord(0, ":");
  pieces->minute = time.getWord(1, ":");
  return true;
}

// A short hour gets its blank turned into a leading zero ("9" after a blank
// becomes "09"); a longer one loses its leading blanks. The minute loses its
// first blank.
void tidyTime(InfoDatePieces* pieces) {
  if (pieces->hour.getChars() <= 2) {
    pieces->hour.replaceString(" ", "0", 1);
  } else {
    pieces->hour.delHeadSpace();
  }
  pieces->minute.delString(" ", 1);
}

// The month piece with its two-digit number replaced by the English name; a
// month written without a leading zero stays a number.
WSCstring englishMonth(const WSCstring& month) {
  WSCstring name = month;
  for (int i = 0; i < 12; ++i)
    name.replaceString(months::kTwoDigits[i], months::kEnglishNames[i], 1);
  return name;
}

// The date of the information in its three forms; an information date of
// another shape is shown as it is in all three.
InfoDateTexts makeInfoDateTexts(const WSCstring& infoDate) {
  InfoDatePieces p;
  if (!splitInfoDate(infoDate, &p)) return {infoDate, infoDate, infoDate};
  const int m = textNumber(p.month);
  const int d = textNumber(p.day);
  tidyTime(&p);

  InfoDateTexts texts;
  texts.dateTime = WSCstring("");
  texts.dateTime << p.year << "年" << p.month << "月" << p.day << "日" << p.hour << "時" << p.minute
                 << "分";
  texts.monthDay = WSCstring("");
  texts.monthDay << m << "月" << d << "日";
  texts.monthDayEn = englishMonth(p.month);
  texts.monthDayEn << " " << d;
  return texts;
}

// The title texts of one period from its BP text: "BP" + the text, its
// dates, and its year and period pieces as they stand (both empty unless
// the text splits at "-" into exactly two pieces).
void setPeriodTexts(const BusinessPeriod& p, const WSCstring& bp) {
  *p.title = WSCstring("BP");
  *p.title << bp;
  Bp2Date(bp, p.dates);
  *p.year = WSCstring();
  *p.number = WSCstring();
  if (bp.getWords("-") != 2) return;
  *p.year = bp.getWord(0, "-");
  *p.number = bp.getWord(1, "-");
}

// The report's business period and the four before it, each counted from
// the report's.
void setBusinessPeriodTexts(const WSCstring& current) {
  for (const BusinessPeriod& p : kBusinessPeriods) {
    WSCstring bp = current;
    if (p.fromCurrent) p.fromCurrent(current, &bp);
    setPeriodTexts(p, bp);
  }
}

void setOwnerAndTimeTexts(const InfoDateTexts& info, bool japanese) {
  title_name = dat.ownerName;
  title_cno = dat.ownerCNo;
  title_data_time = info.dateTime;
  if (japanese) title_data_time << "現在の情報";
  title_date = info.monthDay;
  title_date << "の情報";
  title_date_en = info.monthDayEn;
  if (japanese) {
    title_browse_time = WSCstring("ﾄﾙﾊﾞﾛ使用時刻 ");
    title_browse_time << dat.reportTime;
  } else {
    title_browse_time = dat.reportTime;
  }
}

void setWindowTitle(bool japanese) {
  title_text = WSCstring("Tessimo: ");
  if (japanese) {
    title_text << title_bp << " " << title_data_time << " (" << title_browse_time << ")";
  } else {
    title_text << title_bp << " " << title_browse_time;
  }
  // Without a main window (the tree drawn alone) only the texts are built.
  if (tessimo_win) tessimo_win->setPropertyV("titleString", title_text.getString(WS_EN_UTF8));
}

}  // namespace

void setWindowTitleStr() {
  const bool japanese = title_language == 0;
  setBusinessPeriodTexts(dat.businessPeriod);
  setOwnerAndTimeTexts(makeInfoDateTexts(dat.infoDate), japanese);
  setWindowTitle(japanese);
}
