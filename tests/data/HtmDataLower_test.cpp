// The HTML genealogy report in the lower-case tag style: header stage, row
// stage, their failures and the preparation the row stage relies on.
#include <gtest/gtest.h>

#include <climits>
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

// Drives the two lower-case stages one by one, so tests can check the header result, the prepared
// text and each row result apart from one another.
class LowerReportTest : public ReaderTest {
 protected:
  // The header stage, then rows 0 .. srcRowNum - 1 with the dialog open.
  static bool ReadAll() {
    if (!dat.HtmOnly_HeaderRead()) return false;
    // With the dialog closed the row step returns false and sets srcRowNum to 0, so ReadAll must
    // open it before the first row.
    dialog_vis_status = true;
    // Copied before the loop because a row step that meets a subtotal caption can lower srcRowNum
    // while rows are still being read.
    const int n = dat.srcRowNum;
    for (int i = 0; i < n; ++i) {
      if (!dat.HtmOnly_RecordRead(i)) return false;
    }
    return true;
  }
};

TEST_F(LowerReportTest, ReadsHeaderTitlesAndRowsOfAReport) {
  LoadFixture("html_lower.htm");
  ASSERT_TRUE(ReadAll());

  EXPECT_EQ(dat.ownerName.utf8(), "YAMADA HANAKO");
  EXPECT_EQ(dat.ownerCNo.utf8(), "JP1234567");
  EXPECT_EQ(dat.ownerCountry.utf8(), "JPN");
  EXPECT_EQ(dat.reportTime.utf8(), "2015/06/27 10:15");
  EXPECT_EQ(dat.infoDate.utf8(), "2015/06/27, 10:00");
  EXPECT_EQ(dat.levelDepth.utf8(), "5");
  // The commas of a leg list come back joined by "と"; the leg-filter test shows the same for
  // "1,2".
  EXPECT_EQ(dat.legFilter.utf8(), "1と2と3");
  EXPECT_EQ(dat.invalidLegs.utf8(), "4と5");
  EXPECT_EQ(dat.businessPeriod.utf8(), "2015-07");
  EXPECT_EQ(dat.businessPeriod.getEncoding(), WS_EN_UTF8);

  // Blank titles are named "（空白n）", with n counting the blank titles from the left, so the two
  // blank columns become 1 and 2.
  const char* titles[] = {"コントロール番号",
                          "氏名",
                          "（空白1）",
                          "（空白2）",
                          "アクチュアル・レベル:",
                          "今ピリオドのPPV",
                          "AO（オート・オーダー）",
                          "登録日",
                          "電話番号"};
  ASSERT_EQ(dat.OutItemNameNum(), 9);
  for (int i = 0; i < 9; ++i)
    EXPECT_EQ(title(i), titles[i]) << i;

  // srcRowNum counts the row pieces the header stage found, and OutDataNum counts the records
  // actually stored; here they match.
  EXPECT_EQ(dat.srcRowNum, 3);
  EXPECT_EQ(dat.OutDataNum(), 3);
  // Link text, name with its double blank made single, blank-titled columns
  // as sponsor number and country, number without separators, image name
  // without its extension; the phone column is ignored.
  EXPECT_EQ(filledFields(0),
            "cNo=JP0000001\nname=SUZUKI ICHIRO\nsNo=JP1234567\nsCountry=JPN\nlevel=1\n"
            "eDate=JAN 5 2015\nao=check.\npcPpv=1234.50\n");
  // Three blanks in a name become two; a cell of only "&nbsp;" is empty.
  EXPECT_EQ(filledFields(1),
            "cNo=JP0000002\nname=佐藤  花子\nsNo=JP0000001\nsCountry=JPN\nlevel=2\n"
            "eDate=FEB 14 2015\npcPpv=0\n");
  // The last row shares its piece with the subtotal and is still read.
  EXPECT_EQ(filledFields(2),
            "cNo=JP0000003\nname=TANAKA JIRO\nsNo=JP0000001\nsCountry=JPN\nlevel=2\n"
            "eDate=MAR 1 2015\npcPpv=12000\n");
}

