#include "data/QeldData.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/HtmData.h"
#include "data/MonthNames.h"
#include "data/TextNumber.h"
#include "toolkit/TextOps.h"

namespace {

// The columns every export starts with; a text without them is not an export.
constexpr const char* kSignature =
    "CTLNO\tCOUNTRY\tNAME\tLEVEL\tPCPPV\tP1PPV\tPCPQC\tP1PQC\tCURRENTENROLLMENTLEVEL";

// At most this many lines may follow the header.
constexpr long kMaxDataLines = 100;

using Converter = void (QeldDataSet::*)(int, WSCstring);

struct ConverterColumn {
  const char* name;
  Converter convert;
};

// The columns that fill a record field, by their exact name.
constexpr ConverterColumn kConverterColumns[] = {
    {"CTLNO", &QeldDataSet::In_CTLNO},
    {"COUNTRY", &QeldDataSet::In_COUNTRY},
    {"NAME", &QeldDataSet::In_NAME},
    {"LEVEL", &QeldDataSet::In_LEVEL},
    {"PCPPV", &QeldDataSet::In_PCPPV},
    {"P1PPV", &QeldDataSet::In_P1PPV},
    {"PCPQC", &QeldDataSet::In_PCPQC},
    {"P1PQC", &QeldDataSet::In_P1PQC},
    {"CURRENTENROLLMENTLEVEL", &QeldDataSet::In_CURRENTENROLLMENTLEVEL},
    {"ASSOCIATETYPE", &QeldDataSet::In_ASSOCIATETYPE},
    {"AOFLAG", &QeldDataSet::In_AOFLAG},
    {"TERMINATED", &QeldDataSet::In_TERMINATED},
    {"AOAMOUNT", &QeldDataSet::In_AOAMOUNT},
    {"AODATE", &QeldDataSet::In_AODATE},
    {"NFRAMOUNT", &QeldDataSet::In_NFRAMOUNT},
    {"NFRDATE", &QeldDataSet::In_NFRDATE},
    {"CGPV", &QeldDataSet::In_CGPV},
    {"P1GPV", &QeldDataSet::In_P1GPV},
    {"ENROLLMENTDATE", &QeldDataSet::In_ENROLLMENTDATE},
    {"SPONSORCTLNO", &QeldDataSet::In_SPONSORCTLNO},
    {"SPONSORNAME", &QeldDataSet::In_SPONSORNAME},
    {"SPONSORCOUNTRY", &QeldDataSet::In_SPONSORCOUNTRY},
    {"ENROLLCTLNO", &QeldDataSet::In_ENROLLCTLNO},
    {"ENROLLNAME", &QeldDataSet::In_ENROLLNAME},
    {"ENROLLCOUNTRY", &QeldDataSet::In_ENROLLCOUNTRY},
};

Converter findConverter(const WSCstring& name) {
  for (const ConverterColumn& column : kConverterColumns) {
    if (name == column.name) return column.convert;
  }
  return nullptr;
}

// Field n of a split line, or the empty text past its last field.
std::string_view fieldAt(const std::vector<std::string_view>& fields, size_t n) {
  return n < fields.size() ? fields[n] : std::string_view();
}

// A piece of the export as a text with the export's label.
WSCstring textOf(std::string_view bytes, long encoding) {
  WSCstring text(bytes, WS_EN_UTF8);
  text.setEncoding(encoding);
  return text;
}

// The decimal text of a + b, each read as a 32-bit integer; the sum is taken
// in 64 bits and clamped to the 32-bit range, so it never wraps.
WSCstring sumText(const WSCstring& a, const WSCstring& b) {
  const int64_t sum = int64_t{textNumber(a)} + textNumber(b);
  WSCstring text;
  text << clampToInt(sum);
  return text;
}

WSCstring asUtf8(WSCstring text) {
  text.setEncoding(WS_EN_UTF8);
  return text;
}

// "INFODATE" of the owner line, "2015-06-27 09:05", into the report time
// "2015/06/27 9:05:00" and the information date "2015/06/27, 9:05".
void readInfoDate(const WSCstring& field) {
  WSCstring x = asUtf8(field);
  x.replaceString("-", "/", 0);
  if (x.getWords(" ") == 2) {
    const WSCstring date = x.getWord(0, " ");
    const WSCstring time = x.getWord(1, " ");
    if (time.getWords(":") == 2) {
      WSCstring hour = time.getWord(0, ":");
      const WSCstring minute = time.getWord(1, ":");
      for (int k = 0; k < months::kZeroLed; ++k)
        hour.replaceString(months::kTwoDigits[k], months::kPlain[k], 1);
      x = WSCstring();
      x << date << " " << hour << ":" << minute;
    }
  }
  dat.reportTime = asUtf8(x);
  dat.reportTime << ":00";
  dat.infoDate = asUtf8(x);
  dat.infoDate.replaceString(" ", ", ", 0);
}

// "CURRENTBP" of the owner line, "201506", into the period text "2015-06".
void readBusinessPeriod(const WSCstring& field) {
  WSCstring x = asUtf8(field);
  x.insertString(std::min(4L, x.getChars()), "-");
  dat.businessPeriod = x;
}

// Gives the owner line's field of the named column to the header texts.
void readOwnerField(const WSCstring& name, const WSCstring& field) {
  if (name == "NAME") {
    dat.ownerName = asUtf8(field);
  } else if (name == "CTLNO") {
    dat.ownerCNo = asUtf8(field);
  } else if (name == "COUNTRY") {
    dat.ownerCountry = asUtf8(field);
  } else if (name == "INFODATE") {
    readInfoDate(field);
  } else if (name == "CURRENTBP") {
    readBusinessPeriod(field);
  }
}

}  // namespace

