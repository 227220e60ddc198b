// Shared parts of the two HTML genealogy report readers: byte-level text
// operations, the markers of each tag style, the header steps and the row
// step. Every marker is valid UTF-8, so searching bytes finds exactly the
// characters a character-wise search would, whatever bytes the report holds.
#pragma once

#include <atomic>
#include <cstddef>
#include <string>
#include <string_view>

#include "WSCstring.h"

class HtmDataSet;

namespace htmread {

inline constexpr std::size_t npos = std::string_view::npos;

// Byte offset of the first x in s at or after `from`, or npos.
std::size_t Find(std::string_view s, std::string_view x, std::size_t from = 0);

// The characters before the first x; the whole text when x is absent.
inline std::string_view CutAt(std::string_view s, std::string_view x) {
  const std::size_t p = Find(s, x);
  return p == npos ? s : s.substr(0, p);
}

// The text without its leading 0x20 characters.
inline std::string_view StripBlanks(std::string_view s) {
  const std::size_t p = s.find_first_not_of(' ');
  return p == npos ? s.substr(s.size()) : s.substr(p);
}

inline bool Contains(std::string_view s, std::string_view x) {
  return Find(s, x) != npos;
}

// Replaces occurrences of `from` by `to`, left to right and non-overlapping,
// at most `max` of them (0: all). Occurrences that a replacement forms with
// its neighbours are not replaced again.
std::string ReplaceAll(std::string_view s, std::string_view from, std::string_view to,
                       std::size_t max = 0);

inline std::string DeleteAll(std::string_view s, std::string_view x) {
  return ReplaceAll(s, x, {});
}

std::string RemoveLineFeeds(std::string_view s);

// Number of pieces of s split at x: 0 for an empty text, else one more than
// the occurrences of x.
long long CountPieces(std::string_view s, std::string_view x);

// Bounds of piece k of s split at x, searching from piece `first`, which
// starts at byte `from`. False when there is no such piece.
bool FindPiece(std::string_view s, std::string_view x, long long k, long long first,
               std::size_t from, std::size_t* begin, std::size_t* end);

// The markers by which the two tag styles differ.
struct ReportStyle {
  std::string_view meta[2];  // either one marks the style
  bool titleRequired;
  std::string_view ownerCell[2];  // the first one found is used
  std::string_view cNoCut;
  std::string_view countryCut;
  std::string_view timeCell;
  std::string_view timeCut;
  std::string_view timeEnd;
  bool timeJoinBlanks;
  std::string_view infoCell[2];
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

// Reads the header block and the column titles of the report in `text` into
// `d`, consumes `text` from the front and leaves in it the prepared row part,
// and sets d.srcRowNum to its piece count. True when the report was
// recognised and has at most 100 row pieces. On false, `text` holds what the
// steps had consumed it to.
bool ReadReportHead(HtmDataSet& d, const ReportStyle& s, WSCstring& text);

enum class RowEnd { Read, Subtotal, Cancelled };

// Reads row piece `a` into record a of `d`. When `open` is given, reading
// stops as soon as it reads false (srcRowNum then becomes 0).
RowEnd ReadReportRow(HtmDataSet& d, const ReportStyle& s, int a, std::string_view piece,
                     const std::atomic<bool>* open);

}  // namespace htmread
