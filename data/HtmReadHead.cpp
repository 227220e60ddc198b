// Header block and column titles of an HTML genealogy report, shared by both
// tag styles: owner, report time, date of the information, filters, business
// period, titles, and the preparation of the row part.
#include <algorithm>
#include <climits>
#include <string>

#include "data/HtmData.h"
#include "data/HtmReadCommon.h"

namespace htmread {
namespace {

WSCstring Utf8(std::string_view s) {
  return WSCstring(s, WS_EN_UTF8);
}

// A leg list: the text up to the first of the three cuts, on one line,
// without leading blanks, its commas turned into "と".
std::string LegList(std::string_view rest, const ReportStyle& s) {
  std::string_view v = rest;
  for (const std::string_view cut : s.legCuts)
    v = textops::CutAt(v, cut);
  return textops::ReplaceAll(textops::StripBlanks(textops::RemoveLineFeeds(v)), ",", "と");
}

// The owner's name: the owner cell's text up to the control-number caption,
// read without leading blanks and line feeds. False when the caption is
// missing.
bool OwnerName(std::string_view cell, std::string* name) {
  static constexpr std::string_view kCaption = " －コントロール番号";
  std::string copy;
  bool found = false;
  for (const char c : textops::StripBlanks(cell)) {
    if (c == '\n') continue;
    copy.push_back(c);
    if (c == kCaption.back() && copy.ends_with(kCaption)) {
      found = true;
      break;
    }
  }
  if (!found) return false;
  copy.resize(copy.size() - kCaption.size());
  copy = textops::ReplaceAll(copy, ",", " ");
  copy = textops::ReplaceAll(copy, "  ", " ");
  *name = std::string(textops::CutAt(copy, "  "));
  return true;
}

}  // namespace

bool ReadReportHead(HtmDataSet& d, const ReportStyle& s, WSCstring& text) {
  const std::string_view all = text.utf8();
  std::size_t pos = 0;  // the front of what remains of the text
  const auto rest = [&] { return all.substr(pos); };
  // Offset of the first x in what remains, or npos.
  const auto find = [&](std::string_view x) {
    const std::size_t p = textops::Find(rest(), x);
    return p == textops::npos ? textops::npos : pos + p;
  };
  // Offset of whichever of the markers comes first, or npos. A cell written
  // in one form must not be passed over for a later cell written in the
  // other.
  const auto findEither = [&](const std::string_view(&xs)[2]) {
    std::size_t first = textops::npos;
    for (const std::string_view x : xs) {
      if (x.empty()) continue;
      first = std::min(first, find(x));
    }
    return first;
  };
  // Leaves only what remains in the text.
  const auto consume = [&] {
    if (pos == 0) return;
    const long label = text.getEncoding();
    const std::string remainder(rest());
    text.setString(remainder, WS_EN_UTF8);
    text.setEncoding(label);
  };
  const auto dropPast = [&](std::string_view x) {
    const std::size_t p = find(x);
    if (p == textops::npos) return false;
    pos = p + x.size();
    return true;
  };

  // Style and report title.
  if (findEither(s.meta) == textops::npos) return false;
  if (const std::size_t p = find("ユニラテラル系図"); p != textops::npos) {
    pos = p;
  } else if (s.titleRequired) {
    return false;
  }

  // Owner cell: name, control number, country.
  if (const std::size_t p = findEither(s.ownerCell); p != textops::npos) {
    pos = p;
  } else {
    consume();
    return false;
  }
  if (!dropPast(">")) {
    consume();
    return false;
  }
  std::string ownerName;
  if (!OwnerName(rest(), &ownerName)) {
    consume();
    return false;
  }
  d.ownerName = Utf8(ownerName);
  dropPast("－コントロール番号：");
  d.ownerCNo = Utf8(textops::RemoveLineFeeds(textops::CutAt(rest(), s.cNoCut)));
  dropPast("登録国 ");
  d.ownerCountry = Utf8(textops::RemoveLineFeeds(textops::CutAt(rest(), s.countryCut)));

  // Report time.
  if (const std::size_t p = find(s.timeCell); p != textops::npos) pos = p;
  dropPast(">");
  {
    const std::string line = textops::RemoveLineFeeds(textops::CutAt(rest(), s.timeCut));
    std::string time(textops::CutAt(textops::StripBlanks(line), s.timeEnd));
    if (s.timeJoinBlanks) time = textops::ReplaceAll(time, "  ", " ");
    d.reportTime = Utf8(time);
  }

  // Date of the information. Cutting before replacing the first two
  // "&nbsp;" gives the same text: neither marker can overlap the other.
  if (const std::size_t p = findEither(s.infoCell); p != textops::npos) pos = p;
  dropPast(">");
  {
    const std::string spaced =
        textops::ReplaceAll(textops::CutAt(rest(), s.infoCut), "&nbsp;", " ", 2);
    d.infoDate = Utf8(textops::CutAt(textops::StripBlanks(textops::RemoveLineFeeds(spaced)), "  "));
  }

  // Optional filters.
  if (dropPast("表示レベルの深さ： ＝ "))
    d.levelDepth =
        Utf8(textops::StripBlanks(textops::RemoveLineFeeds(textops::CutAt(rest(), s.levelCut))));
  if (dropPast(s.legKey)) d.legFilter = Utf8(LegList(rest(), s));
  if (dropPast("Leg Number NOT equals ")) d.legFilter = Utf8(LegList(rest(), s) + "を除く");
  if (dropPast(s.invalidKey)) {
    const std::string legs = textops::RemoveLineFeeds(textops::CutAt(rest(), s.invalidCut));
    d.invalidLegs = Utf8(textops::ReplaceAll(textops::StripBlanks(legs), ",", "と"));
  }

  // Business period.
  dropPast("ビジネス・ピリオド：");
  d.businessPeriod =
      Utf8(textops::StripBlanks(textops::RemoveLineFeeds(textops::CutAt(rest(), s.bpCut))));

  // Title row: from the first title cell to the first data row.
  if (const std::size_t p = find(s.tableEnd); p != textops::npos) pos = p;
  if (const std::size_t p = find(s.titleCell); p != textops::npos) pos = p;
  const std::size_t firstRow = find(s.firstRow);
  std::string_view titleRow = rest();
  if (firstRow != textops::npos) {
    titleRow = all.substr(pos, firstRow - pos);
  } else if (textops::Contains(titleRow, "このクエリーからのデータは抽出されませんでした")) {
    consume();
    return false;
  }
  std::string titles(titleRow);
  for (const std::string_view x : s.titleDeletions)
    titles = textops::DeleteAll(titles, x);

  // Each title cell is now its opening tag, ">", the title and ">": the
  // titles are the pieces at odd places.
  if (!titles.empty()) {
    const std::string_view t = titles;
    int column = 0;
    int blanks = 0;
    std::size_t from = 0;
    for (long long k = 0; column < 100; ++k) {
      const std::size_t next = t.find('>', from);
      const std::string_view piece =
          t.substr(from, next == textops::npos ? textops::npos : next - from);
      if (k % 2 == 1) {
        const std::string_view title = s.stripTitles ? textops::StripBlanks(piece) : piece;
        if (title.empty()) {
          WSCstring numbered("（空白");
          numbered << ++blanks << "）";
          d.In_item_name(column, numbered);
        } else {
          d.In_item_name(column, Utf8(title));
        }
        ++column;
      }
      if (next == textops::npos) break;
      from = next + 1;
    }
  }

  // Row part: from the first data row's class value to the subtotal cell's
  // caption, without links, images, blanks and thousands separators.
  if (firstRow != textops::npos) pos = firstRow + s.rowSplit.size();
  std::string_view rowPart = rest();
  if (const std::size_t p = textops::Find(rowPart, s.subtotal); p != textops::npos)
    rowPart = rowPart.substr(0, p + s.subtotalHead.size());
  std::string rows = textops::DeleteAll(rowPart, s.rowDeletions[0]);
  for (std::size_t i = 1; i < std::size(s.rowDeletions); ++i)
    rows = textops::DeleteAll(rows, s.rowDeletions[i]);

  const long long pieces = textops::CountPieces(rows, s.rowSplit);
  d.srcRowNum = pieces > INT_MAX ? INT_MAX : static_cast<int>(pieces);
  const long label = text.getEncoding();
  text.setString(rows, WS_EN_UTF8);
  text.setEncoding(label);
  return pieces <= 100;
}

}  // namespace htmread
