#include "app/TitleText.h"

#include <gtest/gtest.h>

#include "app/TessimoMain.h"
#include "app/TessimoWin.h"
#include "support/Fixtures.h"
#include "support/ProgramWindow.h"
#include "support/ReportFiles.h"
#include "support/Tables.h"
#include "toolkit/WSCmainWindow.h"
#include "toolkit/WSCvbtn.h"
#include "toolkit/WSCvdrawingArea.h"
#include "toolkit/WStestSeam.h"
#include "tree/TreeData.h"
#include "view/BoxText.h"

namespace {

// Sets the header texts that the title texts are made from; the rest of the
// table stays empty. The program's main window is there to take the title.
class TitleTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    support::freshProgram();
    support::resetReadState();
    title_language = 0;
  }
  void TearDown() override {
    support::resetReadState();
    title_language = 0;
  }

  static void header(const char* infoDate, const char* businessPeriod, const char* reportTime) {
    dat.infoDate = WSCstring(infoDate);
    dat.businessPeriod = WSCstring(businessPeriod);
    dat.reportTime = WSCstring(reportTime);
  }
};

TEST_F(TitleTextTest, JapaneseExample) {
  header("2015/06/05, 9:05", "2015-06", "2015/06/05 10:12");
  dat.ownerName = WSCstring("山田 花子");
  dat.ownerCNo = WSCstring("1234567");
  setWindowTitleStr();

  EXPECT_EQ(title_data_time.utf8(), "2015年06月05日09時05分現在の情報");
  EXPECT_EQ(title_date.utf8(), "6月5日の情報");
  EXPECT_EQ(title_date_en.utf8(), "June 5");
  EXPECT_EQ(title_browse_time.utf8(), "ﾄﾙﾊﾞﾛ使用時刻 2015/06/05 10:12");
  EXPECT_EQ(title_name.utf8(), "山田 花子");
  EXPECT_EQ(title_cno.utf8(), "1234567");
  EXPECT_EQ(title_text.utf8(),
            "Tessimo: BP2015-06 2015年06月05日09時05分現在の情報 (ﾄﾙﾊﾞﾛ使用時刻 2015/06/05 10:12)");
  EXPECT_EQ(title_text.getEncoding(), WS_EN_UTF8);
  EXPECT_EQ(tk::seam::windowTitle(tessimo_win), title_text.utf8());
}

TEST_F(TitleTextTest, EnglishExample) {
  title_language = 1;
  header("2015/06/05, 9:05", "2015-06", "2015/06/05 9:05:00");
  setWindowTitleStr();

  EXPECT_EQ(title_data_time.utf8(), "2015年06月05日09時05分");
  EXPECT_EQ(title_date.utf8(), "6月5日の情報");
  EXPECT_EQ(title_date_en.utf8(), "June 5");
  EXPECT_EQ(title_browse_time.utf8(), "2015/06/05 9:05:00");
  EXPECT_EQ(title_text.utf8(), "Tessimo: BP2015-06 2015/06/05 9:05:00");
  EXPECT_EQ(tk::seam::windowTitle(tessimo_win), title_text.utf8());
}

