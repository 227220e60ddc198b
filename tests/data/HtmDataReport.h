// Builds small HTML genealogy reports in either tag style for the reader
// tests: a header block, a title row and data rows from the given cells,
// closed by a subtotal row.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/HtmData.h"
#include "toolkit/WSCstring.h"
#include "toolkit/WSGFreadTextFile.h"

namespace htmtest {

enum class Style { Lower, Upper };

struct Report {
  Style style = Style::Lower;
  std::vector<std::string> titles;             // contents of the title cells
  std::vector<std::vector<std::string>> rows;  // contents of the data cells
  std::string filters;                         // header lines before the business period
  bool subtotal = true;
};

inline std::string Render(const Report& r) {
  const bool lower = r.style == Style::Lower;
  std::string s;
  if (lower) {
    s += "<html><head>\n<META HTTP-EQUIV=\"Content-Type\" content=\"text/html\">\n";
    s += "</head><body>\n<table width=\"100%\">\n";
    s += "<tr><td class=\"title\">ユニラテラル系図</td></tr>\n";
    s += "<tr><td class=\"bodyBold\" width=\"60%\">OWNER, NAME －コントロール番号：JP9999999";
    s += "<br>登録国 JPN</td>\n";
    s += "<td class=\"W\" align=\"right\">2015/06/27 10:15</td></tr>\n";
    s += "<tr><td class=\"bodyBold\" "
         "width=\"60%\">2015/06/27,&nbsp;10:00&nbsp;現在の情報</td></tr>\n";
    s += r.filters;
    s += "<tr><td class=\"body\">ビジネス・ピリオド： 2015-07</td></tr>\n</table>\n<table>\n<tr>\n";
    for (const std::string& t : r.titles)
      s += "<td class=\"C\" width=\"9%\">" + t + "</td>\n";
    s += "</tr>\n";
    for (std::size_t i = 0; i < r.rows.size(); ++i) {
      s += i % 2 == 0 ? "<tr class=\"G\">\n" : "<tr class=\"W\">\n";
      for (const std::string& c : r.rows[i])
        s += "<td class=\"body\">" + c + "</td>\n";
      s += "</tr>\n";
    }
    if (r.subtotal) s += "<tr>\n<td class=\"bodyVerySmallBold\">小計</td><td>0</td>\n</tr>\n";
    s += "</table></body></html>\n";
  } else {
    s += "<HTML><HEAD>\n<META http-equiv=Content-Type content=\"text/html; charset=utf-8\">\n";
    s += "</HEAD><BODY>\n<TABLE>\n";
    s += "<TR><TD class=title>ユニラテラル系図</TD></TR>\n";
    s += "<TR><TD class=bodyBold width=300>OWNER, NAME －コントロール番号：JP9999999";
    s += "<BR>登録国 JPN</TD>\n";
    s += "<TD class=W align=right>2015/06/27 10:15 </TD></TR>\n";
    s += "<TR><TD class=bodyBold width=300>2015/06/27,&nbsp;10:00&nbsp;現在の情報</TD></TR>\n";
    s += r.filters;
    s += "<TR><TD class=body>ビジネス・ピリオド： 2015-07</TD></TR>\n</TABLE>\n<TABLE>\n<TR>\n";
    for (const std::string& t : r.titles)
      s += "<TD class=C width=60>" + t + "</TD>\n";
    s += "</TR>\n";
    for (std::size_t i = 0; i < r.rows.size(); ++i) {
      s += i % 2 == 0 ? "<TR class=G>\n" : "<TR class=W>\n";
      for (const std::string& c : r.rows[i])
        s += "<TD class=body>" + c + "</TD>\n";
      s += "</TR>\n";
    }
    if (r.subtotal) s += "<TR>\n<TD class=bodyVerySmallBold>小計</TD><TD>0</TD>\n</TR>\n";
    s += "</TABLE></BODY></HTML>\n";
  }
  return s;
}

// A report of n rows under the titles "コントロール番号" and "（空白1）" (a
// blank title), row i holding control number "C<i>".
inline Report Numbered(Style style, int n) {
  Report r;
  r.style = style;
  r.titles = {"コントロール番号", ""};
  for (int i = 0; i < n; ++i)
    r.rows.push_back({"C" + std::to_string(i), "S" + std::to_string(i)});
  return r;
}

// Replaces the report text `html` by a copy of text.
inline void LoadText(const std::string& text) {
  delete html;
  html = new WSCstring(text, WS_EN_UTF8);
}

// Reads what `html` holds the way a file open does: the lower-case header
// stage, then each row with the progress dialog open; when the header stage
// refuses the text, the upper-case reader.
inline bool ReadLikeFileOpen() {
  if (dat.HtmOnly_HeaderRead()) {
    dialog_vis_status = true;
    const int n = dat.srcRowNum;
    bool ok = true;
    for (int i = 0; i < n && ok; ++i)
      ok = dat.HtmOnly_RecordRead(i);
    dialog_vis_status = false;
    return ok;
  }
  return dat.HtmDataRead();
}

using Out = void (HtmDataSet::*)(int, WSCstring*) const;

inline std::string Field(Out out, int i) {
  WSCstring v;
  (dat.*out)(i, &v);
  return v.utf8();
}

inline std::string Title(int i) {
  WSCstring v;
  dat.Out_item_name(i, &v);
  return v.utf8();
}

// A field of HtmRecord by name, for tables of expected values.
struct NamedField {
  const char* name;
  Out out;
};

inline const std::vector<NamedField>& AllFields() {
  static const std::vector<NamedField> fields = {
#define HTM_TEST_FIELD(member) {#member, &HtmDataSet::Out_##member},
      HTM_RECORD_FIELDS(HTM_TEST_FIELD)
#undef HTM_TEST_FIELD
  };
  return fields;
}

// Every non-empty field of record i as "name=value" lines, in member order.
inline std::string Filled(int i) {
  std::string s;
  for (const NamedField& f : AllFields()) {
    const std::string v = Field(f.out, i);
    if (!v.empty()) s += std::string(f.name) + "=" + v + "\n";
  }
  return s;
}

// Clears the table and the shared reader state around each test.
class ReaderTest : public ::testing::Test {
 protected:
  static void LoadFixture(const char* name) {
    delete html;
    html = WSGFreadTextFile((std::string(TESSIMO_FIXTURES) + "/" + name).c_str(), 16);
    ASSERT_NE(html, nullptr) << name;
  }
  void SetUp() override {
    dat.fileName.clear();
    dat.Format();
    dialog_vis_status = false;
  }
  void TearDown() override {
    delete html;
    html = nullptr;
    dialog_vis_status = false;
    dat.Format();
  }
};

}  // namespace htmtest
