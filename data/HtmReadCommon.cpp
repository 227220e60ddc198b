// Byte-level text operations and the markers of the two tag styles of the
// HTML genealogy report.
#include "data/HtmReadCommon.h"

namespace htmread {

// Replaces non-overlapping matches of from, left to right, up to max of them (0 means no limit);
// an empty from returns s unchanged. Example: s "a,,b", from ",", to "と", max 1: one match at 1
// gives "aと", the loop stops, and the tail ",b" from done is appended, giving "aと,b".
std::string ReplaceAll(std::string_view s, std::string_view from, std::string_view to,
                       std::size_t max) {
  if (from.empty()) return std::string(s);
  std::string out;
  out.reserve(s.size());
  std::size_t done = 0;
  std::size_t at = 0;
  for (std::size_t n = 0; max == 0 || n < max; ++n) {
    const std::size_t p = s.find(from, at);
    if (p == npos) break;
    out.append(s, at, p - at);
    out.append(to);
    at = p + from.size();
    done = at;
  }
  out.append(s, done, npos);
  return out;
}

// Drops only '\n' bytes; a '\r' stays in place.
std::string RemoveLineFeeds(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (const char c : s) {
    if (c != '\n') out.push_back(c);
  }
  return out;
}

// Counts the pieces s falls into at x: matches plus one, searched without overlap. An empty s
// gives 0 and an empty x gives 1. Example: "a<b<c" with "<" gives 3, and "<" alone gives 2,
// because empty pieces count too.
long long CountPieces(std::string_view s, std::string_view x) {
  if (s.empty()) return 0;
  if (x.empty()) return 1;
  long long n = 1;
  for (std::size_t p = s.find(x); p != npos; p = s.find(x, p + x.size()))
    ++n;
  return n;
}

// Gives the bounds of piece k, with pieces numbered from first, starting at byte from and
// separated by x; the last piece ends at s.size(). False when k is below first, from lies past s,
// or there are too few pieces. Example: s "a<b<c", x "<", first 0, from 0, k 2: the search moves
// from to 2, then 4, so begin is 4 and end is 5.
bool FindPiece(std::string_view s, std::string_view x, long long k, long long first,
               std::size_t from, std::size_t* begin, std::size_t* end) {
  if (k < first || from > s.size()) return false;
  for (long long i = first;; ++i) {
    const std::size_t next = x.empty() ? npos : s.find(x, from);
    if (i == k) {
      *begin = from;
      *end = next == npos ? s.size() : next;
      return true;
    }
    if (next == npos) return false;
    from = next + x.size();
  }
}

// Markers of the lower-case tag style: the report title must be present, column titles are
// stripped of blanks and cleanNames is set.
const ReportStyle kLowerStyle = {
    .meta = {R"(<META HTTP-EQUIV="Content-Type" content="text/html">)", {}},
    .titleRequired = true,
    .ownerCell = {R"(<td class="bodyBold" width=)", {}},
    .cNoCut = "<br>",
    .countryCut = "</td>",
    .timeCell = R"(<td class="W" align="right">)",
    .timeCut = "</td>",
    .timeEnd = "  ",
    .timeJoinBlanks = false,
    .infoCell = {R"(<td class="bodyBold" width=)", {}},
    .infoCut = "現在の情報</td>",
    .levelCut = "</td>",
    .legKey = " レッグ番号＝ ",
    .legCuts = {"</td>", "<div class=", "<br>"},
    .invalidKey = " 無効レッグ番号 ",
    .invalidCut = "</div></td>",
    .bpCut = "</td>",
    .tableEnd = "</table>",
    .titleCell = R"(<td class="C" width=)",
    .firstRow = R"(<tr class="G">)",
    .titleDeletions = {"&nbsp;", "  ", "</td", "</tr>"},
    .stripTitles = true,
    .rowSplit = "<tr class=",
    .subtotal = R"(<td class="bodyVerySmallBold">小計</td>)",
    .subtotalHead = R"(<td class="bodyVerySmallBold">小計)",
    .rowDeletions = {"<td><a ", "</a>", "<BR>", "&nbsp;", ",", "</td",
                     R"(<img src="/companies/quarnelle/images/)", R"(gif">)"},
    .rowClose = "</tr>",
    .rowOpen = "<tr>",
    .rowEndCell = R"(<tr valign="bottom)",
    .cleanNames = true,
};

// Markers of the upper-case tag style: either of two meta attribute orders marks it, the title is
// optional, the time cut includes the closing row tag, and double blanks in the time are joined
// into one.
const ReportStyle kUpperStyle = {
    .meta = {R"(<META http-equiv=Content-Type content="text/html; charset=utf-8">)",
             R"(<META content="text/html; charset=utf-8" http-equiv=Content-Type>)"},
    .titleRequired = false,
    .ownerCell = {"<TD class=bodyBold width=", "<TD class=bodyBold height="},
    .cNoCut = "<BR>",
    .countryCut = "</TD>",
    .timeCell = "<TD class=W align=right>",
    .timeCut = " </TD></TR>",
    .timeEnd = "   ",
    .timeJoinBlanks = true,
    .infoCell = {"<TD class=bodyBold width=", "<TD class=bodyBold height="},
    .infoCut = "現在の情報</TD>",
    .levelCut = "</TD></TR>",
    .legKey = ">レッグ番号＝ ",
    .legCuts = {"</TD></TR>", "<DIV class=", "<BR>"},
    .invalidKey = ">無効レッグ番号 ",
    .invalidCut = "</DIV></TD>",
    .bpCut = "</TD></TR>",
    .tableEnd = "</TABLE>",
    .titleCell = "<TD class=C width=",
    .firstRow = "<TR class=G>",
    .titleDeletions = {"&nbsp;", "  ", "</TD", "</TR>"},
    .stripTitles = false,
    .rowSplit = "<TR class=",
    .subtotal = "<TD class=bodyVerySmallBold>小計</TD>",
    .subtotalHead = "<TD class=bodyVerySmallBold>小計",
    .rowDeletions = {"<TD><A class=BodyVerySmallLink", "</A>", "<BR>", "&nbsp;", ",", "</TD",
                     R"(<img src="/companies/quarnelle/images/)", R"(gif">)"},
    .rowClose = "</TR>",
    .rowOpen = "<TR>",
    .rowEndCell = "<TR vAlign=bottom",
    .cleanNames = false,
};

}  // namespace htmread
