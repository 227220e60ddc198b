/*
 * Generates HTML genealogy reports in lower- or upper-case tag style and Shift_JIS exports, and
 * hands texts to the program's reader. renderReport turns an HtmlReport's titles, filter lines and
 * cell strings into a whole page. numberedReport and fullReport fill an HtmlReport for it;
 * fullReport uses 100 rows of fullCell values under kFullTitles. loadReport replaces the global
 * html text, and readReport passes a temporary copy to ReadReportText. fullExport writes a
 * tab-separated export as UTF-8 and converts it with sjisText.
 */
#include "support/ReportText.h"

#include <cstddef>

#include "app/ReportRead.h"
#include "data/HtmData.h"

namespace support {
namespace {

// The titles of a full member-tool report, in its column order.
const std::vector<std::string> kFullTitles = {"コントロール番号",
                                              "登録国",
                                              "氏名",
                                              "スポンサー名",
                                              "&nbsp;",
                                              "&nbsp;",
                                              "エンローラー名",
                                              "エンローラー コントロール番号",
                                              "エンローラー 国名",
                                              "アクチュアル・レベル:",
                                              "昼間の電話番号",
                                              "Term",
                                              "登録日",
                                              "最初の登録レベル",
                                              "登録レベル",
                                              "過去最高登録レベル",
                                              "リーダーシップ・レベル",
                                              "過去最高のリーダーシップ・レベル",
                                              "スター・レベル",
                                              "アップラインのスターレッグ",
                                              "AO（オート・オーダー）",
                                              "今ピリオドのPPV",
                                              "今ピリオドのアップラインGPV",
                                              "今ピリオドのPQC",
                                              "今ピリオドのアップラインパワー・ボーナス対象PQC",
                                              "前ピリオドのPPV",
                                              "前ピリオドのアップラインGPV",
                                              "前ピリオドのPQC",
                                              "前ピリオドのアップラインパワー・ボーナス対象PQC",
                                              "前々ピリオドのPPV",
                                              "前々ピリオドのPQC",
                                              "3ピリオド前のPPV",
                                              "3ピリオド前のPQC",
                                              "4ピリオド前のPPV",
                                              "4ピリオド前のPQC",
                                              "登録時からのQV累計",
                                              "Last Order Period",
                                              "最後に地位の更新をしてからの総PPV",
                                              "更新ピリオド",
                                              "次回のAMO",
                                              "次回のAMOのPPV",
                                              "次回のAMO（NFR）",
                                              "次回のAMO（NFR）のPPV",
                                              "最新のチーム・ボーナス獲得BP",
                                              "パワーボーナス獲得済",
                                              "オーダー番号",
                                              "電子メール",
                                              "住所1",
                                              "市区郡名",
                                              "郵便番号",
                                              "Signup Pack Name"};

// The contents of column c of associate i, as the member tool writes them.
std::string fullCell(int i, std::size_t c, bool lower) {
  const std::string n = std::to_string(i);
  std::string s;
  // Only columns 0, 2, 4, 12, 20, 21, 22 and 39 get shaped contents. Every other column holds
  // "v<c>&nbsp;", so column 7 reads "v7&nbsp;" in every row.
  switch (c) {
    case 0:
      // The link keeps the style's tag case. renderReport spots cells that start with "<a " or "<A
      // " and opens them with a bare cell tag instead of cellTag.
      s = lower ? "<a href=\"/genealogy/detail?id="
                : "<A class=BodyVerySmallLink href=\"/genealogy/detail?id=";
      s.append(n).append("\">JP").append(n).append(lower ? "</a>" : "</A>");
      break;
    case 2:
      s.append("YAMADA  TARO").append(n);
      break;
    case 4:
      // This uses integer division, so associates 4 and 5 both get "JP2" and associate 0 gets
      // "JP0".
      s.append("JP").append(std::to_string(i / 2));
      break;
    case 20:
      // The image cell is the same for every row and in both styles.
      s = "<img src=\"/companies/quarnelle/images/check.gif\">";
      break;
    case 21:
    case 22:
      // The value is 100 + i after "1,", so associate 7 gives "1,107.00" in both columns.
      s.append("1,").append(std::to_string(100 + i)).append(".00");
      break;
    case 12:
    case 39:
      // The day is 1 + i % 28, so associate 30 gives "JUN 3 2015", and days repeat after 28 rows.
      s.append("JUN ").append(std::to_string(1 + i % 28)).append(" 2015");
      break;
    default:
      s.append("v").append(std::to_string(c)).append("&nbsp;");
  }
  return s;
}

bool startsWith(const std::string& s, const char* prefix) {
  // rfind starting at position 0 can only match at the start, so this tests for a prefix without
  // searching the rest of s.
  return s.rfind(prefix, 0) == 0;
}

}  // namespace

std::string renderReport(const HtmlReport& r) {
  const bool lower = r.style == TagStyle::Lower;
  // The opening tag for cells that are not links uses the given attributes. When none are given,
  // Lower yields "<td class=\"body\">" and Upper yields "<TD class=body>".
  const std::string cellTag =
      (lower ? "<td " : "<TD ") +
      (r.cellAttributes.empty() ? std::string(lower ? "class=\"body\"" : "class=body")
                                : r.cellAttributes) +
      ">";
  const char* const linkTag = lower ? "<td>" : "<TD>";
  const char* const link = lower ? "<a " : "<A ";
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
    // The filter lines are inserted unchanged, so they must already be rows written in the same
    // tag style.
    s += r.filters;
    // The header table closes here and the report table opens, followed by one title cell per
    // entry of r.titles.
    s += "<tr><td class=\"body\">ビジネス・ピリオド： 2015-07</td></tr>\n</table>\n<table>\n<tr>\n";
    for (const std::string& t : r.titles)
      s += "<td class=\"C\" width=\"9%\">" + t + "</td>\n";
    s += "</tr>\n";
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
  }
  // Row classes alternate between G and W, starting with G at row 0.
  for (std::size_t i = 0; i < r.rows.size(); ++i) {
    if (lower) {
      s += i % 2 == 0 ? "<tr class=\"G\">\n" : "<tr class=\"W\">\n";
    } else {
      s += i % 2 == 0 ? "<TR class=G>\n" : "<TR class=W>\n";
    }
    for (const std::string& c : r.rows[i])
      s += (startsWith(c, link) ? linkTag : cellTag) + c + (lower ? "</td>\n" : "</TD>\n");
    s += lower ? "</tr>\n" : "</TR>\n";
  }
  if (lower) {
    // The subtotal row, with a fixed value of 0, is written only when r.subtotal is set.
    if (r.subtotal) s += "<tr>\n<td class=\"bodyVerySmallBold\">小計</td><td>0</td>\n</tr>\n";
    s += "</table></body></html>\n";
  } else {
    if (r.subtotal) s += "<TR>\n<TD class=bodyVerySmallBold>小計</TD><TD>0</TD>\n</TR>\n";
    s += "</TABLE></BODY></HTML>\n";
  }
  return s;
}

