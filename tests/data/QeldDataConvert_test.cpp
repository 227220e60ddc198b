// The column converters and the owner-line rules of the export reader, each
// shown on a one-header, one-or-two-line export.
#include <gtest/gtest.h>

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

// Reads header + "\n" + lines into freshly formatted tables.
bool readExport(const std::string& header, const std::string& lines) {
  dat.Format();
  qeld.Format();
  WSCstring text = sjisText(header + "\n" + lines);
  return qeld.QeldDataRead(&text);
}

// Every read below needs the signature; the columns under test follow it, so
// the signature's own columns are filled with a neutral line prefix.
const std::string kPrefix = "1\tJP\t名前\t0\t\t\t\t\t\t";

// One record field after reading one line.
struct FieldCase {
  const char* columns;  // after the signature
  const char* values;   // after the prefix
  Getter get;
  const char* expected;
};

void checkFieldCases(const FieldCase* begin, const FieldCase* end) {
  for (const FieldCase* c = begin; c != end; ++c) {
    SCOPED_TRACE(std::string("columns [") + c->columns + "] values [" + c->values + "]");
    ASSERT_TRUE(readExport(kExportSignature + "\t" + c->columns, kPrefix + c->values));
    EXPECT_EQ(field(c->get, 0), c->expected);
  }
}

const char kAllStar[] = "オールスター・アソシエート";
const char kMaster[] = "マスター・アソシエート";
const char kPreferred[] = "プレファード・カスタマー";
const char kMember[] = "メンバー";

TEST(QeldConvertTest, EnrolmentLevelLetters) {
  // The signature's own level column is empty in the prefix; the column under
  // test is a second one to its right.
  const FieldCase cases[] = {
      {"CURRENTENROLLMENTLEVEL", "A", &HtmDataSet::Out_enrLvl, kAllStar},
      {"CURRENTENROLLMENTLEVEL", "M", &HtmDataSet::Out_enrLvl, kMaster},
      {"CURRENTENROLLMENTLEVEL", "P", &HtmDataSet::Out_enrLvl, kPreferred},
      {"CURRENTENROLLMENTLEVEL", "PM", &HtmDataSet::Out_enrLvl, kMaster},
      {"CURRENTENROLLMENTLEVEL", "MPA", &HtmDataSet::Out_enrLvl, kAllStar},
      {"CURRENTENROLLMENTLEVEL", "a", &HtmDataSet::Out_enrLvl, ""},
      {"CURRENTENROLLMENTLEVEL", "Ａ", &HtmDataSet::Out_enrLvl, ""},
      {"CURRENTENROLLMENTLEVEL", "X", &HtmDataSet::Out_enrLvl, ""},
      // A letter-less value stores nothing, so the column to its left stands.
      {"CURRENTENROLLMENTLEVEL\tCURRENTENROLLMENTLEVEL", "A\tX", &HtmDataSet::Out_enrLvl, kAllStar},
      {"CURRENTENROLLMENTLEVEL\tCURRENTENROLLMENTLEVEL", "P\t", &HtmDataSet::Out_enrLvl,
       kPreferred},
      // The member mark overrides the level only where it says "M" and only
      // when it lies to the right.
      {"CURRENTENROLLMENTLEVEL\tASSOCIATETYPE", "A\tM", &HtmDataSet::Out_enrLvl, kMember},
      {"CURRENTENROLLMENTLEVEL\tASSOCIATETYPE", "A\tA", &HtmDataSet::Out_enrLvl, kAllStar},
      {"CURRENTENROLLMENTLEVEL\tASSOCIATETYPE", "A\t", &HtmDataSet::Out_enrLvl, kAllStar},
      {"CURRENTENROLLMENTLEVEL\tASSOCIATETYPE", "A\tm", &HtmDataSet::Out_enrLvl, kAllStar},
      {"ASSOCIATETYPE\tCURRENTENROLLMENTLEVEL", "M\tP", &HtmDataSet::Out_enrLvl, kPreferred},
      {"ASSOCIATETYPE\tCURRENTENROLLMENTLEVEL", "M\tX", &HtmDataSet::Out_enrLvl, kMember},
  };
  checkFieldCases(std::begin(cases), std::end(cases));
}

