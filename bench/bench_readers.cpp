// Reading speed of the report readers on generated reports of 100
// associates: an HTML report of 51 columns in each tag style (the lower-case
// one as its header stage plus every row step, as the loading thread runs
// it) and a tab-separated export of 100 lines.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "data/HtmData.h"
#include "data/QeldData.h"
#include "toolkit/WSCstring.h"

namespace {

const std::vector<std::string> kTitles = {"コントロール番号",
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
std::string Cell(int i, std::size_t c, bool lower) {
  const std::string n = std::to_string(i);
  std::string s;
  switch (c) {
    case 0:
      s = lower ? "<a href=\"/genealogy/detail?id="
                : "<A class=BodyVerySmallLink href=\"/genealogy/detail?id=";
      s.append(n).append("\">JP").append(n).append(lower ? "</a>" : "</A>");
      break;
    case 2:
      s.append("YAMADA  TARO").append(n);
      break;
    case 4:
      s.append("JP").append(std::to_string(i / 2));
      break;
    case 20:
      s = "<img src=\"/companies/quarnelle/images/check.gif\">";
      break;
    case 21:
    case 22:
      s.append("1,").append(std::to_string(100 + i)).append(".00");
      break;
    case 12:
    case 39:
      s.append("JUN ").append(std::to_string(1 + i % 28)).append(" 2015");
      break;
    default:
      s.append("v").append(std::to_string(c)).append("&nbsp;");
  }
  return s;
}

std::string Report(bool lower) {
  std::string s;
  if (lower) {
    s += "<html><head>\n<META HTTP-EQUIV=\"Content-Type\" content=\"text/html\">\n</head><body>\n";
    s += "<table width=\"100%\"><tr><td class=\"title\">ユニラテラル系図</td></tr>\n";
    s += "<tr><td class=\"bodyBold\" width=\"60%\">YAMADA, HANAKO －コントロール番号：JP1<br>\n";
    s += "登録国 JPN</td>\n<td class=\"W\" align=\"right\">2015/06/27 10:15  </td></tr>\n";
    s += "<tr><td class=\"bodyBold\" "
         "width=\"60%\">2015/06/27,&nbsp;10:00&nbsp;&nbsp;現在の情報</td>";
    s += "</tr>\n<tr><td class=\"body\">表示レベルの深さ： ＝ 10</td></tr>\n";
    s += "<tr><td class=\"body\">ビジネス・ピリオド： 2015-07</td></tr>\n</table>\n";
    s += "<table class=\"report\">\n<tr>\n";
    for (const std::string& t : kTitles)
      s += "<td class=\"C\" width=\"2%\">" + t + "</td>\n";
    s += "</tr>\n";
    for (int i = 0; i < 100; ++i) {
      s += i % 2 == 0 ? "<tr class=\"G\">\n" : "<tr class=\"W\">\n";
      for (std::size_t c = 0; c < kTitles.size(); ++c) {
        s += c == 0 ? "<td>" : "<td class=\"bodySmall\" align=\"right\" nowrap>";
        s += Cell(i, c, true) + "</td>\n";
      }
      s += "</tr>\n";
    }
    s += "<tr>\n<td class=\"bodyVerySmallBold\">小計</td>\n<td>1,000</td>\n</tr>\n";
    s += "</table></body></html>\n";
  } else {
    s += "<HTML><HEAD>\n<META http-equiv=Content-Type content=\"text/html; charset=utf-8\">\n";
    s += "</HEAD><BODY>\n<TABLE width=\"100%\"><TR><TD class=title>ユニラテラル系図</TD></TR>\n";
    s += "<TR><TD class=bodyBold width=300>YAMADA, HANAKO －コントロール番号：JP1<BR>\n";
    s += "登録国 JPN</TD>\n<TD class=W align=right>2015/06/27 10:15 </TD></TR>\n";
    s += "<TR><TD class=bodyBold width=300>2015/06/27,&nbsp;10:00&nbsp;&nbsp;現在の情報</TD>";
    s += "</TR>\n<TR><TD class=body>表示レベルの深さ： ＝ 10</TD></TR>\n";
    s += "<TR><TD class=body>ビジネス・ピリオド： 2015-07</TD></TR>\n</TABLE>\n";
    s += "<TABLE class=report>\n<TR>\n";
    for (const std::string& t : kTitles)
      s += "<TD class=C width=20>" + t + "</TD>\n";
    s += "</TR>\n";
    for (int i = 0; i < 100; ++i) {
      s += i % 2 == 0 ? "<TR class=G>\n" : "<TR class=W>\n";
      for (std::size_t c = 0; c < kTitles.size(); ++c) {
        s += c == 0 ? "<TD>" : "<TD class=bodySmall align=right noWrap>";
        s += Cell(i, c, false) + "</TD>\n";
      }
      s += "</TR>\n";
    }
    s += "<TR>\n<TD class=bodyVerySmallBold>小計</TD>\n<TD>1,000</TD>\n</TR>\n";
    s += "</TABLE></BODY></HTML>\n";
  }
  return s;
}

void BM_HtmLowerHeaderAndRows(benchmark::State& state) {
  const std::string report = Report(true);
  for (auto _ : state) {
    dat.Format();
    html = new WSCstring(report, WS_EN_UTF8);
    bool ok = dat.HtmOnly_HeaderRead();
    dialog_vis_status = true;
    const int n = dat.srcRowNum;
    for (int i = 0; i < n && ok; ++i)
      ok = dat.HtmOnly_RecordRead(i);
    dialog_vis_status = false;
    if (!ok || dat.OutDataNum() != 100) state.SkipWithError("report not read");
    delete html;
    html = nullptr;
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * report.size()));
}
BENCHMARK(BM_HtmLowerHeaderAndRows)->Unit(benchmark::kMicrosecond);

void BM_HtmLowerRowsOnly(benchmark::State& state) {
  const std::string report = Report(true);
  dat.Format();
  html = new WSCstring(report, WS_EN_UTF8);
  if (!dat.HtmOnly_HeaderRead()) state.SkipWithError("header refused");
  dialog_vis_status = true;
  for (auto _ : state) {
    for (int i = 0; i < 100; ++i)
      dat.HtmOnly_RecordRead(i);
  }
  dialog_vis_status = false;
  delete html;
  html = nullptr;
}
BENCHMARK(BM_HtmLowerRowsOnly)->Unit(benchmark::kMicrosecond);

void BM_HtmUpper(benchmark::State& state) {
  const std::string report = Report(false);
  for (auto _ : state) {
    dat.Format();
    html = new WSCstring(report, WS_EN_UTF8);
    const bool ok = dat.HtmDataRead();
    if (!ok || dat.OutDataNum() != 100) state.SkipWithError("report not read");
    delete html;
    html = nullptr;
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * report.size()));
}
BENCHMARK(BM_HtmUpper)->Unit(benchmark::kMicrosecond);