// The header stage rewrites html in place. It keeps only the row part, from the first row's class
// value up to the subtotal caption, and strips link tags, "&nbsp;", commas, "</td", image paths
// and extensions. It stores no record yet.
TEST_F(LowerReportTest, HeaderStageLeavesThePreparedRowPart) {
  LoadFixture("html_lower.htm");
  ASSERT_TRUE(dat.HtmOnly_HeaderRead());
  const std::string& rows = html->utf8();
  // rfind with position 0 returning 0 is a starts-with test.
  EXPECT_EQ(rows.rfind("\"G\">", 0), 0u);
  EXPECT_TRUE(rows.ends_with("<td class=\"bodyVerySmallBold\">小計"));
  for (const char* gone : {"<td><a ", "</a>", "&nbsp;", ",", "</td", "gif\">", "images/"})
    EXPECT_EQ(rows.find(gone), std::string::npos) << gone;
  EXPECT_EQ(dat.OutDataNum(), 0);
}

// A refused upper-case text must stay whole, because the file-open path then hands the same text
// to HtmDataRead.
TEST_F(LowerReportTest, UpperCaseReportIsLeftUntouched) {
  LoadFixture("html_upper.htm");
  const std::string before = html->utf8();
  EXPECT_FALSE(dat.HtmOnly_HeaderRead());
  EXPECT_EQ(html->utf8(), before);
  EXPECT_EQ(dat.srcRowNum, 0);
  EXPECT_EQ(dat.ownerName.utf8(), "");
}

// Each refusal leaves html cut where the match stopped. Before the META tag nothing is removed.
// After it, the text starts at the report title, at the owner cell's tag, or at the cell's
// content, depending on how far the header got.
TEST_F(LowerReportTest, RefusedHeadersLeaveTheTextWhereTheyStopped) {
  const std::string meta = "<META HTTP-EQUIV=\"Content-Type\" content=\"text/html\">\n";
  struct Case {
    const char* what;
    std::string text;
    std::string left;  // html afterwards
  } cases[] = {
      {"no META tag",
       "<html>ユニラテラル系図<td class=\"bodyBold\" width=1>A －コントロール番号：1",
       "<html>ユニラテラル系図<td class=\"bodyBold\" width=1>A －コントロール番号：1"},
      {"no report title", meta + "<td class=\"bodyBold\" width=1>A －コントロール番号：1",
       meta + "<td class=\"bodyBold\" width=1>A －コントロール番号：1"},
      {"no owner cell", meta + "x ユニラテラル系図 <td class=\"W\">",
       "ユニラテラル系図 <td class=\"W\">"},
      {"owner cell cut before its '>'", meta + "ユニラテラル系図 <td class=\"bodyBold\" width=5",
       "<td class=\"bodyBold\" width=5"},
      {"no control-number caption",
       meta + "ユニラテラル系図<td class=\"bodyBold\" width=5>  A B</td>", "  A B</td>"},
      {"caption without its blank",
       meta + "ユニラテラル系図<td class=\"bodyBold\" width=5>A－コントロール番号：1",
       "A－コントロール番号：1"},
  };
  for (const Case& c : cases) {
    // dat is shared between cases, so it is cleared before each one; otherwise owner fields from
    // an earlier case would hide a failure.
    dat.Format();
    loadReport(c.text);
    EXPECT_FALSE(dat.HtmOnly_HeaderRead()) << c.what;
    EXPECT_EQ(html->utf8(), c.left) << c.what;
    EXPECT_EQ(dat.ownerName.utf8(), "") << c.what;
    EXPECT_EQ(dat.srcRowNum, 0) << c.what;
    EXPECT_EQ(dat.OutItemNameNum(), 0) << c.what;
  }
}

// Without data rows the header fields are still filled, yet the stage fails with no titles or
// rows. html is left at the first title cell. Here infoDate keeps a trailing blank.
TEST_F(LowerReportTest, QueryWithoutDataKeepsTheHeaderOnly) {
  LoadFixture("html_nodata.htm");
  EXPECT_FALSE(dat.HtmOnly_HeaderRead());
  EXPECT_EQ(dat.ownerName.utf8(), "YAMADA HANAKO");
  EXPECT_EQ(dat.infoDate.utf8(), "2015/06/27, 10:00 ");
  EXPECT_EQ(dat.businessPeriod.utf8(), "2015-07");
  EXPECT_EQ(dat.OutItemNameNum(), 0);
  EXPECT_EQ(dat.srcRowNum, 0);
  EXPECT_EQ(html->utf8().rfind("<td class=\"C\" width=", 0), 0u);
}