TEST_F(TitleTextTest, DateOfTheInformation) {
  const struct {
    const char* infoDate;
    const char* dateTime;  // without the Japanese suffix
    const char* monthDay;
    const char* monthDayEn;
  } cases[] = {
      {"2015/06/05, 10:30", "2015年06月05日10時30分", "6月5日", "June 5"},
      {"2015/06/05,9:05", "2015年06月05日9時05分", "6月5日", "June 5"},
      {"2015/06/05, 9: 05", "2015年06月05日09時05分", "6月5日", "June 5"},
      {"2015/6/5, 9:05", "2015年6月5日09時05分", "6月5日", "6 5"},
      {"2015/01/31, 23:59", "2015年01月31日23時59分", "1月31日", "January 31"},
      {"2015/10/01, 0:00", "2015年10月01日00時00分", "10月1日", "October 1"},
      {"2015/11/20, 8:00", "2015年11月20日08時00分", "11月20日", "November 20"},
      {"2015/12/20, 8:00", "2015年12月20日08時00分", "12月20日", "December 20"},
      // Month and day numbers are held to the 32-bit range; D keeps the pieces.
      {"2015/99999999999/05, 9:05", "2015年99999999999月05日09時05分", "2147483647月5日",
       "99999999999 5"},
      {"2015/06/-99999999999, 9:05", "2015年06月-99999999999日09時05分", "6月-2147483648日",
       "June -2147483648"},
      // Not of the expected form: shown as it is.
      {"2015/06/05 9:05", "2015/06/05 9:05", "2015/06/05 9:05", "2015/06/05 9:05"},
      {"2015/06, 9:05", "2015/06, 9:05", "2015/06, 9:05", "2015/06, 9:05"},
      {"2015/06/05/01, 9:05", "2015/06/05/01, 9:05", "2015/06/05/01, 9:05", "2015/06/05/01, 9:05"},
      {"2015/06/05, 9:05:00", "2015/06/05, 9:05:00", "2015/06/05, 9:05:00", "2015/06/05, 9:05:00"},
      {"2015/06/05, 9:05, x", "2015/06/05, 9:05, x", "2015/06/05, 9:05, x", "2015/06/05, 9:05, x"},
      {"", "", "", ""},
  };
  for (const int language : {0, 1}) {
    title_language = language;
    for (const auto& c : cases) {
      header(c.infoDate, "2015-06", "r");
      setWindowTitleStr();
      const std::string suffix = language == 0 ? "現在の情報" : "";
      EXPECT_EQ(title_data_time.utf8(), c.dateTime + suffix) << c.infoDate;
      EXPECT_EQ(title_date.utf8(), std::string(c.monthDay) + "の情報") << c.infoDate;
      EXPECT_EQ(title_date_en.utf8(), c.monthDayEn) << c.infoDate;
    }
  }
}

TEST_F(TitleTextTest, BusinessPeriods) {
  const struct {
    const char* period;
    const char* bp[5];       // title_bp, title_zenbp .. title_z4bp
    const char* dates[5];    // title_bpdate .. title_z4bpdate
    const char* pieces[10];  // _yyyy and _xx of the same five
  } cases[] = {
      {"2015-06",
       {"BP2015-06", "BP2015-05", "BP2015-04", "BP2015-03", "BP2015-02"},
       {"5/9～6/5", "4/11～5/8", "3/14～4/10", "2/14～3/13", "1/17～2/13"},
       {"2015", "06", "2015", "05", "2015", "04", "2015", "03", "2015", "02"}},
      {"2015-03",
       {"BP2015-03", "BP2015-02", "BP2015-01", "BP2014-13", "BP2014-12"},
       {"2/14～3/13", "1/17～2/13", "12/20～1/16", "11/22～12/19", "10/25～11/21"},
       {"2015", "03", "2015", "02", "2015", "01", "2014", "13", "2014", "12"}},
      // Four periods back leaves the first valid year: no dates, pieces kept.
      {"1994-02",
       {"BP1994-02", "BP1994-01", "BP1993-13", "BP1993-12", "BP1993-11"},
       {"2/12～3/11", "1/15～2/11", "", "", ""},
       {"1994", "02", "1994", "01", "1993", "13", "1993", "12", "1993", "11"}},
      // The current period's pieces stand as written; earlier ones are normalised.
      {"2015-6",
       {"BP2015-6", "BP2015-05", "BP2015-04", "BP2015-03", "BP2015-02"},
       {"5/9～6/5", "4/11～5/8", "3/14～4/10", "2/14～3/13", "1/17～2/13"},
       {"2015", "6", "2015", "05", "2015", "04", "2015", "03", "2015", "02"}},
      {"", {"BP", "BP", "BP", "BP", "BP"}, {"", "", "", "", ""}, {}},
      {"2015", {"BP2015", "BP", "BP", "BP", "BP"}, {"", "", "", "", ""}, {}},
      // Two pieces but no valid BP: the pieces stay, nothing else.
      {"2015-14",
       {"BP2015-14", "BP", "BP", "BP", "BP"},
       {"", "", "", "", ""},
       {"2015", "14", "", "", "", "", "", "", "", ""}},
  };
  const WSCstring* const bp[5] = {&title_bp, &title_zenbp, &title_z2bp, &title_z3bp, &title_z4bp};
  const WSCstring* const dates[5] = {&title_bpdate, &title_zenbpdate, &title_z2bpdate,
                                     &title_z3bpdate, &title_z4bpdate};
  const WSCstring* const pieces[10] = {
      &title_bp_yyyy, &title_bp_xx,     &title_zenbp_yyyy, &title_zenbp_xx,  &title_z2bp_yyyy,
      &title_z2bp_xx, &title_z3bp_yyyy, &title_z3bp_xx,    &title_z4bp_yyyy, &title_z4bp_xx};
  for (const auto& c : cases) {
    // A full set first, so that every text must be rewritten.
    header("", "2016-13", "");
    setWindowTitleStr();
    header("", c.period, "");
    setWindowTitleStr();
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(bp[i]->utf8(), c.bp[i]) << c.period << " bp " << i;
      EXPECT_EQ(dates[i]->utf8(), c.dates[i]) << c.period << " date " << i;
    }
    for (int i = 0; i < 10; ++i) {
      const char* expected = c.pieces[i] ? c.pieces[i] : "";
      EXPECT_EQ(pieces[i]->utf8(), expected) << c.period << " piece " << i;
    }
  }
}