TEST(QeldConvertTest, TerminationMark) {
  const FieldCase cases[] = {
      {"TERMINATED", "X", &HtmDataSet::Out_term, "Y"},
      {"TERMINATED", "aXb", &HtmDataSet::Out_term, "Y"},
      {"TERMINATED", "", &HtmDataSet::Out_term, "N"},
      {"TERMINATED", "Y", &HtmDataSet::Out_term, "N"},
      {"TERMINATED", "x", &HtmDataSet::Out_term, "N"},
      {"AOFLAG\tTERMINATED", "Y", &HtmDataSet::Out_term, "N"},  // line ends early
  };
  checkFieldCases(std::begin(cases), std::end(cases));
}

// The stored GPV is the column's value plus the PPV already stored for the
// record. Values and sum stay within the 32-bit range: each value is clamped
// as a 32-bit strtol clamps, and the sum is clamped, never wrapped.
TEST(QeldConvertTest, GpvSums) {
  const FieldCase cases[] = {
      {"PCPPV\tCGPV", "100\t1200", &HtmDataSet::Out_pcUplineGpv, "1300"},
      {"PCPPV\tCGPV", "\t", &HtmDataSet::Out_pcUplineGpv, "0"},
      {"PCPPV\tCGPV", "-50\t20", &HtmDataSet::Out_pcUplineGpv, "-30"},
      {"PCPPV\tCGPV", "\f +7\t 3", &HtmDataSet::Out_pcUplineGpv, "10"},
      {"PCPPV\tCGPV", "1.5\t12abc", &HtmDataSet::Out_pcUplineGpv, "13"},
      {"PCPPV\tCGPV", "abc\t-0", &HtmDataSet::Out_pcUplineGpv, "0"},
      {"PCPPV\tCGPV", "１００\t1", &HtmDataSet::Out_pcUplineGpv, "1"},
      {"PCPPV\tCGPV", "- 5\t5", &HtmDataSet::Out_pcUplineGpv, "5"},
      {"PCPPV\tCGPV", "100\t1200", &HtmDataSet::Out_pcPpv, "100"},
      {"CGPV\tPCPPV", "1200\t100", &HtmDataSet::Out_pcUplineGpv, "1200"},
      {"PCPPV\tCGPV", "2147483647\t1", &HtmDataSet::Out_pcUplineGpv, "2147483647"},
      {"PCPPV\tCGPV", "-2147483648\t-1", &HtmDataSet::Out_pcUplineGpv, "-2147483648"},
      {"PCPPV\tCGPV", "2147483647\t-2147483648", &HtmDataSet::Out_pcUplineGpv, "-1"},
      {"PCPPV\tCGPV", "99999999999999999999\t-1", &HtmDataSet::Out_pcUplineGpv, "2147483646"},
      {"PCPPV\tCGPV", "\t-99999999999999999999", &HtmDataSet::Out_pcUplineGpv, "-2147483648"},
      {"P1PPV\tP1GPV", "40\t400", &HtmDataSet::Out_p1UplineGpv, "440"},
      {"PCPPV\tP1GPV", "40\t400", &HtmDataSet::Out_p1UplineGpv, "400"},
      {"P1GPV\tP1PPV", "400\t40", &HtmDataSet::Out_p1UplineGpv, "400"},
      {"P1PPV\tP1GPV", "2147483000\t1000", &HtmDataSet::Out_p1UplineGpv, "2147483647"},
  };
  checkFieldCases(std::begin(cases), std::end(cases));
}

TEST(QeldConvertTest, DateColumns) {
  const FieldCase cases[] = {
      {"AODATE", "06/27/2015", &HtmDataSet::Out_aoDate, "JUN 27 2015"},
      {"NFRDATE", "01/31/2016", &HtmDataSet::Out_nfrDate, "JAN 31 2016"},
      {"ENROLLMENTDATE", "12/01/2009", &HtmDataSet::Out_eDate, "DEC 01 2009"},
      {"ENROLLMENTDATE", "2009-12-01", &HtmDataSet::Out_eDate, "2009-12-01"},
  };
  checkFieldCases(std::begin(cases), std::end(cases));
}