// With 101 rows the header stage refuses the report but still counts 101 pieces. Index 100 is a
// piece but lies beyond the 100 records, so the row step returns true and stores nothing.
TEST_F(LowerReportTest, RowStepPastTheRecordCapacityStoresNothing) {
  loadReport(renderReport(numberedReport(TagStyle::Lower, 101)));
  EXPECT_FALSE(dat.HtmOnly_HeaderRead());
  // Piece 100 exists but record 100 does not: the row step stores nothing.
  dialog_vis_status = true;
  EXPECT_TRUE(dat.HtmOnly_RecordRead(100));
  EXPECT_EQ(dat.OutDataNum(), 0);
  EXPECT_EQ(dat.srcRowNum, 101);
}

TEST_F(LowerReportTest, NothingAfterTheHeaderGivesNoRows) {
  // The text ends right after the business-period caption.
  std::string text = renderReport(numberedReport(TagStyle::Lower, 0));
  // Cuts the text just after the caption's last character, so the period value and every table are
  // gone.
  text.resize(text.find("ビジネス・ピリオド：") + std::string("ビジネス・ピリオド：").size());
  loadReport(text);
  // An empty remainder is no failure: the header succeeds with zero rows, html is emptied, and
  // reading row 0 stores nothing.
  EXPECT_TRUE(dat.HtmOnly_HeaderRead());
  EXPECT_EQ(dat.srcRowNum, 0);
  EXPECT_EQ(html->utf8(), "");
  dialog_vis_status = true;
  EXPECT_TRUE(dat.HtmOnly_RecordRead(0));
  EXPECT_EQ(dat.OutDataNum(), 0);
}

// "", "&nbsp;" and "  " all count as blank titles and are numbered 1 to 3. " 氏名" loses its leading
// blank, while the line feed of "\nコントロール番号" is kept. Only blanks 1 and 2 reach a field (sNo,
// sCountry), so "third" is dropped. The "\n登録日" column still reaches eDate, while C1 lands in no
// field.
TEST_F(LowerReportTest, BlankTitlesAreNumberedAndOnlyTheFirstTwoAreRead) {
  HtmlReport r;
  r.titles = {"", "&nbsp;", "  ", " 氏名", "\nコントロール番号", "\n登録日"};
  r.rows = {{"S1", "JPN", "third", "NAME", "C1", "JAN 1 2015"}};
  loadReport(renderReport(r));
  ASSERT_TRUE(ReadAll());
  ASSERT_EQ(dat.OutItemNameNum(), 6);
  EXPECT_EQ(title(0), "（空白1）");
  EXPECT_EQ(title(1), "（空白2）");
  EXPECT_EQ(title(2), "（空白3）");
  EXPECT_EQ(title(3), "氏名");
  EXPECT_EQ(title(4), "\nコントロール番号");
  // The title with a line feed fails the equality test of the control
  // number but still passes a containment test.
  EXPECT_EQ(filledFields(0), "name=NAME\nsNo=S1\nsCountry=JPN\neDate=JAN 1 2015\n");
}