QeldDataSet::QeldDataSet() {
  Format();
}

void QeldDataSet::Format() {
  for (QeldColumnName& name : item_name)
    name.text.clear();
  item_name.clearCount();
}

void QeldDataSet::In_item_name(int i, WSCstring v) {
  item_name.store(i, &QeldColumnName::text, asUtf8(std::move(v)));
}
void QeldDataSet::Out_item_name(int i, WSCstring* d) const {
  item_name.readText(i, &QeldColumnName::text, d);
}

bool QeldDataSet::QeldDataRead(WSCstring* text) {
  if (!text || text->isExist(kSignature) < 0) return false;

  const long lineCount = text->getLines();
  dat.srcRowNum = clampToInt(lineCount - 1);
  if (lineCount <= 1 || lineCount - 1 > kMaxDataLines) return false;

  const long encoding = text->getEncoding();
  const std::vector<std::string_view> lines =
      textops::Split(text->utf8(), "\n", static_cast<size_t>(lineCount));

  // Header: names beyond the capacity are dropped, so their columns stay
  // unnamed and are never read. Only this header's columns count, whatever
  // names an earlier read left behind.
  const std::vector<std::string_view> header =
      textops::Split(lines[0], "\t", static_cast<size_t>(item_name.limit()));
  for (size_t i = 0; i < header.size(); ++i) {
    In_item_name(static_cast<int>(i), textOf(header[i], encoding));
  }
  const int columns = static_cast<int>(header.size());

  std::vector<WSCstring> names(columns);
  std::vector<Converter> converters(columns);
  for (int j = 0; j < columns; ++j) {
    Out_item_name(j, &names[j]);
    converters[j] = findConverter(names[j]);
  }

  const std::vector<std::string_view> owner = textops::Split(lines[1], "\t", columns);
  for (int j = 0; j < columns; ++j)
    readOwnerField(names[j], textOf(fieldAt(owner, j), encoding));

  // Every line after the header is one record, the owner's line included;
  // fields are stored in column order, so the rightmost of two columns that
  // fill the same field wins.
  for (size_t i = 1; i < lines.size(); ++i) {
    const int r = static_cast<int>(i - 1);
    const std::vector<std::string_view> fields = textops::Split(lines[i], "\t", columns);
    for (int j = 0; j < columns; ++j) {
      if (converters[j]) (this->*converters[j])(r, textOf(fieldAt(fields, j), encoding));
    }
  }
  return true;
}

void QeldDataSet::Mm2Mmm(WSCstring v, WSCstring* d) {
  if (!d) return;
  const WSCstring x = asUtf8(std::move(v));
  if (x.getWords("/") != 3) {
    *d = x;
    return;
  }
  WSCstring month = x.getWord(0, "/");
  for (int k = 0; k < 12; ++k)
    month.replaceString(months::kTwoDigits[k], months::kAbbreviations[k], 1);
  WSCstring date;
  date << month << " " << x.getWord(1, "/") << " " << x.getWord(2, "/");
  *d = asUtf8(date);
}

