// HtmlReport texts that are empty, binary, invalid UTF-8, truncated or cut off
// inside a tag: every reader answers false or reads what is there.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/HtmData.h"
#include "data/ReaderTest.h"
#include "support/Fixtures.h"
#include "support/ReportText.h"
#include "support/Tables.h"

namespace {

using support::field;
using support::filledFields;
using support::loadReport;
using support::readReport;

std::string Fixture(const char* name) {
  const std::unique_ptr<WSCstring> text = support::loadFixture(name, WS_EN_UTF8);
  EXPECT_NE(text, nullptr) << name;
  return text != nullptr ? text->utf8() : std::string();
}

// Reads the text as a file open does and checks that the table kept its
// bounds.
bool ReadChecked(const std::string& text) {
  dat.Format();
  const bool ok = readReport(text);
  EXPECT_GE(dat.OutDataNum(), 0);
  EXPECT_LE(dat.OutDataNum(), 100);
  EXPECT_GE(dat.OutItemNameNum(), 0);
  EXPECT_LE(dat.OutItemNameNum(), 100);
  return ok;
}

class BadReportTest : public ReaderTest {};

TEST_F(BadReportTest, TextsThatAreNoReport) {
  std::string binary;
  std::uint32_t x = 12345;
  for (int i = 0; i < 4096; ++i) {
    x = x * 1103515245u + 12345u;
    binary.push_back(static_cast<char>(x >> 24));
  }
  const std::string lowerMeta = "<META HTTP-EQUIV=\"Content-Type\" content=\"text/html\">";
  const std::string upperMeta =
      "<META http-equiv=Content-Type content=\"text/html; charset=utf-8\">";
  const std::string cases[] = {
      "",
      std::string("\0\0\0", 3),
      binary,
      "\xFF\xFE\xC0\x80\xE3\x81\xF4\x90\x80\x80\xED\xA0\x80",
      lowerMeta,
      lowerMeta + "ユニラテラル系図",
      lowerMeta + "ユニラテラル系図<td class=\"bodyBold\" width=",
      lowerMeta + "ユニラテラル系図<td class=\"bodyBold\" width=>",
      upperMeta,
      upperMeta + "<TD class=bodyBold height=",
      upperMeta + binary,
      lowerMeta + binary,
  };
  for (const std::string& text : cases) {
    EXPECT_FALSE(ReadChecked(text)) << testing::PrintToString(text.substr(0, 40));
    EXPECT_EQ(dat.OutDataNum(), 0);
  }
}

TEST_F(BadReportTest, MarkersWithNothingAfterThem) {
  // Just enough for the header; everything else missing or cut off.
  const std::string head =
      "<META HTTP-EQUIV=\"Content-Type\" content=\"text/html\">ユニラテラル系図"
      "<td class=\"bodyBold\" width=1>A －コントロール番号";
  for (const std::string& tail :
       {std::string(), std::string("："), std::string("：<br>登録国 "),
        std::string("：C<br>登録国 J</td><td class=\"W\" align=\"right\">"),
        std::string("</table><td class=\"C\" width="), std::string("<tr class=\"G\">"),
        std::string("<tr class=\"G\"><td>"),
        std::string("<td class=\"bodyVerySmallBold\">小計</td>"),
        std::string("<tr class=<tr class=<tr class=")}) {
    const bool ok = ReadChecked(head + tail);
    EXPECT_TRUE(ok) << tail;
    EXPECT_EQ(dat.ownerName.utf8(), "A") << tail;
  }
}

// Cutting a report anywhere, inside a tag or a character included, gives a
// read that either fails or holds the rows that were complete in full.
TEST_F(BadReportTest, ReportsCutOffAnywhere) {
  struct Case {
    const char* fixture;
    const char* caption;    // the header needs the text up to here
    const char* firstRow;   // the first data row is complete after this
    const char* firstFull;  // and then reads as this
  } cases[] = {
      {"html_lower.htm", " －コントロール番号", "</tr>\n<tr class=\"W\">",
       "cNo=JP0000001\nname=SUZUKI ICHIRO\nsNo=JP1234567\nsCountry=JPN\nlevel=1\n"
       "eDate=JAN 5 2015\nao=check.\npcPpv=1234.50\n"},
      {"html_upper.htm", " －コントロール番号", "</TR>\n<TR class=W>",
       "cNo=JP0000001\nname=SUZUKI  ICHIRO\nsNo=JP1234567\nsCountry=JPN\nlevel=1\npcPpv=2500\n"},
  };
  for (const Case& c : cases) {
    const std::string report = Fixture(c.fixture);
    const std::size_t caption = report.find(c.caption);
    const std::size_t firstRow = report.find(c.firstRow);
    ASSERT_NE(caption, std::string::npos);
    ASSERT_NE(firstRow, std::string::npos);
    for (std::size_t n = 0; n <= report.size(); ++n) {
      const bool ok = ReadChecked(report.substr(0, n));
      if (n < caption) {
        EXPECT_FALSE(ok) << c.fixture << " cut at " << n;
        EXPECT_EQ(dat.OutDataNum(), 0) << c.fixture << " cut at " << n;
      }
      if (n >= firstRow) {
        EXPECT_TRUE(ok) << c.fixture << " cut at " << n;
        EXPECT_EQ(filledFields(0), c.firstFull) << c.fixture << " cut at " << n;
      }
    }
  }
}

TEST_F(BadReportTest, InvalidUtf8IsStoredByteForByte) {
  for (const support::TagStyle style : {support::TagStyle::Lower, support::TagStyle::Upper}) {
    support::HtmlReport r;
    r.style = style;
    r.titles = {"コントロール番号", "氏名", "\xE3\x81"};
    const std::string odd = "\xFF\xE3\x81\xC0\x80 \xED\xA0\x80";
    r.rows = {{odd, "\x8E\x52\x93\x63", "\xE3"}};
    const std::string text = support::renderReport(r);
    EXPECT_TRUE(ReadChecked(text));
    EXPECT_EQ(field(&HtmDataSet::Out_cNo, 0), odd);
    EXPECT_EQ(field(&HtmDataSet::Out_name, 0), "\x8E\x52\x93\x63");
    EXPECT_EQ(support::title(2), "\xE3\x81");
    EXPECT_EQ(dat.OutDataNum(), 1);
  }
}

TEST_F(BadReportTest, TruncatedCharacterBeforeAMarker) {
  // A lead byte without its continuation bytes right before the row marker
  // and inside the caption still leaves every marker whole.
  support::HtmlReport r = support::numberedReport(support::TagStyle::Lower, 2);
  r.rows[0][1] = "S0\xE3";
  std::string text = support::renderReport(r);
  text.insert(text.find("<tr class=\"W\">"), "\xE3\x81");
  EXPECT_TRUE(ReadChecked(text));
  EXPECT_EQ(field(&HtmDataSet::Out_sNo, 0), "S0\xE3");
  EXPECT_EQ(field(&HtmDataSet::Out_cNo, 1), "C1");
}

}  // namespace