// Depth keeps only the digits after the "：" and "＝" and the blanks or line feed between them. A
// leg list loses whatever follows a "<div" or "<br>". A "NOT equals" line replaces an earlier leg
// line, gets "を除く" and may break its list over a line feed. An invalid-leg line inside a div is
// read the same way. The business period is found after every variant.
TEST_F(LowerReportTest, LegFiltersAndTheirReplacement) {
  struct Case {
    const char* filters;
    const char* depth;
    const char* legs;
    const char* invalid;
  } cases[] = {
      {"", "", "", ""},
      {"<tr><td>表示レベルの深さ： ＝ \n 12</td></tr>\n", "12", "", ""},
      {"<tr><td> レッグ番号＝ 1,2<div class=\"x\">y</div></td></tr>\n", "", "1と2", ""},
      {"<tr><td> レッグ番号＝ 1<br>2</td></tr>\n", "", "1", ""},
      {"<tr><td> レッグ番号＝ 1,2</td></tr><tr><td>Leg Number NOT equals 3,\n4,5</td></tr>\n", "",
       "3と4と5を除く", ""},
      {"<tr><td>Leg Number NOT equals 7</td></tr>\n", "", "7を除く", ""},
      {"<tr><td><div> 無効レッグ番号  8,9</div></td></tr>\n", "", "", "8と9"},
  };
  for (const Case& c : cases) {
    dat.Format();
    HtmlReport r = numberedReport(TagStyle::Lower, 1);
    r.filters = c.filters;
    loadReport(renderReport(r));
    EXPECT_TRUE(dat.HtmOnly_HeaderRead()) << c.filters;
    EXPECT_EQ(dat.levelDepth.utf8(), c.depth) << c.filters;
    EXPECT_EQ(dat.legFilter.utf8(), c.legs) << c.filters;
    EXPECT_EQ(dat.invalidLegs.utf8(), c.invalid) << c.filters;
    EXPECT_EQ(dat.businessPeriod.utf8(), "2015-07") << c.filters;
  }
}

// A bold cell without the control-number caption is skipped, and the owner fields come from the
// next bold cell. The comma of "OWNER, NAME" becomes a blank.
TEST_F(LowerReportTest, BoldCaptionCellBeforeTheOwnerCellIsPassedOver) {
  const std::string owner = "<tr><td class=\"bodyBold\" width=\"60%\">OWNER";
  std::string text = renderReport(numberedReport(TagStyle::Lower, 1));
  text.replace(text.find(owner), owner.size(),
               "<tr><td class=\"bodyBold\" width=\"70%\">ダウンライン</td></tr>\n" + owner);
  loadReport(text);
  ASSERT_TRUE(dat.HtmOnly_HeaderRead());
  EXPECT_EQ(dat.ownerName.utf8(), "OWNER NAME");
  EXPECT_EQ(dat.ownerCNo.utf8(), "JP9999999");
  EXPECT_EQ(dat.infoDate.utf8(), "2015/06/27, 10:00 ");
}

TEST_F(LowerReportTest, OwnerNameBlanksAndCommas) {
  struct Case {
    const char* cell;
    const char* name;
  } cases[] = {
      {"YAMADA, HANAKO", "YAMADA HANAKO"},
      {"   YAMADA HANAKO", "YAMADA HANAKO"},
      {"YAMADA,\nHANAKO", "YAMADA HANAKO"},
      {"A,B", "A B"},
      {"A,  B", "A"},    // three blanks: one double blank is left and cut at
      {"A B\n", "A B"},  // line feeds go before the caption is looked for
      {"\n  A", " A"},   // blanks after a line feed are not leading blanks
  };
  for (const Case& c : cases) {
    dat.Format();
    loadReport(
        std::string("<META HTTP-EQUIV=\"Content-Type\" content=\"text/html\">ユニラテラル系図") +
        "<td class=\"bodyBold\" width=9>" + c.cell + " －コントロール番号：C1<br>登録国 X</td>");
    // The result is ignored: these texts end after the owner cell, so only the owner fields are
    // checked.
    dat.HtmOnly_HeaderRead();
    EXPECT_EQ(dat.ownerName.utf8(), c.name) << c.cell;
    EXPECT_EQ(dat.ownerCNo.utf8(), "C1") << c.cell;
    EXPECT_EQ(dat.ownerCountry.utf8(), "X") << c.cell;
  }
}

// The row step only reads html and never changes it. Any order of indexes, with repeats, gives the
// same five records, and a repeated index overwrites its record rather than adding one.
TEST_F(LowerReportTest, RowsReadInAnyOrderAndAgainGiveTheSameRecords) {
  loadReport(renderReport(numberedReport(TagStyle::Lower, 5)));
  ASSERT_TRUE(dat.HtmOnly_HeaderRead());
  const std::string prepared = html->utf8();
  dialog_vis_status = true;
  for (const int i : {4, 2, 0, 3, 1, 2, 4})
    EXPECT_TRUE(dat.HtmOnly_RecordRead(i));
  EXPECT_EQ(html->utf8(), prepared);
  EXPECT_EQ(dat.OutDataNum(), 5);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(field(&HtmDataSet::Out_cNo, i), "C" + std::to_string(i));
    EXPECT_EQ(field(&HtmDataSet::Out_sNo, i), "S" + std::to_string(i));
  }
}

