#include "app/TitleText.h"

#include "app/TessimoMain.h"
#include "data/TextNumber.h"
#include "tree/BpDate.h"

namespace {

// The date of the information in three forms: date and time in Japanese (D),
// month and day in Japanese (P), month and day in English (Q).
struct InfoDateTexts {
  WSCstring dateTime;
  WSCstring monthDay;
  WSCstring monthDayEn;
};

// infoDate is "year/month/day, hour:minute"; anything else is shown as it is.
InfoDateTexts makeInfoDateTexts(const WSCstring& infoDate) {
  static const char* const kMonthNumbers[12] = {"01", "02", "03", "04", "05", "06",
                                                "07", "08", "09", "10", "11", "12"};
  static const char* const kMonthNames[12] = {"January",   "February", "March",    "April",
                                              "May",       "June",     "July",     "August",
                                              "September", "October",  "November", "December"};
  InfoDateTexts texts;
  if (infoDate.getWords(",") != 2) {
    texts = {infoDate, infoDate, infoDate};
    return texts;
  }
  const WSCstring date = infoDate.getWord(0, ",");
  const WSCstring time = infoDate.getWord(1, ",");
  if (date.getWords("/") != 3 || time.getWords(":") != 2) {
    texts = {infoDate, infoDate, infoDate};
    return texts;
  }
  const WSCstring year = date.getWord(0, "/");
  const WSCstring month = date.getWord(1, "/");
  const WSCstring day = date.getWord(2, "/");
  WSCstring hour = time.getWord(0, ":");
  WSCstring minute = time.getWord(1, ":");
  const int m = textNumber(month);
  const int d = textNumber(day);
  if (hour.getChars() <= 2) {
    hour.replaceString(" ", "0", 1);
  } else {
    hour.delHeadSpace();
  }
  minute.delString(" ", 1);

  texts.dateTime = WSCstring("");
  texts.dateTime << year << "年" << month << "月" << day << "日" << hour << "時" << minute << "分";
  texts.monthDay = WSCstring("");
  texts.monthDay << m << "月" << d << "日";
  WSCstring monthEn = month;
  for (int i = 0; i < 12; ++i)
    monthEn.replaceString(kMonthNumbers[i], kMonthNames[i], 1);
  texts.monthDayEn = monthEn;
  texts.monthDayEn << " " << d;
  return texts;
}

// "BP" followed by a BP text.
WSCstring bpTitle(const WSCstring& bp) {
  WSCstring title("BP");
  title << bp;
  return title;
}

// The year and period pieces of a BP text as they stand; both empty unless it
// splits at "-" into exactly two pieces.
void splitPieces(const WSCstring& bp, WSCstring* year, WSCstring* period) {
  *year = WSCstring();
  *period = WSCstring();
  if (bp.getWords("-") != 2) return;
  *year = bp.getWord(0, "-");
  *period = bp.getWord(1, "-");
}

}  // namespace

void setWindowTitleStr() {
  const bool japanese = title_language == 0;

  const InfoDateTexts info = makeInfoDateTexts(dat.infoDate);

  const WSCstring& current = dat.businessPeriod;
  WSCstring back1, back2, back3, back4;
  Bp2Date(current, &title_bpdate);
  Bp2ZenBp(current, &back1);
  Bp2Date(back1, &title_zenbpdate);
  Bp2Z2Bp(current, &back2);
  Bp2Date(back2, &title_z2bpdate);
  Bp2Z3Bp(current, &back3);
  Bp2Date(back3, &title_z3bpdate);
  Bp2Z4Bp(current, &back4);
  Bp2Date(back4, &title_z4bpdate);

  title_bp = bpTitle(current);
  title_zenbp = bpTitle(back1);
  title_z2bp = bpTitle(back2);
  title_z3bp = bpTitle(back3);
  title_z4bp = bpTitle(back4);

  splitPieces(current, &title_bp_yyyy, &title_bp_xx);
  splitPieces(back1, &title_zenbp_yyyy, &title_zenbp_xx);
  splitPieces(back2, &title_z2bp_yyyy, &title_z2bp_xx);
  splitPieces(back3, &title_z3bp_yyyy, &title_z3bp_xx);
  splitPieces(back4, &title_z4bp_yyyy, &title_z4bp_xx);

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

  title_text = WSCstring("Tessimo: ");
  if (japanese) {
    title_text << title_bp << " " << title_data_time << " (" << title_browse_time << ")";
  } else {
    title_text << title_bp << " " << title_browse_time;
  }
}
