// Shared parts of the two HTML genealogy report readers: the markers of each
// tag style, the header stage, the walk over the cells of a row and the row
// step. They work on views of the report's UTF-8 bytes; every marker is valid
// UTF-8, so searching bytes finds exactly the characters a character-wise
// search would.
#pragma once

#include <atomic>
#include <cstddef>
#include <span>
#include <string_view>

#include "data/HtmData.h"
#include "toolkit/WSCstring.h"

namespace htmlreport {

// The markers by which the two tag styles differ.
struct ReportStyle {
  std::string_view meta[2];  // either one marks the style
  bool titleRequired;
  std::string_view boldCell[2];  // opening of the owner's and the date's cells, either form
  std::string_view cellEnd;
  std::string_view cNoCut;
  std::string_view timeCell;
  std::string_view timeCut;
  std::string_view timeEnd;
  bool timeJoinBlanks;
  std::string_view infoCut;
  std::string_view levelCut;
  std::string_view legKey;
  std::string_view legCuts[3];
  std::string_view invalidKey;
  std::string_view invalidCut;
  std::string_view bpCut;
  std::string_view tableEnd;
  std::string_view titleCell;
  std::string_view firstRow;
  std::string_view titleDeletions[4];
  bool stripTitles;
  std::string_view rowSplit;
  std::string_view subtotal;      // the whole subtotal cell
  std::string_view subtotalHead;  // its start, as it remains in a row piece
  std::string_view rowDeletions[8];
  std::string_view rowClose;
  std::string_view rowOpen;
  std::string_view rowEndCell;
  bool cleanNames;
};

extern const ReportStyle kLowerStyle;
extern const ReportStyle kUpperStyle;

// Splits `text` at `split`: the bounds of the first pieces go to `pieces`
// (as many as it holds). Returns the number of pieces, 0 for an empty text.
long long splitPieces(std::string_view text, std::string_view split, std::span<HtmRowPiece> pieces);

// Reads the header block and the column titles of the report in `text` into
// `d`, replaces `text` by the prepared row part, and sets d.srcRowNum to its
// piece count. True when the report was recognised and has at most 100 row
// pieces. On false, `text` holds what remained of it when the read stopped.
// Once the row part is prepared (true, or false for too many pieces),
// *prepared becomes true and `pieces` holds the bounds of its first pieces.
bool readReportHead(HtmDataSet& d, const ReportStyle& s, WSCstring& text,
                    std::span<HtmRowPiece> pieces, bool* prepared);

// Calls cell(piece) for the pieces at odd places of `row` split at ">" (a
// cell written as its opening tag, ">", its text and ">" is such a piece),
// in order, until cell returns false.
template <typename Cell>
void forEachCell(std::string_view row, Cell&& cell) {
  std::size_t from = 0;
  for (bool odd = false;; odd = !odd) {
    const std::size_t next = row.find('>', from);
    if (odd && !cell(row.substr(from, next == row.npos ? row.npos : next - from))) return;
    if (next == row.npos) return;
    from = next + 1;
  }
}

enum class RowEnd { Read, Subtotal, Cancelled };

// Reads row piece `a` into record a of `d`. When `open` is given, reading
// stops as soon as it reads false (srcRowNum then becomes 0).
RowEnd readReportRow(HtmDataSet& d, const ReportStyle& s, int a, std::string_view piece,
                     const std::atomic<bool>* open);

}  // namespace htmlreport