TEST(QeldConvertTest, Mm2Mmm) {
  struct Case {
    const char* in;
    const char* out;
  };
  const Case cases[] = {
      {"06/27/2015", "JUN 27 2015"},    {"10/10/2010", "OCT 10 2010"},
      {"11/01/2012", "NOV 01 2012"},  // only the month is converted
      {"6/27/2015", "6 27 2015"},       {"13/27/2015", "13 27 2015"},
      {"2015-06-27", "2015-06-27"},     {"06/27", "06/27"},
      {"06/27/2015/1", "06/27/2015/1"}, {"", ""},
  };
  for (const Case& c : cases) {
    WSCstring out("stale");
    QeldDataSet::Mm2Mmm(sjisText(c.in), &out);
    EXPECT_EQ(out.utf8(), c.out) << c.in;
    EXPECT_EQ(out.getEncoding(), WS_EN_UTF8) << c.in;
  }
}

TEST(QeldConvertTest, ColumnMatching) {
  const FieldCase cases[] = {
      // Only the whole, exact name counts.
      {"NFRDATE2", "06/27/2015", &HtmDataSet::Out_nfrDate, ""},
      {"XNFRDATE", "06/27/2015", &HtmDataSet::Out_nfrDate, ""},
      {" NFRDATE", "06/27/2015", &HtmDataSet::Out_nfrDate, ""},
      {"nfrdate", "06/27/2015", &HtmDataSet::Out_nfrDate, ""},
      // Two columns of one name both store; the right one wins, even empty.
      {"SPONSORNAME\tSPONSORNAME", "左\t右", &HtmDataSet::Out_sName, "右"},
      {"SPONSORNAME\tSPONSORNAME", "左\t", &HtmDataSet::Out_sName, ""},
      {"CTLNO", "2", &HtmDataSet::Out_cNo, "2"},
      // A carriage return stays part of the last name or value of its line.
      {"AOFLAG\r", "Y", &HtmDataSet::Out_ao, ""},
      {"AOFLAG", "Y\r", &HtmDataSet::Out_ao, "Y\r"},
      // Nothing is trimmed.
      {"ENROLLNAME", " 佐藤 ", &HtmDataSet::Out_eName, " 佐藤 "},
      // Missing fields read as empty texts; extra fields are ignored.
      {"ENROLLCTLNO\tENROLLNAME", "7", &HtmDataSet::Out_eName, ""},
      {"ENROLLCTLNO", "7\t8\t9", &HtmDataSet::Out_eNo, "7"},
  };
  checkFieldCases(std::begin(cases), std::end(cases));
}

// Copied columns and the field each fills.
TEST(QeldConvertTest, CopiedColumns) {
  const FieldCase cases[] = {
      {"AOFLAG", "Y", &HtmDataSet::Out_ao, "Y"},
      {"AOAMOUNT", "150", &HtmDataSet::Out_aoAmount, "150"},
      {"NFRAMOUNT", "75", &HtmDataSet::Out_nfrAmount, "75"},
      {"SPONSORCTLNO", "900001", &HtmDataSet::Out_sNo, "900001"},
      {"SPONSORNAME", "鈴木 一郎", &HtmDataSet::Out_sName, "鈴木 一郎"},
      {"SPONSORCOUNTRY", "TW", &HtmDataSet::Out_sCountry, "TW"},
      {"ENROLLCTLNO", "900002", &HtmDataSet::Out_eNo, "900002"},
      {"ENROLLNAME", "表 ソウ", &HtmDataSet::Out_eName, "表 ソウ"},
      {"ENROLLCOUNTRY", "KR", &HtmDataSet::Out_eCountry, "KR"},
  };
  checkFieldCases(std::begin(cases), std::end(cases));
}