TEST_F(TitleTextTest, EmptyHeaderGivesTheFallbacks) {
  setWindowTitleStr();
  EXPECT_EQ(title_bp.utf8(), "BP");
  EXPECT_EQ(title_name.utf8(), "");
  EXPECT_EQ(title_date.utf8(), "の情報");
  EXPECT_EQ(title_text.utf8(), "Tessimo: BP 現在の情報 (ﾄﾙﾊﾞﾛ使用時刻 )");
  title_language = 1;
  setWindowTitleStr();
  EXPECT_EQ(title_text.utf8(), "Tessimo: BP ");
}

// The window title as the window system shows it, after each open through
// the main window's buttons: a failed open keeps the title of the last file.
TEST_F(TitleTextTest, WindowTitleFollowsEachOpenedFile) {
  const struct {
    WSCbase* button;
    std::string file;
    const char* title;
  } opens[] = {
      {htm_open_btn, support::fixturePath("html_upper_caption.htm"),
       "Tessimo: BP2015-06 2015年06月05日09時05分現在の情報 (ﾄﾙﾊﾞﾛ使用時刻 2015/06/05 10:12)"},
      {qeld_open_btn, support::scratchDir() + "/missing.QELD",
       "Tessimo: BP2015-06 2015年06月05日09時05分現在の情報 (ﾄﾙﾊﾞﾛ使用時刻 2015/06/05 10:12)"},
      {qeld_open_btn, support::fixturePath("qeld_normal.QELD"),
       "Tessimo: BP2015-06 2015/06/27 9:05:00"},
      {htm_open_btn, support::fixturePath("html_nodata.htm"),
       "Tessimo: BP2015-06 2015/06/27 9:05:00"},
  };
  for (const auto& o : opens) {
    support::openThrough(o.button, o.file);
    EXPECT_EQ(tk::seam::windowTitle(tessimo_win), o.title) << o.file;
  }
}

// The credit line stands in a 173 × 20 frame of the title band in font 0,
// whose captions the band estimates at up to 7 pixels a Shift_JIS byte. In
// the picture, the columns just inside the frame's sides stay white: a text
// too wide for the frame is cut there.
TEST_F(TitleTextTest, CreditLineFitsItsFrame) {
  EXPECT_LE(SjisBytes(title_cm) * 7, 173) << title_cm.utf8();

  support::openThrough(htm_open_btn, support::fixturePath("html_upper_caption.htm"));
  ASSERT_GT(tree.OutDataNum(), 0);
  for (const long x : {141L, 142L, 143L, 310L, 311L, 312L})
    for (long y = 30; y < 49; ++y)
      EXPECT_EQ(view_area->pixelAt(x, y), 0xffffffu) << x << ", " << y;
}

}  // namespace