// Indexes past the last piece, negative ones and the int extremes all return true, store nothing
// and leave srcRowNum as it was.
TEST_F(LowerReportTest, RowsPastTheLastPieceStoreNothing) {
  loadReport(renderReport(numberedReport(TagStyle::Lower, 2)));
  ASSERT_TRUE(dat.HtmOnly_HeaderRead());
  dialog_vis_status = true;
  for (const int i : {2, 50, 99, 100, 1000, -1, INT_MIN, INT_MAX})
    EXPECT_TRUE(dat.HtmOnly_RecordRead(i)) << i;
  EXPECT_EQ(dat.OutDataNum(), 0);
  EXPECT_EQ(dat.srcRowNum, 2);
}

TEST_F(LowerReportTest, ClosedDialogCancelsTheRowStep) {
  loadReport(renderReport(numberedReport(TagStyle::Lower, 3)));
  ASSERT_TRUE(dat.HtmOnly_HeaderRead());
  dialog_vis_status = false;
  // A closed dialog is the cancel signal: the step returns false and sets srcRowNum to 0.
  EXPECT_FALSE(dat.HtmOnly_RecordRead(0));
  EXPECT_EQ(dat.srcRowNum, 0);
  EXPECT_EQ(dat.OutDataNum(), 0);
  // The cancel changes nothing else: with the dialog open the row is read.
  dialog_vis_status = true;
  // The titles from the header stage survive the cancel, so row 0 still maps C0 to cNo.
  EXPECT_TRUE(dat.HtmOnly_RecordRead(0));
  EXPECT_EQ(field(&HtmDataSet::Out_cNo, 0), "C0");
}

// The subtotal row has no class, so it joins piece 2, and the footer becomes piece 3.
TEST_F(LowerReportTest, SubtotalInTheMiddleShortensTheRowCount) {
  // The subtotal cell carries a blank before its end tag, so the header
  // stage does not cut there and a footer row follows it.
  HtmlReport r = numberedReport(TagStyle::Lower, 3);
  r.subtotal = false;
  std::string text = renderReport(r);
  text.insert(text.find("</table></body>"),
              "<tr>\n<td class=\"bodyVerySmallBold\">小計 </td><td>0</td></tr>\n"
              "<tr class=\"footer\"><td>F1</td><td>F2</td></tr>\n");
  loadReport(text);
  ASSERT_TRUE(dat.HtmOnly_HeaderRead());
  EXPECT_EQ(dat.srcRowNum, 4);
  dialog_vis_status = true;
  EXPECT_TRUE(dat.HtmOnly_RecordRead(2));
  // Reading the piece that holds the caption sets srcRowNum to that index plus one, here 2 + 1 =
  // 3, and the piece's own cells are still stored.
  EXPECT_EQ(dat.srcRowNum, 3);
  EXPECT_EQ(filledFields(2), "cNo=C2\nsNo=S2\n");
  // Reading the footer piece anyway stores what it holds.
  EXPECT_TRUE(dat.HtmOnly_RecordRead(3));
  EXPECT_EQ(filledFields(3), "cNo=F1\nsNo=F2\n");
}

// In this test and the one above it, the count drops to the caption piece's index plus one, 101 +
// 1 = 102. Reading piece 102 first leaves it at 103.
TEST_F(LowerReportTest, PiecesPastTheRecordCapacityAreStillFound) {
  // 103 pieces, the subtotal caption in piece 101: reading that piece
  // stores nothing but still lowers the row count.
  HtmlReport r = numberedReport(TagStyle::Lower, 103);
  r.subtotal = false;
  r.rows[101][1] = "<td class=\"bodyVerySmallBold\">小計 ";
  loadReport(renderReport(r));
  EXPECT_FALSE(dat.HtmOnly_HeaderRead());
  EXPECT_EQ(dat.srcRowNum, 103);
  dialog_vis_status = true;
  EXPECT_TRUE(dat.HtmOnly_RecordRead(102));
  EXPECT_EQ(dat.srcRowNum, 103);
  EXPECT_TRUE(dat.HtmOnly_RecordRead(101));
  EXPECT_EQ(dat.srcRowNum, 102);
  EXPECT_EQ(dat.OutDataNum(), 0);
}