// Header texts come from line 1 only.
TEST(QeldOwnerLineTest, HeaderTexts) {
  struct Case {
    const char* columns;  // after the signature
    const char* owner;    // line 1, after the prefix
    const char* next;     // line 2, after the prefix
    WSCstring HtmDataSet::*text;
    const char* expected;
  };
  const Case cases[] = {
      {"INFODATE", "2015-06-27 09:05", "2016-01-01 01:01", &HtmDataSet::reportTime,
       "2015/06/27 9:05:00"},
      {"INFODATE", "2015-06-27 09:05", "", &HtmDataSet::infoDate, "2015/06/27, 9:05"},
      {"INFODATE", "2015-06-27 10:05", "", &HtmDataSet::reportTime, "2015/06/27 10:05:00"},
      {"INFODATE", "2015-06-27 10:05", "", &HtmDataSet::infoDate, "2015/06/27, 10:05"},
      {"INFODATE", "2015-06-27 00:30", "", &HtmDataSet::reportTime, "2015/06/27 00:30:00"},
      {"INFODATE", "2015-06-27", "", &HtmDataSet::reportTime, "2015/06/27:00"},
      {"INFODATE", "2015-06-27", "", &HtmDataSet::infoDate, "2015/06/27"},
      {"INFODATE", "2015-06-27 09:05:30", "", &HtmDataSet::reportTime, "2015/06/27 09:05:30:00"},
      {"INFODATE", "2015-06-27 09:05:30", "", &HtmDataSet::infoDate, "2015/06/27, 09:05:30"},
      {"INFODATE", "", "", &HtmDataSet::reportTime, ":00"},
      {"INFODATE", "", "", &HtmDataSet::infoDate, ""},
      {"INFODATE\tINFODATE", "2015-06-27 09:05\t", "", &HtmDataSet::reportTime, ":00"},
      {"AOFLAG", "Y", "", &HtmDataSet::reportTime, ""},
      {"AOFLAG", "Y", "", &HtmDataSet::infoDate, ""},
      {"CURRENTBP", "201506", "201507", &HtmDataSet::businessPeriod, "2015-06"},
      {"CURRENTBP", "2015", "", &HtmDataSet::businessPeriod, "2015-"},
      {"CURRENTBP", "201", "", &HtmDataSet::businessPeriod, "201-"},
      {"CURRENTBP", "", "", &HtmDataSet::businessPeriod, "-"},
      {"CURRENTBP", "平成27年06", "", &HtmDataSet::businessPeriod, "平成27-年06"},
      {"AOFLAG", "Y", "", &HtmDataSet::businessPeriod, ""},
      {"NAME", "右", "次", &HtmDataSet::ownerName, "右"},  // the rightmost NAME
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("columns [") + c.columns + "] owner [" + c.owner + "]");
    ASSERT_TRUE(readExport(kExportSignature + "\t" + c.columns,
                           kPrefix + c.owner + "\n" + kPrefix + c.next));
    EXPECT_EQ((dat.*c.text).utf8(), c.expected);
    EXPECT_EQ((dat.*c.text).getEncoding(), WS_EN_UTF8);
  }
}

TEST(QeldOwnerLineTest, NameNumberAndCountry) {
  ASSERT_TRUE(readExport(kExportSignature, "1000001\tJP\t山田 太郎\n1000002\tTW\t佐藤 花子"));
  EXPECT_EQ(dat.ownerName.utf8(), "山田 太郎");
  EXPECT_EQ(dat.ownerCNo.utf8(), "1000001");
  EXPECT_EQ(dat.ownerCountry.utf8(), "JP");
  EXPECT_EQ(dat.ownerName.getEncoding(), WS_EN_UTF8);
  EXPECT_EQ(field(&HtmDataSet::Out_name, 1), "佐藤 花子");

  // A name column that only looks like "NAME" gives no owner name; the
  // signature stands in a later line here.
  ASSERT_TRUE(readExport("CTLNO\tCOUNTRY\tNAME\r", "1\tJP\t山田\n" + kExportSignature));
  EXPECT_EQ(dat.ownerName.utf8(), "");
  EXPECT_EQ(dat.ownerCNo.utf8(), "1");
}

}  // namespace
