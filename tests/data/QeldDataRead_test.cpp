// Reading whole export texts: the line structure, the header, the owner line,
// the limits on the line count, and input that is not an export at all.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "data/HtmData.h"
#include "data/QeldData.h"
#include "support/Fixtures.h"
#include "support/ReportText.h"
#include "support/Tables.h"

namespace {

using support::field;
using Getter = support::RecordOut;
using support::kExportSignature;
using support::sjisText;

// Returns column name i of the export table as UTF-8. An index at or past the name count, or
// outside 0 to 99, yields an empty string, as StoreAndReadRules shows.
std::string columnName(int i) {
  WSCstring name;
  qeld.Out_item_name(i, &name);
  return name.utf8();
}

// Raw bytes labelled Shift_JIS, as the whole-file read hands them over.
WSCstring sjisBytes(std::string_view bytes) {
  return WSCstring(bytes, WS_EN_SJIS);
}

// dat and qeld persist from test to test, so SetUp formats both. Without this, counts and names
// from an earlier read would leak into the next test's checks.
class QeldReadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dat.Format();
    qeld.Format();
  }

  // Reads a fixture the way the file opening does: whole file, Shift_JIS.
  bool readFixture(const char* name) {
    // loadFixture returns null when the file cannot be read. ADD_FAILURE records that without
    // aborting, and returning false makes the caller's assertion fail as well.
    std::unique_ptr<WSCstring> text = support::loadFixture(name, WS_EN_SJIS);
    if (!text) {
      ADD_FAILURE() << "missing fixture " << name;
      return false;
    }
    return qeld.QeldDataRead(text.get());
  }

  // Nothing stored: the state a refused text must leave behind.
  void expectNothingStored() {
    EXPECT_EQ(dat.OutDataNum(), 0);
    // A refusal must also leave the export's column-name table empty, not just the record table
    // and header texts.
    EXPECT_EQ(qeld.OutItemNameNum(), 0);
    EXPECT_EQ(dat.ownerName.utf8(), "");
    EXPECT_EQ(dat.reportTime.utf8(), "");
    EXPECT_EQ(dat.businessPeriod.utf8(), "");
  }
};