// A bottom-aligned row tag inside a cell ends the row's cells there, so the name cell and S0 in
// the third column are never stored.
TEST_F(LowerReportTest, BottomAlignedRowEndsTheCells) {
  HtmlReport r = numberedReport(TagStyle::Lower, 1);
  r.titles = {"コントロール番号", "氏名", ""};
  r.rows = {{"C0", "<tr valign=\"bottom\">", "S0"}};
  loadReport(renderReport(r));
  ASSERT_TRUE(ReadAll());
  EXPECT_EQ(filledFields(0), "cNo=C0\n");
}

// The row step splits html into pieces again when it is a different object, a longer text, or a
// same-size text in the same buffer.
TEST_F(LowerReportTest, RowStepFollowsTheTextItIsGiven) {
  loadReport(renderReport(numberedReport(TagStyle::Lower, 3)));
  ASSERT_TRUE(dat.HtmOnly_HeaderRead());
  dialog_vis_status = true;
  const std::string prepared = html->utf8();

  // A different text object: split afresh.
  loadReport("\"G\">\n<td>X0>\n<tr class=\"W\">\n<td>X1>\n");
  EXPECT_TRUE(dat.HtmOnly_RecordRead(1));
  EXPECT_EQ(field(&HtmDataSet::Out_cNo, 1), "X1");
  EXPECT_TRUE(dat.HtmOnly_RecordRead(2));
  EXPECT_EQ(dat.OutDataNum(), 2);

  // The same object with a longer text in it: split afresh too.
  dat.Format();
  // After Format the title table is empty, so the control-number title must be set again for Y1 to
  // reach cNo.
  dat.In_item_name(0, WSCstring("コントロール番号"));
  html->setString("\"G\"><td>Y0>" + std::string(200, ' ') + "<tr class=\"W\"><td>Y1>", WS_EN_UTF8);
  EXPECT_TRUE(dat.HtmOnly_RecordRead(1));
  EXPECT_EQ(field(&HtmDataSet::Out_cNo, 1), "Y1");

  // A text of the same size in the same buffer whose piece bounds moved:
  // the rows are those of a fresh read of that text.
  std::string moved = prepared;
  // Renames the first inner row marker so it no longer splits, then turns the first 10 characters
  // into a marker. The size stays the same while the piece bounds move.
  moved.replace(moved.find("<tr class="), 10, "<tr klass=");
  moved.replace(0, 10, "<tr class=");
  ASSERT_EQ(moved.size(), prepared.size());
  const auto readTwoRows = [] {
    dat.Format();
    dat.In_item_name(0, WSCstring("コントロール番号"));
    dat.In_item_name(1, WSCstring("（空白1）"));
    EXPECT_TRUE(dat.HtmOnly_RecordRead(0));
    EXPECT_TRUE(dat.HtmOnly_RecordRead(1));
    return filledFields(0) + "|" + filledFields(1);
  };
  loadReport(renderReport(numberedReport(TagStyle::Lower, 3)));
  ASSERT_TRUE(dat.HtmOnly_HeaderRead());
  const char* buffer = html->utf8().data();
  html->setString(moved, WS_EN_UTF8);
  // The check that the buffer is the same one makes sure the reuse path really runs, not a fresh
  // split of a new allocation.
  ASSERT_EQ(html->utf8().data(), buffer);
  const std::string inPlace = readTwoRows();
  loadReport(moved);
  EXPECT_EQ(inPlace, readTwoRows());
  // Guards against both reads passing only by storing nothing.
  EXPECT_NE(inPlace, "|");
}

// With no text at all, both readers fail, and the row step returns true without storing anything.
TEST_F(LowerReportTest, NoReportTextIsNoReport) {
  delete html;
  html = nullptr;
  EXPECT_FALSE(dat.HtmOnly_HeaderRead());
  dialog_vis_status = true;
  EXPECT_TRUE(dat.HtmOnly_RecordRead(0));
  EXPECT_FALSE(dat.HtmDataRead());
  EXPECT_EQ(dat.OutDataNum(), 0);
}

}  // namespace
