// One data row of an HTML genealogy report: its cells are handed to record
// fields by the title of their column.
#include <climits>
#include <string>

#include "data/HtmData.h"
#include "data/HtmReadCommon.h"
#include "toolkit/TextOps.h"

namespace htmlreport {
namespace {

enum class Test { Equals, Contains };

// A title rule: which titles it takes and the field that receives their
// cells (none: the column is ignored). Name fields have the first double
// blank of the cell made single in the lower-case style.
struct TitleRule {
  Test test;
  std::string_view key;
  void (HtmDataSet::*store)(int, WSCstring);
  bool isName;
};

// The first rule that matches a title wins, so the order matters wherever
// one key lies inside a later title.
constexpr TitleRule kTitleRules[] = {
    {Test::Equals, "コントロール番号", &HtmDataSet::In_cNo, false},
    {Test::Contains, "登録国", &HtmDataSet::In_country, false},
    {Test::Contains, "氏名", &HtmDataSet::In_name, true},
    {Test::Contains, "姓", &HtmDataSet::In_familyName, false},
    {Test::Equals, "名", &HtmDataSet::In_firstName, false},
    {Test::Contains, "法人登録名", &HtmDataSet::In_companyName, true},
    {Test::Contains, "コントロール番号と国名", &HtmDataSet::In_cNo_country, false},
    {Test::Contains, "名前と地域", &HtmDataSet::In_name_area, true},
    {Test::Contains, "名前と住所", &HtmDataSet::In_name_address, true},
    {Test::Contains, "住所1", nullptr, false},
    {Test::Contains, "住所2", nullptr, false},
    {Test::Contains, "市区郡名", nullptr, false},
    {Test::Contains, "都道府県名", nullptr, false},
    {Test::Contains, "郵便番号", nullptr, false},
    {Test::Contains, "スポンサー名", &HtmDataSet::In_sName, false},
    {Test::Contains, "（空白1）", &HtmDataSet::In_sNo, false},
    {Test::Contains, "（空白2）", &HtmDataSet::In_sCountry, false},
    {Test::Contains, "エンローラー名", &HtmDataSet::In_eName, false},
    {Test::Contains, "エンローラー コントロール番号", &HtmDataSet::In_eNo, false},
    {Test::Contains, "エンローラー 国名", &HtmDataSet::In_eCountry, false},
    {Test::Contains, "アクチュアル・レベル:", &HtmDataSet::In_level, false},
    {Test::Contains, "電話番号", nullptr, false},
    {Test::Contains, "Term", &HtmDataSet::In_term, false},
    {Test::Contains, "登録日", &HtmDataSet::In_eDate, false},
    {Test::Contains, "最初の登録レベル", &HtmDataSet::In_firstEnrLvl, false},
    {Test::Equals, "登録レベル", &HtmDataSet::In_enrLvl, false},
    {Test::Equals, "過去最高登録レベル", &HtmDataSet::In_topEnrLvl, false},
    {Test::Equals, "リーダーシップ・レベル", &HtmDataSet::In_ldrLvl, false},
    {Test::Contains, "過去最高のリーダーシップ・レベル", &HtmDataSet::In_highLdrLvl, false},
    {Test::Contains, "スター・レベル", &HtmDataSet::In_starLvl, false},
    {Test::Contains, "アップラインのスターレッグ", &HtmDataSet::In_starLeg, false},
    {Test::Contains, "AO（オート・オーダー）", &HtmDataSet::In_ao, false},
    {Test::Contains, "今ピリオドのPPV", &HtmDataSet::In_pcPpv, false},
    {Test::Contains, "今ピリオドのアップラインGPV", &HtmDataSet::In_pcUplineGpv, false},
    {Test::Contains, "今ピリオドのPQC", &HtmDataSet::In_pcPqc, false},
    {Test::Contains, "今ピリオドのアップラインパワー・ボーナス対象PQC", nullptr, false},
    {Test::Contains, "前ピリオドのPPV", &HtmDataSet::In_p1Ppv, false},
    {Test::Contains, "前ピリオドのアップラインGPV", &HtmDataSet::In_p1UplineGpv, false},
    {Test::Contains, "前ピリオドのPQC", &HtmDataSet::In_p1Pqc, false},
    {Test::Contains, "前ピリオドのアップラインパワー・ボーナス対象PQC", nullptr, false},
    {Test::Contains, "前々ピリオドのPPV", &HtmDataSet::In_p2Ppv, false},
    {Test::Contains, "前々ピリオドのPQC", &HtmDataSet::In_p2Pqc, false},
    {Test::Contains, "3ピリオド前のPPV", &HtmDataSet::In_p3Ppv, false},
    {Test::Contains, "3ピリオド前のPQC", &HtmDataSet::In_p3Pqc, false},
    {Test::Contains, "4ピリオド前のPPV", &HtmDataSet::In_p4Ppv, false},
    {Test::Contains, "4ピリオド前のPQC", &HtmDataSet::In_p4Pqc, false},
    {Test::Contains, "登録時からのQV累計", nullptr, false},
    {Test::Contains, "Last Order Period", nullptr, false},
    {Test::Contains, "最後に地位の更新をしてからの総PPV", nullptr, false},
    {Test::Contains, "更新ピリオド", &HtmDataSet::In_lastUpdateBp, false},
    {Test::Equals, "次回のAMO", &HtmDataSet::In_aoDate, false},
    {Test::Contains, "次回のAMOのPPV", &HtmDataSet::In_aoAmount, false},
    {Test::Contains, "次回のAMO（NFR）のPPV", &HtmDataSet::In_nfrAmount, false},
    {Test::Contains, "次回のAMO（NFR）", &HtmDataSet::In_nfrDate, false},
    {Test::Contains, "最新のチーム・ボーナス獲得BP", nullptr, false},
    {Test::Contains, "パワーボーナス獲得済", &HtmDataSet::In_pbFlag, false},
    {Test::Contains, "オーダー番号", nullptr, false},
    {Test::Contains, "パワー・ボーナス対象パック購入ピリオド（年／BP）", nullptr, false},
    {Test::Contains, "Signup Pack Name", nullptr, false},
    {Test::Contains, "Renewal Pack Name", nullptr, false},
    {Test::Contains, "電子メール", nullptr, false},
    {Test::Contains, "Order(s) in prior 6 BP's", nullptr, false},
};

const TitleRule* ruleFor(std::string_view title) {
  for (const TitleRule& rule : kTitleRules) {
    const bool match =
        rule.test == Test::Equals ? title == rule.key : textops::Contains(title, rule.key);
    if (match) return &rule;
  }
  return nullptr;
}

// The rule found for the title of each column, kept by this thread for as
// long as the titles of the table it was found for stay unchanged, so that
// each title is read and looked up once per report instead of once per row.
struct RuleMemo {
  const HtmDataSet* table = nullptr;
  unsigned long long version = 0;
  const TitleRule* rule[100] = {};
  bool known[100] = {};
};
thread_local RuleMemo ruleMemo;

const TitleRule* ruleForColumn(const HtmDataSet& d, int column) {
  RuleMemo& memo = ruleMemo;
  if (memo.table != &d || memo.version != d.titleVersion()) {
    memo = RuleMemo();
    memo.table = &d;
    memo.version = d.titleVersion();
  }
  const bool kept = column >= 0 && column < static_cast<int>(std::size(memo.rule));
  if (kept && memo.known[column]) return memo.rule[column];
  WSCstring title;
  d.Out_item_name(column, &title);
  const TitleRule* rule = ruleFor(title.utf8());
  if (kept) {
    memo.rule[column] = rule;
    memo.known[column] = true;
  }
  return rule;
}

void storeCell(HtmDataSet& d, const ReportStyle& s, int a, int column, std::string_view cell) {
  const TitleRule* rule = ruleForColumn(d, column);
  if (rule == nullptr || rule->store == nullptr) return;
  if (rule->isName && s.cleanNames) {
    (d.*rule->store)(a, WSCstring(textops::ReplaceAll(cell, "  ", " ", 1), WS_EN_UTF8));
  } else {
    (d.*rule->store)(a, WSCstring(cell, WS_EN_UTF8));
  }
}

}  // namespace

RowEnd readReportRow(HtmDataSet& d, const ReportStyle& s, int a, std::string_view piece,
                     const std::atomic<bool>* open) {
  // The rest of the row's class attribute goes first.
  if (const std::size_t p = piece.find('>'); p != std::string_view::npos)
    piece.remove_prefix(p + 1);
  std::string row = textops::DeleteAll(piece, s.rowClose);

  // The last data row shares its piece with the subtotal row.
  RowEnd end = RowEnd::Read;
  if (textops::Contains(row, s.subtotalHead)) {
    if (const std::size_t p = textops::Find(row, s.rowOpen); p != textops::npos) row.resize(p);
    if (static_cast<long long>(d.srcRowNum) - 1 > a) d.srcRowNum = a + 1;
    end = RowEnd::Subtotal;
  }

  // The cells are the pieces at odd places.
  if (row.empty()) return end;
  int column = 0;
  bool cancelled = false;
  forEachCell(row, [&](std::string_view cell) {
    if (open != nullptr && !open->load()) {
      cancelled = true;
      return false;
    }
    if (textops::Contains(cell, s.rowEndCell)) return false;
    storeCell(d, s, a, column, cell);
    if (column < INT_MAX) ++column;
    return true;
  });
  if (cancelled) {
    d.srcRowNum = 0;
    return RowEnd::Cancelled;
  }
  return end;
}

}  // namespace htmlreport