TEST_F(QeldReadTest, NormalExportFillsHeaderAndRecords) {
  ASSERT_TRUE(readFixture("qeld_normal.QELD"));
  // Four lines follow the header, and each becomes a record. The first of them is also the owner
  // line, so record 0 repeats the owner's number and name.
  EXPECT_EQ(dat.srcRowNum, 4);
  EXPECT_EQ(dat.OutDataNum(), 4);

  // Owner line: header texts as UTF-8, and record 0 as well.
  EXPECT_EQ(dat.ownerName.utf8(), "山田 太郎");
  EXPECT_EQ(dat.ownerName.getEncoding(), WS_EN_UTF8);
  EXPECT_EQ(dat.ownerCNo.utf8(), "1000001");
  EXPECT_EQ(dat.ownerCountry.utf8(), "JP");
  EXPECT_EQ(dat.reportTime.utf8(), "2015/06/27 9:05:00");
  EXPECT_EQ(dat.infoDate.utf8(), "2015/06/27, 9:05");
  EXPECT_EQ(dat.businessPeriod.utf8(), "2015-06");
  EXPECT_EQ(dat.levelDepth.utf8(), "");
  EXPECT_EQ(dat.legFilter.utf8(), "");
  EXPECT_EQ(dat.invalidLegs.utf8(), "");
  EXPECT_EQ(field(&HtmDataSet::Out_cNo, 0), "1000001");
  EXPECT_EQ(field(&HtmDataSet::Out_name, 0), "山田 太郎");

  // Column names, in column order, as UTF-8.
  EXPECT_EQ(qeld.OutItemNameNum(), 32);
  EXPECT_EQ(columnName(0), "CTLNO");
  EXPECT_EQ(columnName(31), "INFODATE");

  struct Expected {
    int record;
    Getter get;
    const char* value;
  };
  // Record 0's pcUplineGpv of 4950 already includes its stored pcPpv of 150. The converter adds
  // the record's PPV to the column's GPV value.
  const Expected expected[] = {
      {0, &HtmDataSet::Out_country, "JP"},
      {0, &HtmDataSet::Out_level, "0"},
      {0, &HtmDataSet::Out_enrLvl, "オールスター・アソシエート"},
      {0, &HtmDataSet::Out_ao, "Y"},
      {0, &HtmDataSet::Out_term, "N"},
      {0, &HtmDataSet::Out_aoAmount, "150"},
      {0, &HtmDataSet::Out_aoDate, "JUL 05 2015"},
      {0, &HtmDataSet::Out_nfrDate, ""},
      {0, &HtmDataSet::Out_pcPpv, "150"},
      {0, &HtmDataSet::Out_pcUplineGpv, "4950"},
      {0, &HtmDataSet::Out_p1UplineGpv, "4320"},
      {0, &HtmDataSet::Out_eDate, "MAR 15 2010"},
      {0, &HtmDataSet::Out_sName, "鈴木 一郎"},
      {0, &HtmDataSet::Out_eCountry, "JP"},
      {1, &HtmDataSet::Out_name, "佐藤 花子"},
      {1, &HtmDataSet::Out_enrLvl, "マスター・アソシエート"},
      {1, &HtmDataSet::Out_term, "N"},
      {1, &HtmDataSet::Out_pcPqc, "0"},
      {1, &HtmDataSet::Out_p1Pqc, "20"},
      {1, &HtmDataSet::Out_nfrAmount, "50"},
      {1, &HtmDataSet::Out_nfrDate, "JUL 20 2015"},
      {1, &HtmDataSet::Out_pcUplineGpv, "1300"},
      {1, &HtmDataSet::Out_eDate, "NOV 02 2011"},
      {1, &HtmDataSet::Out_sNo, "1000001"},
      {1, &HtmDataSet::Out_sCountry, "JP"},
      // Shift_JIS characters whose second byte is a backslash.
      {2, &HtmDataSet::Out_name, "能登 ソラ"},
      {2, &HtmDataSet::Out_enrLvl, "メンバー"},
      {2, &HtmDataSet::Out_term, "Y"},
      {2, &HtmDataSet::Out_aoDate, ""},
      {2, &HtmDataSet::Out_eNo, "1000002"},
      {2, &HtmDataSet::Out_eName, "佐藤 花子"},
      {3, &HtmDataSet::Out_enrLvl, "マスター・アソシエート"},
      {3, &HtmDataSet::Out_level, "2"},
      {3, &HtmDataSet::Out_p1Ppv, "0"},
      {3, &HtmDataSet::Out_p1UplineGpv, "0"},
      {3, &HtmDataSet::Out_eDate, "DEC 24 2014"},
      // Fields the export has no column for stay empty.
      {1, &HtmDataSet::Out_familyName, ""},
      {1, &HtmDataSet::Out_p2Ppv, ""},
      {1, &HtmDataSet::Out_pbFlag, ""},
  };
  for (const Expected& e : expected) {
    EXPECT_EQ(field(e.get, e.record), e.value) << "record " << e.record << " expected " << e.value;
  }
}

TEST_F(QeldReadTest, TextIsLeftUnchanged) {
  std::unique_ptr<WSCstring> text = support::loadFixture("qeld_normal.QELD", WS_EN_SJIS);
  ASSERT_TRUE(text);
  const std::string before = text->utf8();
  ASSERT_TRUE(qeld.QeldDataRead(text.get()));
  EXPECT_EQ(text->utf8(), before);
  EXPECT_EQ(text->getEncoding(), WS_EN_SJIS);
}

