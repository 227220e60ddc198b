// The HTML genealogy report in the upper-case tag style, read in one call.
#include <gtest/gtest.h>

#include <string>

#include "data/HtmData.h"
#include "data/ReaderTest.h"
#include "support/ReportText.h"
#include "support/Tables.h"

namespace {

using support::field;
using support::filledFields;
using support::HtmlReport;
using support::loadReport;
using support::numberedReport;
using support::renderReport;
using support::TagStyle;
using support::title;

using UpperReportTest = ReaderTest;

TEST_F(UpperReportTest, ReadsAReportAfterTheLowerCaseStageRefusedIt) {
  LoadFixture("html_upper.htm");
  ASSERT_FALSE(dat.HtmOnly_HeaderRead());
  ASSERT_TRUE(dat.HtmDataRead());

  // The owner cell in its height form; the report time cut at three blanks
  // with its double blank made single.
  EXPECT_EQ(dat.ownerName.utf8(), "YAMADA HANAKO");
  EXPECT_EQ(dat.ownerCNo.utf8(), "JP1234567");
  EXPECT_EQ(dat.ownerCountry.utf8(), "JPN");
  EXPECT_EQ(dat.reportTime.utf8(), "2015/06/27 10:15");
  EXPECT_EQ(dat.infoDate.utf8(), "2015/06/27, 10:00");
  EXPECT_EQ(dat.levelDepth.utf8(), "3");
  EXPECT_EQ(dat.legFilter.utf8(), "2と4を除く");
  EXPECT_EQ(dat.invalidLegs.utf8(), "7");
  EXPECT_EQ(dat.businessPeriod.utf8(), "2015-08");

  // A title of one blank stays as it is and is not numbered.
  const char* titles[] = {"コントロール番号",      "氏名",           "（空白1）", " ", "（空白2）",
                          "アクチュアル・レベル:", "今ピリオドのPPV"};
  ASSERT_EQ(dat.OutItemNameNum(), 7);
  for (int i = 0; i < 7; ++i)
    EXPECT_EQ(title(i), titles[i]) << i;

  EXPECT_EQ(dat.srcRowNum, 2);
  EXPECT_EQ(dat.OutDataNum(), 2);
  // Names keep their double blanks; the cell under the one-blank title is
  // skipped.
  EXPECT_EQ(filledFields(0),
            "cNo=JP0000001\nname=SUZUKI  ICHIRO\nsNo=JP1234567\nsCountry=JPN\nlevel=1\n"
            "pcPpv=2500\n");
  EXPECT_EQ(filledFields(1),
            "cNo=JP0000002\nname=佐藤 花子\nsNo=JP0000001\nsCountry=JPN\nlevel=2\npcPpv=100\n");
}

TEST_F(UpperReportTest, EitherMetaFormMarksTheStyle) {
  const std::string report = renderReport(numberedReport(TagStyle::Upper, 1));
  const std::string meta = "<META http-equiv=Content-Type content=\"text/html; charset=utf-8\">";
  struct Case {
    const char* replacement;
    bool read;
  } cases[] = {
      {"<META http-equiv=Content-Type content=\"text/html; charset=utf-8\">", true},
      {"<META content=\"text/html; charset=utf-8\" http-equiv=Content-Type>", true},
      {"<META HTTP-EQUIV=\"Content-Type\" content=\"text/html\">", false},
      {"<meta http-equiv=Content-Type content=\"text/html; charset=utf-8\">", false},
  };
  for (const Case& c : cases) {
    dat.Format();
    std::string text = report;
    text.replace(text.find(meta), meta.size(), c.replacement);
    loadReport(text);
    EXPECT_EQ(dat.HtmDataRead(), c.read) << c.replacement;
    EXPECT_EQ(dat.OutDataNum(), c.read ? 1 : 0) << c.replacement;
    if (!c.read) {
      EXPECT_EQ(html->utf8(), text) << c.replacement;
    }
  }
}

TEST_F(UpperReportTest, OptionalReportTitleAndOwnerCellForms) {
  struct Case {
    const char* what;
    std::string from;
    std::string to;
    bool everywhere;  // else only the first occurrence
    bool read;
  } cases[] = {
      {"no report title", "ユニラテラル系図", "Genealogy", true, true},
      {"cells with a height", "<TD class=bodyBold width=300>", "<TD class=bodyBold height=30>",
       true, true},
      // The owner cell in one form and the date cell in the other: each is
      // found where it stands, not passed over for the later cell.
      {"owner cell alone with a height", "<TD class=bodyBold width=300>",
       "<TD class=bodyBold height=30>", false, true},
      // A bold caption cell before the owner cell, in either form, is passed
      // over for the first bold cell that holds the control-number caption;
      // the date is the bold cell after the owner's.
      {"caption cell with a height before the owner cell", "<TR><TD class=bodyBold width=300>OWNER",
       "<TR><TD class=bodyBold height=20>ダウンライン</TD></TR>\n<TR><TD class=bodyBold "
       "width=300>OWNER",
       false, true},
      {"caption cell with a width before an owner cell with a height",
       "<TR><TD class=bodyBold width=300>OWNER",
       "<TR><TD class=bodyBold width=70>ダウンライン</TD></TR>\n<TR><TD class=bodyBold "
       "height=30>OWNER",
       false, true},
      {"no owner cell", "<TD class=bodyBold width=300>", "<TD class=body>", true, false},
      {"no control-number caption", " －コントロール番号：", "：", false, false},
  };
  for (const Case& c : cases) {
    dat.Format();
    std::string text = renderReport(numberedReport(TagStyle::Upper, 1));
    for (std::size_t p = text.find(c.from); p != std::string::npos;
         p = c.everywhere ? text.find(c.from, p + c.to.size()) : std::string::npos)
      text.replace(p, c.from.size(), c.to);
    loadReport(text);
    EXPECT_EQ(dat.HtmDataRead(), c.read) << c.what;
    if (c.read) {
      EXPECT_EQ(dat.ownerName.utf8(), "OWNER NAME") << c.what;
      EXPECT_EQ(dat.infoDate.utf8(), "2015/06/27, 10:00 ") << c.what;
      EXPECT_EQ(field(&HtmDataSet::Out_cNo, 0), "C0") << c.what;
    } else {
      EXPECT_EQ(dat.ownerName.utf8(), "") << c.what;
      EXPECT_EQ(dat.OutDataNum(), 0) << c.what;
    }
  }
}

TEST_F(UpperReportTest, ReportWithABoldCaptionBeforeTheDateCell) {
  LoadFixture("html_upper_caption.htm");
  ASSERT_TRUE(dat.HtmDataRead());
  EXPECT_EQ(dat.ownerName.utf8(), "YAMADA HANAKO");
  EXPECT_EQ(dat.infoDate.utf8(), "2015/06/05, 9:05");
  EXPECT_EQ(dat.businessPeriod.utf8(), "2015-06");
  EXPECT_EQ(dat.OutDataNum(), 2);
}

// The date is the bold cell, of either form, that ends with the date's
// marker: bold cells before it are passed over whatever their form.
TEST_F(UpperReportTest, DateCellAmongOtherBoldCells) {
  const std::string dateRow =
      "<TR><TD class=bodyBold width=300>2015/06/27,&nbsp;10:00&nbsp;現在の情報</TD></TR>\n";
  struct Case {
    const char* what;
    std::string rows;
  } cases[] = {
      {"date cell alone", dateRow},
      {"date cell with a height",
       "<TR><TD class=bodyBold height=20>2015/06/27,&nbsp;10:00&nbsp;"
       "現在の情報</TD></TR>\n"},
      {"caption with a height before a date with a width",
       "<TR><TD class=bodyBold height=18>ダウンライン</TD></TR>" + dateRow},
      {"caption with a width before a date with a height",
       "<TR><TD class=bodyBold width=70>ダウンライン</TD></TR><TR><TD class=bodyBold "
       "height=20>2015/06/27,&nbsp;10:00&nbsp;現在の情報</TD></TR>\n"},
      {"two captions",
       "<TR><TD class=bodyBold height=18>A</TD><TD class=bodyBold width=9>B</TD>"
       "</TR>" +
           dateRow},
  };
  for (const Case& c : cases) {
    dat.Format();
    std::string text = renderReport(numberedReport(TagStyle::Upper, 1));
    text.replace(text.find(dateRow), dateRow.size(), c.rows);
    loadReport(text);
    EXPECT_TRUE(dat.HtmDataRead()) << c.what;
    EXPECT_EQ(dat.ownerName.utf8(), "OWNER NAME") << c.what;
    EXPECT_EQ(dat.infoDate.utf8(), "2015/06/27, 10:00 ") << c.what;
    EXPECT_EQ(dat.businessPeriod.utf8(), "2015-07") << c.what;
  }
}

TEST_F(UpperReportTest, LowerCaseReportThatLostItsHeadIsRefused) {
  // The lower-case stage drops to the report title before it finds no owner
  // cell; the META tag is gone with the head.
  std::string text = renderReport(numberedReport(TagStyle::Lower, 1));
  text.replace(text.find("<td class=\"bodyBold\" width=\"60%\">OWNER"), 10, "<td class=\"x\"");
  text.replace(text.find("<td class=\"bodyBold\" width=\"60%\">2015"), 10, "<td class=\"x\"");
  loadReport(text);
  EXPECT_FALSE(dat.HtmOnly_HeaderRead());
  EXPECT_EQ(html->utf8().rfind("ユニラテラル系図", 0), 0u);
  EXPECT_FALSE(dat.HtmDataRead());
  EXPECT_EQ(dat.OutDataNum(), 0);
}

TEST_F(UpperReportTest, QueryWithoutDataKeepsTheHeaderOnly) {
  HtmlReport r = numberedReport(TagStyle::Upper, 0);
  r.subtotal = false;
  std::string text = renderReport(r);
  text.insert(text.find("</TABLE></BODY>"),
              "<TR><TD>このクエリーからのデータは抽出されませんでした</TD></TR>\n");
  loadReport(text);
  EXPECT_FALSE(dat.HtmDataRead());
  EXPECT_EQ(dat.ownerName.utf8(), "OWNER NAME");
  EXPECT_EQ(dat.businessPeriod.utf8(), "2015-07");
  EXPECT_EQ(dat.OutItemNameNum(), 0);
  EXPECT_EQ(dat.srcRowNum, 0);
  EXPECT_EQ(html->utf8().rfind("<TD class=C width=", 0), 0u);
}

TEST_F(UpperReportTest, SubtotalInTheMiddleEndsTheReading) {
  HtmlReport r = numberedReport(TagStyle::Upper, 3);
  r.subtotal = false;
  std::string text = renderReport(r);
  // The second row carries a subtotal cell whose end tag the header stage
  // does not recognise, so the later pieces survive the preparation.
  const std::string second = "<TD class=body>C1</TD>";
  text.insert(text.find(second) + second.size(), "\n<TR>\n<TD class=bodyVerySmallBold>小計 </TD>");
  loadReport(text);
  ASSERT_TRUE(dat.HtmDataRead());
  EXPECT_EQ(dat.srcRowNum, 2);
  EXPECT_EQ(dat.OutDataNum(), 2);
  // The row is cut at its "<TR>" and still stored; the third is not read.
  EXPECT_EQ(filledFields(1), "cNo=C1\n");
  EXPECT_EQ(filledFields(2), "");
}

TEST_F(UpperReportTest, BottomAlignedRowEndsOnlyItsOwnRow) {
  HtmlReport r = numberedReport(TagStyle::Upper, 2);
  r.rows[0][0] = "<TR vAlign=bottom>";
  loadReport(renderReport(r));
  ASSERT_TRUE(dat.HtmDataRead());
  EXPECT_EQ(filledFields(0), "");
  EXPECT_EQ(filledFields(1), "cNo=C1\nsNo=S1\n");
  EXPECT_EQ(dat.OutDataNum(), 2);
}

TEST_F(UpperReportTest, ValuesOfAFailedLowerCaseStageStayUnlessOverwritten) {
  loadReport(renderReport(numberedReport(TagStyle::Upper, 1)));
  dat.levelDepth = "from before";
  ASSERT_TRUE(dat.HtmDataRead());
  EXPECT_EQ(dat.levelDepth.utf8(), "from before");
  EXPECT_EQ(dat.ownerName.utf8(), "OWNER NAME");
}

}  // namespace