// An export of a header line and 100 associates, in Shift_JIS as saved.
WSCstring Export() {
  WSCstring text(
      "CTLNO\tCOUNTRY\tNAME\tLEVEL\tPCPPV\tP1PPV\tPCPQC\tP1PQC\tCURRENTENROLLMENTLEVEL\tLDR\t"
      "ASSOCIATETYPE\tAOFLAG\tTERMINATED\tPBLPQC\tAOAMOUNT\tAODATE\tNFRAMOUNT\tNFRDATE\tCURRENTBP\t"
      "CGPV\tP1GPV\tPHONENO\tENROLLMENTDATE\tCITY\tSPONSORCTLNO\tSPONSORNAME\tSPONSORCOUNTRY\t"
      "ENROLLCTLNO\tENROLLNAME\tENROLLCOUNTRY\tMEMO\tINFODATE\n");
  for (int i = 0; i < 100; ++i) {
    const int sponsor = i == 0 ? 900001 : 1000000 + (i - 1) / 3;
    if (i > 0) text << "\n";
    text << 1000000 + i << "\tJP\t山田 太郎" << i << "\t" << (i == 0 ? 0 : 1 + i / 10)
         << "\t150\t120\t30\t0\tA\t2\tA\tY\tN\t0\t150\t07/05/2015\t0\t\t201506\t4800\t4200\t"
            "03-1234-5678\t03/15/2010\t東京都\t"
         << sponsor << "\t鈴木 一郎\tJP\t" << sponsor << "\t鈴木 一郎\tJP\tメモ\t2015-06-27 09:05";
  }
  return WSCstring(text.getString(WS_EN_SJIS), WS_EN_SJIS);
}

void BM_QeldRead(benchmark::State& state) {
  WSCstring text = Export();
  for (auto _ : state) {
    dat.Format();
    qeld.Format();
    const bool ok = qeld.QeldDataRead(&text);
    if (!ok || dat.OutDataNum() != 100) state.SkipWithError("export not read");
  }
}
BENCHMARK(BM_QeldRead)->Unit(benchmark::kMicrosecond);

}  // namespace