TEST_F(QeldReadTest, FinalLineBreakAddsAnEmptyRecord) {
  ASSERT_TRUE(readFixture("qeld_final_newline.QELD"));
  // The text ends with a line break, so an empty third line is counted and stored as record 2.
  // Converters still run on its empty fields: an empty termination mark stores "N", and each GPV
  // sum stores 0.
  EXPECT_EQ(dat.srcRowNum, 3);
  EXPECT_EQ(dat.OutDataNum(), 3);
  EXPECT_EQ(field(&HtmDataSet::Out_name, 1), "加藤 誠");
  EXPECT_EQ(field(&HtmDataSet::Out_term, 1), "Y");
  EXPECT_EQ(field(&HtmDataSet::Out_pcUplineGpv, 1), "330");
  EXPECT_EQ(field(&HtmDataSet::Out_p1UplineGpv, 1), "440");

  EXPECT_EQ(field(&HtmDataSet::Out_cNo, 2), "");
  EXPECT_EQ(field(&HtmDataSet::Out_name, 2), "");
  EXPECT_EQ(field(&HtmDataSet::Out_enrLvl, 2), "");
  EXPECT_EQ(field(&HtmDataSet::Out_term, 2), "N");
  EXPECT_EQ(field(&HtmDataSet::Out_pcUplineGpv, 2), "0");
  EXPECT_EQ(field(&HtmDataSet::Out_p1UplineGpv, 2), "0");
}

// 100 lines after the header are accepted; a 101st line, even the empty one
// after a final line break, refuses the whole text before anything is stored.
TEST_F(QeldReadTest, LineCountLimit) {
  struct Case {
    const char* what;
    const char* appended;
    bool accepted;
    int srcRowNum;
  };
  // In both refused cases srcRowNum is still 101. The line count is recorded before the limit
  // refuses the text, even though no record or header text is stored.
  const Case cases[] = {
      {"100 lines", "", true, 100},
      {"100 lines and a final line break", "\n", false, 101},
      {"101 lines", "\n3000100\tJP\tX\t1\t0\t0\t0\t0\tA", false, 101},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dat.Format();
    qeld.Format();
    std::unique_ptr<WSCstring> text = support::loadFixture("qeld_100_lines.QELD", WS_EN_SJIS);
    ASSERT_TRUE(text);
    // Taking the fixture back as Shift_JIS bytes lets the appended ASCII join it directly.
    // sjisBytes then relabels the whole without any conversion.
    WSCstring input = sjisBytes(text->getString(WS_EN_SJIS) + std::string(c.appended));
    EXPECT_EQ(qeld.QeldDataRead(&input), c.accepted);
    EXPECT_EQ(dat.srcRowNum, c.srcRowNum);
    if (c.accepted) {
      EXPECT_EQ(dat.OutDataNum(), 100);
      EXPECT_EQ(field(&HtmDataSet::Out_cNo, 99), "3000099");
      EXPECT_EQ(field(&HtmDataSet::Out_name, 99), "会員099");
    } else {
      expectNothingStored();
    }
  }
}

TEST_F(QeldReadTest, HeaderLineAloneIsRefused) {
  // A header with no line after it gives zero lines, so the text is refused and srcRowNum stays 0.
  EXPECT_FALSE(readFixture("qeld_header_only.QELD"));
  EXPECT_EQ(dat.srcRowNum, 0);
  expectNothingStored();
}

// Line 0 is the header even when the signature stands only further down.
TEST_F(QeldReadTest, SignatureOnlyInALaterLine) {
  ASSERT_TRUE(readFixture("qeld_title_line.QELD"));
  EXPECT_EQ(dat.srcRowNum, 2);
  EXPECT_EQ(qeld.OutItemNameNum(), 1);
  EXPECT_EQ(columnName(0), "ダウンライン 書き出し");
  EXPECT_EQ(dat.OutDataNum(), 0);
  EXPECT_EQ(dat.ownerName.utf8(), "");
  EXPECT_EQ(dat.ownerCNo.utf8(), "");
}

TEST_F(QeldReadTest, ColumnsPastTheHundredthAreIgnored) {
  // Only the first 100 header names, indices 0 to 99, are kept. Values standing in column 101 or
  // later are dropped, even when their header names a known column.
  ASSERT_TRUE(readFixture("qeld_wide_header.QELD"));
  EXPECT_EQ(qeld.OutItemNameNum(), 100);
  EXPECT_EQ(columnName(99), "AOFLAG");
  EXPECT_EQ(columnName(100), "");
  EXPECT_EQ(field(&HtmDataSet::Out_ao, 0), "Y");
  EXPECT_EQ(field(&HtmDataSet::Out_term, 0), "");         // column 101
  // The stored name comes from the NAME column within the first 100, although a later NAME column
  // also stands in the header.
  EXPECT_EQ(field(&HtmDataSet::Out_name, 0), "清水 恵");  // not the 102nd column's
}

