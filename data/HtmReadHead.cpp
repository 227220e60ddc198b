// Header block and column titles of an HTML genealogy report, shared by both
// tag styles, one step per part of the report: style and title, owner,
// report time, information date, filters, business period, titles, and the
// preparation of the row part.
#include <algorithm>
#include <string>

#include "data/HtmData.h"
#include "data/HtmReadCommon.h"
#include "data/MarkerDeletion.h"
#include "data/TextCursor.h"
#include "data/TextNumber.h"
#include "toolkit/TextOps.h"

namespace htmlreport {
namespace {

WSCstring utf8(std::string_view s) {
  return WSCstring(s, WS_EN_UTF8);
}

// A copy of what remains up to `cut`, on one line, without leading blanks.
std::string oneLine(const TextCursor& c, std::string_view cut) {
  return std::string(textops::StripBlanks(textops::RemoveLineFeeds(c.until(cut))));
}

// Makes `text` hold what remains at the cursor, keeping its label.
void keepRest(WSCstring& text, const TextCursor& c) {
  if (c.offset() == 0) return;
  const long label = text.getEncoding();
  // The remainder moves to the front of the text's own buffer.
  text.setString(std::string_view(text.utf8()).substr(c.offset()), WS_EN_UTF8);
  text.setEncoding(label);
}

// The owner's name: the cell's text up to the control-number caption, read
// without leading blanks and line feeds. False when the caption is missing.
bool ownerName(std::string_view cell, std::string* name) {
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
  if (name != nullptr) *name = std::string(textops::CutAt(copy, "  "));
  return true;
}

// A leg list: the text up to the first of the three cuts, on one line,
// without leading blanks, its commas turned into "と".
std::string legList(const TextCursor& c, const ReportStyle& s) {
  std::string_view v = c.rest();
  for (const std::string_view cut : s.legCuts)
    v = textops::CutAt(v, cut);
  return textops::ReplaceAll(textops::StripBlanks(textops::RemoveLineFeeds(v)), ",", "と");
}

bool findStyleAndTitle(TextCursor& c, const ReportStyle& s) {
  if (c.findFirst(s.meta) == TextCursor::npos) return false;
  return c.seek("ユニラテラル系図") || !s.titleRequired;
}

// Drops to the first bold cell, of either form, whose own text (what follows
// its opening tag's ">") `holds`, so that bold cells before it (captions of
// the report, say) are passed over. When no cell holds it within its bounds,
// drops to the first bold cell. Each form's next cell is searched for only
// once the probe has passed it.
template <typename Holds>
bool seekBoldCell(TextCursor& c, const ReportStyle& s, Holds&& holds) {
  TextCursor probe = c;
  std::size_t next[2];
  for (int k = 0; k < 2; ++k)
    next[k] = s.boldCell[k].empty() ? TextCursor::npos : probe.find(s.boldCell[k]);
  for (;;) {
    const std::size_t cell = std::min(next[0], next[1]);
    if (!probe.moveTo(cell) || !probe.dropPast(">")) break;
    if (holds(probe)) return c.moveTo(cell);
    // A cell that starts inside this one holds nothing either.
    if (!probe.seek(s.cellEnd)) break;
    for (int k = 0; k < 2; ++k) {
      if (next[k] != TextCursor::npos && next[k] < probe.offset())
        next[k] = probe.find(s.boldCell[k]);
    }
  }
  return c.seekFirst(s.boldCell);
}

// The owner cell holds the control-number caption; the cell of the date of
// the information ends with the date's cut marker.
bool seekOwnerCell(TextCursor& c, const ReportStyle& s) {
  return seekBoldCell(
      c, s, [&](const TextCursor& cell) { return ownerName(cell.until(s.cellEnd), nullptr); });
}

bool seekInfoDateCell(TextCursor& c, const ReportStyle& s) {
  return seekBoldCell(c, s, [&](const TextCursor& cell) {
    const std::string_view text = cell.until(s.cellEnd);
    return cell.rest().substr(0, text.size() + s.cellEnd.size()).ends_with(s.infoCut);
  });
}

bool readOwner(TextCursor& c, const ReportStyle& s, HtmDataSet& d) {
  if (!seekOwnerCell(c, s) || !c.dropPast(">")) return false;
  std::string name;
  if (!ownerName(c.rest(), &name)) return false;
  d.ownerName = utf8(name);
  c.dropPast("－コントロール番号：");
  d.ownerCNo = utf8(textops::RemoveLineFeeds(c.until(s.cNoCut)));
  c.dropPast("登録国 ");
  d.ownerCountry = utf8(textops::RemoveLineFeeds(c.until(s.cellEnd)));
  return true;
}

void readReportTime(TextCursor& c, const ReportStyle& s, HtmDataSet& d) {
  c.seek(s.timeCell);
  c.dropPast(">");
  std::string time(textops::CutAt(oneLine(c, s.timeCut), s.timeEnd));
  if (s.timeJoinBlanks) time = textops::ReplaceAll(time, "  ", " ");
  d.reportTime = utf8(time);
}

// The date of the information, in the next bold cell that ends with the
// date's marker, past bold captions before it. Cutting before replacing the
// first two "&nbsp;" gives the same text: neither marker can overlap the
// other.
void readInfoDate(TextCursor& c, const ReportStyle& s, HtmDataSet& d) {
  seekInfoDateCell(c, s);
  c.dropPast(">");
  const std::string spaced = textops::ReplaceAll(c.until(s.infoCut), "&nbsp;", " ", 2);
  d.infoDate = utf8(textops::CutAt(textops::StripBlanks(textops::RemoveLineFeeds(spaced)), "  "));
}

// Level depth, leg filter (or the legs it excludes) and invalid legs, each
// only when its caption is there.
void readFilters(TextCursor& c, const ReportStyle& s, HtmDataSet& d) {
  if (c.dropPast("表示レベルの深さ： ＝ ")) d.levelDepth = utf8(oneLine(c, s.levelCut));
  if (c.dropPast(s.legKey)) d.legFilter = utf8(legList(c, s));
  if (c.dropPast("Leg Number NOT equals ")) d.legFilter = utf8(legList(c, s) + "を除く");
  if (c.dropPast(s.invalidKey)) {
    const std::string legs = oneLine(c, s.invalidCut);
    d.invalidLegs = utf8(textops::ReplaceAll(legs, ",", "と"));
  }
}

void readBusinessPeriod(TextCursor& c, const ReportStyle& s, HtmDataSet& d) {
  c.dropPast("ビジネス・ピリオド：");
  d.businessPeriod = utf8(oneLine(c, s.bpCut));
}

// The title row, from the first title cell to the first data row, whose
// offset goes to *firstRow (npos when there is none). False when there is no
// data row and the report says that the query found nothing.
bool readTitles(TextCursor& c, const ReportStyle& s, HtmDataSet& d, std::size_t* firstRow) {
  c.seek(s.tableEnd);
  c.seek(s.titleCell);
  *firstRow = c.find(s.firstRow);
  std::string_view row = c.rest();
  if (*firstRow != TextCursor::npos) {
    row = row.substr(0, *firstRow - c.offset());
  } else if (textops::Contains(row, "このクエリーからのデータは抽出されませんでした")) {
    return false;
  }
  std::string titles(row);
  for (const std::string_view x : s.titleDeletions)
    titles = textops::DeleteAll(titles, x);

  int column = 0;
  int blanks = 0;
  if (titles.empty()) return true;
  forEachCell(titles, [&](std::string_view piece) {
    const std::string_view title = s.stripTitles ? textops::StripBlanks(piece) : piece;
    if (title.empty()) {
      WSCstring numbered("（空白");
      numbered << ++blanks << "）";
      d.In_item_name(column, numbered);
    } else {
      d.In_item_name(column, utf8(title));
    }
    return ++column < 100;
  });
  return true;
}

// The row part: from the first data row's class value to the subtotal
// cell's caption, without links, images, blanks and thousands separators.
// It replaces the text; d.srcRowNum becomes its piece count.
bool prepareRows(TextCursor& c, const ReportStyle& s, HtmDataSet& d, std::size_t firstRow,
                 WSCstring& text, std::span<HtmRowPiece> pieces) {
  if (firstRow != TextCursor::npos) c.moveTo(firstRow + s.rowSplit.size());
  std::string_view rowPart = c.rest();
  if (const std::size_t p = textops::Find(rowPart, s.subtotal); p != textops::npos)
    rowPart = rowPart.substr(0, p + s.subtotalHead.size());
  // Reused from one report to the next, so that a new report of no greater
  // size costs no fresh memory.
  thread_local std::string rows;
  deleteMarkers(rowPart, s.rowDeletions, rows);

  const long long count = splitPieces(rows, s.rowSplit, pieces);
  d.srcRowNum = clampToInt(count);
  const long label = text.getEncoding();
  text.setString(rows, WS_EN_UTF8);
  text.setEncoding(label);
  return count <= 100;
}

}  // namespace

long long splitPieces(std::string_view text, std::string_view split,
                      std::span<HtmRowPiece> pieces) {
  if (text.empty()) return 0;
  long long count = 0;
  for (std::size_t from = 0;; from += split.size()) {
    const std::size_t next = split.empty() ? textops::npos : textops::Find(text, split, from);
    if (static_cast<unsigned long long>(count) < pieces.size())
      pieces[static_cast<std::size_t>(count)] = {from, next == textops::npos ? text.size() : next};
    ++count;
    if (next == textops::npos) return count;
    from = next;
  }
}

bool readReportHead(HtmDataSet& d, const ReportStyle& s, WSCstring& text,
                    std::span<HtmRowPiece> pieces, bool* prepared) {
  *prepared = false;
  TextCursor c(text.utf8());
  std::size_t firstRow = TextCursor::npos;
  if (!findStyleAndTitle(c, s)) return false;
  if (!readOwner(c, s, d)) {
    keepRest(text, c);
    return false;
  }
  readReportTime(c, s, d);
  readInfoDate(c, s, d);
  readFilters(c, s, d);
  readBusinessPeriod(c, s, d);
  if (!readTitles(c, s, d, &firstRow)) {
    keepRest(text, c);
    return false;
  }
  *prepared = true;
  return prepareRows(c, s, d, firstRow, text, pieces);
}

}  // namespace htmlreport