HtmlReport numberedReport(TagStyle style, int n) {
  HtmlReport r;
  r.style = style;
  // The second title is empty. Row i holds {"C<i>", "S<i>"}, for example {"C2", "S2"}. filters
  // stays empty and the cells use the default attributes.
  r.titles = {"コントロール番号", ""};
  for (int i = 0; i < n; ++i)
    r.rows.push_back({"C" + std::to_string(i), "S" + std::to_string(i)});
  return r;
}

std::string fullReport(TagStyle style) {
  const bool lower = style == TagStyle::Lower;
  HtmlReport r;
  r.style = style;
  r.titles = kFullTitles;
  // The filter line and the cell attributes are chosen to match the tag style, because
  // renderReport inserts both as they are.
  r.filters = lower ? "<tr><td class=\"body\">表示レベルの深さ： ＝ 10</td></tr>\n"
                    : "<TR><TD class=body>表示レベルの深さ： ＝ 10</TD></TR>\n";
  r.cellAttributes =
      lower ? "class=\"bodySmall\" align=\"right\" nowrap" : "class=bodySmall align=right noWrap";
  for (int i = 0; i < 100; ++i) {
    // emplace_back returns the new row, which is then filled in place with one cell per title.
    std::vector<std::string>& row = r.rows.emplace_back();
    for (std::size_t c = 0; c < kFullTitles.size(); ++c)
      row.push_back(fullCell(i, c, lower));
  }
  return renderReport(r);
}

void loadReport(const std::string& text) {
  // The old text is deleted before html points to the new copy; deleting a null html does nothing.
  delete html;
  html = new WSCstring(text, WS_EN_UTF8);
}

bool readReport(const std::string& text) {
  // The reader gets a copy on the stack that ends when this returns, and this function neither
  // sets nor deletes html.
  WSCstring copy(text, WS_EN_UTF8);
  return ReadReportText(&copy);
}

// These are the first nine tab-separated column names; fullExport starts its header line with them
// and then adds the rest.
const std::string kExportSignature =
    "CTLNO\tCOUNTRY\tNAME\tLEVEL\tPCPPV\tP1PPV\tPCPQC\tP1PQC\tCURRENTENROLLMENTLEVEL";

WSCstring sjisText(const std::string& utf8) {
  // Takes the Shift_JIS bytes of a WSCstring made from the text, then wraps those bytes in a new
  // WSCstring labelled Shift_JIS.
  const std::string bytes = WSCstring(utf8.c_str()).getString(WS_EN_SJIS);
  return WSCstring(std::string_view(bytes), WS_EN_SJIS);
}

WSCstring fullExport() {
  std::string text = kExportSignature +
                     "\tLDR\tASSOCIATETYPE\tAOFLAG\tTERMINATED\tPBLPQC\tAOAMOUNT\tAODATE\t"
                     "NFRAMOUNT\tNFRDATE\tCURRENTBP\tCGPV\tP1GPV\tPHONENO\tENROLLMENTDATE\tCITY\t"
                     "SPONSORCTLNO\tSPONSORNAME\tSPONSORCOUNTRY\tENROLLCTLNO\tENROLLNAME\t"
                     "ENROLLCOUNTRY\tMEMO\tINFODATE\n";
  for (int i = 0; i < 100; ++i) {
    // Associate 0 has sponsor 900001, and each associate i > 0 has sponsor 1000000 + (i - 1) / 3.
    // So associates 1 to 3 hang under 1000000 (associate 0) and 4 to 6 under 1000001. The enroller
    // equals the sponsor.
    const std::string sponsor = std::to_string(i == 0 ? 900001 : 1000000 + (i - 1) / 3);
    // Records are joined with newlines, and no newline follows the last record.
    if (i > 0) text += "\n";
    // The level is 0 for associate 0 and 1 + i / 10 otherwise, for example 3 for associate 25.
    text += std::to_string(1000000 + i) + "\tJP\t山田 太郎" + std::to_string(i) + "\t" +
            std::to_string(i == 0 ? 0 : 1 + i / 10) +
            "\t150\t120\t30\t0\tA\t2\tA\tY\tN\t0\t150\t07/05/2015\t0\t\t201506\t4800\t4200\t"
            "03-1234-5678\t03/15/2010\t東京都\t" +
            sponsor + "\t鈴木 一郎\tJP\t" + sponsor + "\t鈴木 一郎\tJP\tメモ\t2015-06-27 09:05";
  }
  return sjisText(text);
}

}  // namespace support