// Texts that are not exports, or are broken: never a crash, and a refusal
// leaves nothing behind.
TEST_F(QeldReadTest, RefusedTexts) {
  struct Case {
    const char* what;
    std::string bytes;
    int srcRowNum;
  };
  // Only the 101-empty-lines case reaches the line count before being refused, so it alone leaves
  // srcRowNum at 101. Every other case is refused with 0.
  const Case cases[] = {
      {"empty text", "", 0},
      {"line breaks only", "\n\n\n", 0},
      {"binary bytes", std::string("\x00\x01\xff\xfe\x80\n\t\x00\x9f", 9), 0},
      {"signature cut short", "CTLNO\tCOUNTRY\tNAME\tLEVEL\tPCPPV\tP1PPV\tPCPQC\tP1PQC\n1", 0},
      {"lower-case signature",
       "ctlno\tcountry\tname\tlevel\tpcppv\tp1ppv\tpcpqc\tp1pqc\tcurrentenrollmentlevel\n1", 0},
      {"header line alone", kExportSignature, 0},
      {"101 empty lines", std::string(kExportSignature) + std::string(101, '\n'), 101},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dat.Format();
    qeld.Format();
    WSCstring text = sjisBytes(c.bytes);
    EXPECT_FALSE(qeld.QeldDataRead(&text));
    EXPECT_EQ(dat.srcRowNum, c.srcRowNum);
    expectNothingStored();
  }
  // A null text pointer is refused outright.
  EXPECT_FALSE(qeld.QeldDataRead(nullptr));
}

TEST_F(QeldReadTest, HeaderAndLineBreakGiveOneEmptyRecord) {
  // The header with one line break gives one empty line, which is stored as record 0. The
  // TERMINATED column turns its empty value into "N". The empty owner line leaves the owner name
  // empty.
  WSCstring text = sjisText((std::string(kExportSignature) + "\tTERMINATED\n").c_str());
  ASSERT_TRUE(qeld.QeldDataRead(&text));
  EXPECT_EQ(dat.srcRowNum, 1);
  EXPECT_EQ(dat.OutDataNum(), 1);
  EXPECT_EQ(field(&HtmDataSet::Out_cNo, 0), "");
  EXPECT_EQ(field(&HtmDataSet::Out_term, 0), "N");
  EXPECT_EQ(dat.ownerName.utf8(), "");
}

// Only the columns of this text's own header are read: fields past it are
// ignored even when an earlier, wider export left more names behind.
TEST_F(QeldReadTest, FieldsPastTheHeaderAreIgnoredAfterAWiderExport) {
  WSCstring wide = sjisText(
      (std::string(kExportSignature) + "\tSPONSORCTLNO\tAOFLAG\n1\tJP\tA\t0\t0\t0\t0\t0\tA\t7\tY")
          .c_str());
  ASSERT_TRUE(qeld.QeldDataRead(&wide));
  ASSERT_EQ(field(&HtmDataSet::Out_sNo, 0), "7");

  // Only dat is formatted, so qeld still holds the wide export's 11 column names. The narrow read
  // must replace them with its own 9, or the line's eighth and ninth extra values "8" and "N"
  // would land in SPONSORCTLNO and AOFLAG.
  dat.Format();
  WSCstring narrow =
      sjisText((std::string(kExportSignature) + "\n2\tJP\tB\t1\t0\t0\t0\t0\tM\t8\tN").c_str());
  ASSERT_TRUE(qeld.QeldDataRead(&narrow));
  EXPECT_EQ(field(&HtmDataSet::Out_cNo, 0), "2");
  EXPECT_EQ(field(&HtmDataSet::Out_enrLvl, 0), "マスター・アソシエート");
  EXPECT_EQ(field(&HtmDataSet::Out_sNo, 0), "");
  EXPECT_EQ(field(&HtmDataSet::Out_ao, 0), "");
}