void QeldDataSet::In_CTLNO(int r, WSCstring v) {
  dat.In_cNo(r, std::move(v));
}
void QeldDataSet::In_COUNTRY(int r, WSCstring v) {
  dat.In_country(r, std::move(v));
}
void QeldDataSet::In_NAME(int r, WSCstring v) {
  dat.In_name(r, std::move(v));
}
void QeldDataSet::In_LEVEL(int r, WSCstring v) {
  dat.In_level(r, std::move(v));
}
void QeldDataSet::In_PCPPV(int r, WSCstring v) {
  dat.In_pcPpv(r, std::move(v));
}
void QeldDataSet::In_P1PPV(int r, WSCstring v) {
  dat.In_p1Ppv(r, std::move(v));
}
void QeldDataSet::In_PCPQC(int r, WSCstring v) {
  dat.In_pcPqc(r, std::move(v));
}
void QeldDataSet::In_P1PQC(int r, WSCstring v) {
  dat.In_p1Pqc(r, std::move(v));
}

// Level letter to level name; "A" before "M" before "P", and a value with
// none of them leaves the field as it was.
void QeldDataSet::In_CURRENTENROLLMENTLEVEL(int r, WSCstring v) {
  if (v.isExist("A") >= 0) {
    dat.In_enrLvl(r, "オールスター・アソシエート");
  } else if (v.isExist("M") >= 0) {
    dat.In_enrLvl(r, "マスター・アソシエート");
  } else if (v.isExist("P") >= 0) {
    dat.In_enrLvl(r, "プレファード・カスタマー");
  }
}

void QeldDataSet::In_ASSOCIATETYPE(int r, WSCstring v) {
  if (v.isExist("M") >= 0) dat.In_enrLvl(r, "メンバー");
}

void QeldDataSet::In_AOFLAG(int r, WSCstring v) {
  dat.In_ao(r, std::move(v));
}

void QeldDataSet::In_TERMINATED(int r, WSCstring v) {
  dat.In_term(r, v.isExist("X") >= 0 ? "Y" : "N");
}

void QeldDataSet::In_AOAMOUNT(int r, WSCstring v) {
  dat.In_aoAmount(r, std::move(v));
}

void QeldDataSet::In_AODATE(int r, WSCstring v) {
  WSCstring date;
  Mm2Mmm(std::move(v), &date);
  dat.In_aoDate(r, date);
}

void QeldDataSet::In_NFRAMOUNT(int r, WSCstring v) {
  dat.In_nfrAmount(r, std::move(v));
}

void QeldDataSet::In_NFRDATE(int r, WSCstring v) {
  WSCstring date;
  Mm2Mmm(std::move(v), &date);
  dat.In_nfrDate(r, date);
}

// The column's value plus the PPV stored so far for this record (a PPV
// column further right is not stored yet, so it does not count).
void QeldDataSet::In_CGPV(int r, WSCstring v) {
  WSCstring ppv;
  dat.Out_pcPpv(r, &ppv);
  dat.In_pcUplineGpv(r, sumText(v, ppv));
}

void QeldDataSet::In_P1GPV(int r, WSCstring v) {
  WSCstring ppv;
  dat.Out_p1Ppv(r, &ppv);
  dat.In_p1UplineGpv(r, sumText(v, ppv));
}

void QeldDataSet::In_ENROLLMENTDATE(int r, WSCstring v) {
  WSCstring date;
  Mm2Mmm(std::move(v), &date);
  dat.In_eDate(r, date);
}

void QeldDataSet::In_SPONSORCTLNO(int r, WSCstring v) {
  dat.In_sNo(r, std::move(v));
}
void QeldDataSet::In_SPONSORNAME(int r, WSCstring v) {
  dat.In_sName(r, std::move(v));
}
void QeldDataSet::In_SPONSORCOUNTRY(int r, WSCstring v) {
  dat.In_sCountry(r, std::move(v));
}
void QeldDataSet::In_ENROLLCTLNO(int r, WSCstring v) {
  dat.In_eNo(r, std::move(v));
}
void QeldDataSet::In_ENROLLNAME(int r, WSCstring v) {
  dat.In_eName(r, std::move(v));
}
void QeldDataSet::In_ENROLLCOUNTRY(int r, WSCstring v) {
  dat.In_eCountry(r, std::move(v));
}