// Broken bytes inside an otherwise good export: the read goes on, and a bad
// byte never swallows the tab or line break after it.
TEST_F(QeldReadTest, BrokenBytesStayInTheirField) {
  const std::string header = std::string(kExportSignature) + "\tSPONSORCTLNO\n";
  struct Case {
    const char* what;
    std::string nameBytes;
  };
  const Case cases[] = {
      {"lone lead byte", "\x81"},
      {"lead byte before a tab", "\x82\xa0\x88"},
      {"undefined bytes", "\xa0\xfd\xfe\xff"},
      {"control bytes", std::string("\x00\x07\x1b", 3)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dat.Format();
    qeld.Format();
    // Each name field sits between tabs, with the level, sponsor number and enrolment letter at
    // fixed positions after it. If a bad byte absorbed the next tab or line break, those values
    // would shift or the two lines would merge, and the checks below would fail.
    WSCstring text = sjisBytes(header + "1\tJP\t" + c.nameBytes + "\t0\t1\t2\t3\t4\tA\t9\n" +
                               "2\tJP\t" + c.nameBytes + "\t1\t5\t6\t7\t8\tM\t1");
    ASSERT_TRUE(qeld.QeldDataRead(&text));
    EXPECT_EQ(dat.OutDataNum(), 2);
    EXPECT_EQ(field(&HtmDataSet::Out_level, 0), "0");
    EXPECT_EQ(field(&HtmDataSet::Out_sNo, 0), "9");
    EXPECT_EQ(field(&HtmDataSet::Out_cNo, 1), "2");
    EXPECT_EQ(field(&HtmDataSet::Out_enrLvl, 1), "マスター・アソシエート");
    EXPECT_EQ(field(&HtmDataSet::Out_sNo, 1), "1");
    EXPECT_FALSE(field(&HtmDataSet::Out_name, 1).empty());
  }
}

TEST_F(QeldReadTest, BinaryAroundTheSignatureNeverReadsOutOfBounds) {
  const std::string bytes = std::string("\xff\x00\x81\t", 4) + kExportSignature +
                            "\x82\n\x00\xfc\t\t\x80" + "\n" + std::string(300, '\t') + "\xe0";
  WSCstring text = sjisBytes(bytes);
  EXPECT_TRUE(qeld.QeldDataRead(&text));
  EXPECT_EQ(dat.srcRowNum, 2);
  EXPECT_EQ(dat.OutDataNum(), 2);
  EXPECT_EQ(field(&HtmDataSet::Out_cNo, 1), "");
}

TEST(QeldColumnNamesTest, StoreAndReadRules) {
  qeld.Format();
  qeld.fileName = "/home/user/UNILATERAL.QELD";

  // Indices 100 and -1 lie outside the 0 to 99 name table. Both stores are dropped, leaving the
  // count at 0.
  qeld.In_item_name(100, "X");
  qeld.In_item_name(-1, "X");
  EXPECT_EQ(qeld.OutItemNameNum(), 0);

  // Storing at index 2 raises the count to 3. Indices 0 and 1 count but were never stored, so they
  // read empty, while index 3 equals the count and clears the stale destination.
  qeld.In_item_name(2, sjisText("氏名"));
  EXPECT_EQ(qeld.OutItemNameNum(), 3);
  WSCstring name("stale");
  qeld.Out_item_name(2, &name);
  EXPECT_EQ(name.utf8(), "氏名");
  EXPECT_EQ(name.getEncoding(), WS_EN_UTF8);
  qeld.Out_item_name(0, &name);
  EXPECT_EQ(name.utf8(), "");
  name = "stale";
  qeld.Out_item_name(3, &name);
  EXPECT_EQ(name.utf8(), "");
  qeld.In_item_name(2, "CTLNO");
  qeld.Out_item_name(2, &name);
  EXPECT_EQ(name.utf8(), "CTLNO");

  // Format clears every name and the count but leaves fileName. Index 2 reads empty again even
  // though it held "CTLNO".
  qeld.Format();
  EXPECT_EQ(qeld.OutItemNameNum(), 0);
  qeld.Out_item_name(2, &name);
  EXPECT_EQ(name.utf8(), "");
  EXPECT_EQ(qeld.fileName.utf8(), "/home/user/UNILATERAL.QELD");
}

}  // namespace
