/*
 * Builds the texts of a box and draws them over white backs. Widths are estimated as Shift_JIS
 * bytes times a per-byte pixel size, and a text fits a budget when its byte count is at most the
 * budget. NameLines cleans the name and breaks it into lines, which DrawNameBacks and DrawNameText
 * then use, both choosing the same layout through nameTopLayout. The control number is broken from
 * its right end. MakePointsText builds the points or caution text and sets title_caution_flag for
 * the legend. The draw steps leave the fore colour black.
 */
#include "view/BoxText.h"

#include <cstdlib>
#include <cstring>

#include "tree/BpDate.h"
#include "view/AreaDraw.h"
#include "view/ViewCoord.h"
#include "view/ViewState.h"

namespace {

struct Replacement {
  const char* from;
  const char* to;
};

// Company forms and member markers, in the order they are replaced.
constexpr Replacement kNameForms[] = {
    {"  ", " "},          {"\u3000", " "},     {"有限会社 ", "㈲"}, {" 有限会社", "㈲"},
    {"有限会社", "㈲"},   {"株式会社 ", "㈱"}, {" 株式会社", "㈱"}, {"株式会社", "㈱"},
    {"（メンバー）", ""}, {"(メンバー)", ""},  {"（メンバー)", ""}, {"(メンバー）", ""},
    {"（ﾒﾝﾊﾞｰ）", ""},    {"(ﾒﾝﾊﾞｰ)", ""},     {"（ﾒﾝﾊﾞｰ)", ""},    {"(ﾒﾝﾊﾞｰ）", ""},
};
// The spaced forms come before the bare one so that a space next to the marker is removed with it;
// the company forms above keep the same order.
constexpr Replacement kTerminatedJa[] = {{" 解約", ""}, {"解約 ", ""}, {"解約", ""}};
constexpr Replacement kTerminatedEn[] = {{" (X)", ""}, {"(X) ", ""}, {"(X)", ""}};

bool fits(const WSCstring& t, long budget) {
  return SjisBytes(t) <= budget;
}

WSCstring firstChars(const WSCstring& t, long n) {
  WSCstring r = t;
  r.cutString(n);
  return r;
}

WSCstring withoutFirstChars(const WSCstring& t, long n) {
  WSCstring r = t;
  r.deleteChars(0, n);
  return r;
}

// The text up to its first "\n".
WSCstring firstLine(const WSCstring& t) {
  const long at = t.isExist("\n");
  return at < 0 ? t : firstChars(t, at);
}

// Spaces are one byte in UTF-8, so the byte count equals the character count that BreakNameLines
// adds to its position.
long leadingSpaces(const WSCstring& t) {
  const std::string& s = t.utf8();
  long n = 0;
  while (n < static_cast<long>(s.size()) && s[n] == ' ')
    ++n;
  return n;
}

long long clampLow(long long v, long long low) {
  return v < low ? low : v;
}
long long atMost(long long v, long long high) {
  return v > high ? high : v;
}

// Name fonts, estimates and heights by huge_font.
int nameFont() {
  return huge_font ? 4 : 0;
}
long nameEstimate() {
  return huge_font ? 11 : 6;
}
long long nameHeight() {
  return huge_font ? 17 : 12;
}

// Whether name lines stand from the top of the name box rather than around
// its centre.
bool nameTopLayout(long lines) {
  // One line is centred. Two lines stand from the top unless h26 is over 38, or over 25 without
  // huge_font. Three lines stand from the top when they overflow: 3 lines give 62, so with h26 30
  // they stand from the top, and with h26 50 only under huge_font.
  const long long h26 = h_draw2pix(26);
  if (lines <= 1) return false;
  if (lines == 2) return !(h26 > 38 || (h26 > 25 && !huge_font));
  return lines * 104 / 5 > h26 && (h26 < lines * 13 || huge_font);
}

// Date number year × 10000 + month × 100 + day of a date text; 0 when the
// date cannot be read.
long long dateNumber(const WSCstring& date, WSCstring* month, WSCstring* day) {
  WSCstring year;
  StrDate2Num(date, &year, month, day);
  // strtoll yields 0 for an unreadable part. The combined number sorts in date order, which
  // cautionText relies on.
  return std::strtoll(year.getString(), nullptr, 10) * 10000 +
         std::strtoll(month->getString(), nullptr, 10) * 100 +
         std::strtoll(day->getString(), nullptr, 10);
}

// The caution text of a pending order on a box without points.
void cautionText(const CellItems& c, PointsText* out) {
  WSCstring aoMonth, aoDay, nfrMonth, nfrDay;
  const long long aoNum = dateNumber(c.aoDate, &aoMonth, &aoDay);
  const long long nfrNum = dateNumber(c.nfrDate, &nfrMonth, &nfrDay);
  WSCstring d;
  // Shows the earlier of the two dates. On a tie, or when there is no NFR date, the auto-order
  // date wins and dateOf is 1.
  if (aoNum > 0 && (nfrNum <= 0 || nfrNum >= aoNum)) {
    d << aoMonth << "/" << aoDay;
    out->dateOf = 1;
  } else if (nfrNum > 0 && (aoNum <= 0 || aoNum > nfrNum)) {
    d << nfrMonth << "/" << nfrDay;
    out->dateOf = 2;
  }
  const long long sum = static_cast<long long>(c.ao) + c.nfr;
  const long long w = w_draw2pix(100);
  WSCstring& p = out->text;
  if (title_language == 0) {
    const long long wide = huge_ppv ? 115 : 85;
    const long long mid = huge_ppv ? 52 : 50;
    if (w > wide) {
      p << "(注意)(" << sum << ")" << d;
    } else if (w > mid) {
      p << "(注)(" << sum << ")\n" << d;
    } else {
      p << "注(" << sum << ")\n" << d;
    }
    if (w <= 89 && SjisBytes(p) > 15 && p.isExist("\n") < 0) p.delString("(", 1);
  } else {
    if (w > 85) {
      p << "ex.(" << sum << ")" << d;
    } else if (w > 50) {
      p << "ex.(" << sum << ")\n" << d;
    } else {
      p << "ex." << sum << "\n" << d;
    }
  }
}

}  // namespace

// Shift_JIS takes one byte for ASCII and two for most Japanese characters, so the length doubles
// as a width estimate. An empty text returns 0 without conversion.
long SjisBytes(const WSCstring& t) {
  if (t.getBytes() == 0) return 0;
  return static_cast<long>(std::strlen(t.getString(WS_EN_SJIS)));
}

WSCstring CleanAssociateName(WSCstring name, int language) {
  for (const Replacement& r : kNameForms)
    name.replaceString(r.from, r.to);
  for (const Replacement& r : language == 0 ? kTerminatedJa : kTerminatedEn) {
    name.replaceString(r.from, r.to);
  }
  name.delHeadSpace();
  return name;
}

WSCstring BreakNameLines(const WSCstring& n, long budget, bool balance, int language) {
  const long total = n.getChars();
  WSCstring lines;
  if (fits(n, budget)) {
    lines = n;
  } else {
    long c = total;
    // Finds the longest prefix, shorter than the whole name, that fits. c is 0 when not even one
    // character fits, and the first line then keeps one character anyway.
    for (;;) {
      --c;
      if (c <= 0) {
        c = 0;
        break;
      }
      if (fits(firstChars(n, c), budget)) break;
    }
    // Balances when the first line would hold over 62.5% of the characters. Japanese splits at
    // half, rounded up; English splits at the first space within that prefix, or at half. For
    // example, 10 characters with c 8 give 5.
    if (balance && c * 1.6 > static_cast<double>(total)) {
      const long half = (total + 1) / 2;
      if (language == 0) {
        c = half;
      } else {
        const long space = firstChars(n, c).isExist(" ");
        c = space >= 0 ? space : half;
      }
    }
    lines = firstChars(n, c == 0 ? 1 : c);
    long p = c;
    while (p < total) {
      WSCstring rest = withoutFirstChars(n, p);
      const long spaces = leadingSpaces(rest);
      rest.delHeadSpace();
      // p skips the spaces that delHeadSpace removed, since rest no longer counts them.
      p += spaces;
      if (rest.getChars() == 0) break;
      long k = rest.getChars();
      bool none = false;
      while (!fits(rest, budget)) {
        --k;
        if (k <= 0) {
          none = true;
          break;
        }
        rest.cutString(k);
      }
      if (none) break;
      lines << "\n" << rest;
      p += k;
    }
  }
  lines.replaceString(" \n", "\n");
  lines.replaceString("\n ", "\n");
  lines.replaceString("\n\n", "\n");
  return lines;
}

WSCstring BreakCnoLines(const WSCstring& m, long budget, long bytes[4]) {
  for (int i = 0; i < 4; ++i)
    bytes[i] = 0;
  const long total = m.getChars();
  WSCstring v = m;
  // The bottom line is the longest right-hand part that fits, found by dropping characters from
  // the left. Each further line does the same with what is left and is prepended. Lines past the
  // fourth are still joined but get no bytes entry.
  long k = total;
  while (!fits(v, budget)) {
    --k;
    if (k <= 0) break;
    v.deleteChar(0);
  }
  WSCstring lines = v;
  bytes[0] = SjisBytes(v);
  long count = 1;
  long p = k;
  while (p < total) {
    v = firstChars(m, total - p);
    k = v.getChars();
    bool none = false;
    while (!fits(v, budget)) {
      --k;
      if (k <= 0) {
        none = true;
        break;
      }
      v.deleteChar(0);
    }
    if (none) break;
    WSCstring joined = v;
    joined << "\n" << lines;
    lines = joined;
    ++count;
    if (count <= 4) bytes[count - 1] = SjisBytes(v);
    p += k;
  }
  return lines;
}

PointsText MakePointsText(const CellItems& c) {
  PointsText out;
  const bool orderFlag = c.autoOrder.isExist("Y") >= 0;
  if (c.dispQv >= 1) {
    if (c.qv != c.dispQv) {
      // When qv differs from dispQv, both are shown less pqc; e.g. qv 120, dispQv 100 and pqc 20
      // give 100(80). The casts keep the subtraction in 64 bits.
      out.text << static_cast<long long>(c.qv) - c.pqc << "("
               << static_cast<long long>(c.dispQv) - c.pqc << ")";
    } else {
      out.text << static_cast<long long>(c.dispQv) - c.pqc;
      if (orderFlag && c.aoPending) {
        const long long w = w_draw2pix(100);
        if (title_language != 0) {
          out.text << "ex.";
        } else if (w > 85) {
          out.text << "(注意)";
        } else if (w > 40) {
          out.text << "(注)";
        } else {
          out.text << "注";
        }
        title_caution_flag = true;
      }
    }
  } else if (orderFlag) {
    out.caution = true;
    title_caution_flag = true;
    cautionText(c, &out);
  }
  return out;
}

WSCstring MakeEDateText(const WSCstring& eDate) {
  WSCstring year, month, day;
  StrDate2Num(eDate, &year, &month, &day);
  const long long w = w_draw2pix(100);
  WSCstring t;
  // The full date is shown above 56 pixels per 100 draw units (71 with huge_ppv). Above 49 (62),
  // the year loses its first two characters behind an apostrophe. Otherwise only month and day are
  // shown.
  if (w > (huge_ppv ? 71 : 56)) {
    t << year << "/" << month << "/" << day;
  } else if (w > (huge_ppv ? 62 : 49)) {
    t << "'" << withoutFirstChars(year, 2) << "/" << month << "/" << day;
  } else {
    t << month << "/" << day;
  }
  return t;
}

WSCstring NameLines(const WSCstring& name) {
  // The budget is a pixel width used directly as a byte count. Balancing is off for huge_font when
  // 26 draw units are 38 pixels or less.
  const long budget = static_cast<long>(w_draw2pix(huge_font ? 9 : 17));
  const bool balance = !(huge_font && h_draw2pix(26) <= 38);
  return BreakNameLines(CleanAssociateName(name, title_language), budget, balance, title_language);
}

void DrawNameBacks(long long x0, long long y0, const WSCstring& lines) {
  const long count = lines.getLines();
  if (count <= 0) return;
  const long long hLine = nameHeight();
  const long long xc = x_draw2pix(x0 + 50);
  const long long yc = y_draw2pix(y0 + 53);
  long long tops[3];
  long long heights[3];
  const long long topY = y_draw2pix(y0 + 42);
  if (count == 1) {
    tops[0] = yc - hLine / 2;
    heights[0] = atMost(hLine, h_draw2pix(21));
  } else {
    const bool top = nameTopLayout(count);
    if (count == 2) {
      tops[0] = top ? topY : yc - hLine;
      tops[1] = top ? topY + hLine : yc;
    } else if (top) {
      tops[0] = topY;
      tops[1] = topY + hLine;
      tops[2] = topY + 2 * hLine;
    } else {
      tops[0] = yc - hLine - hLine / 2;
      tops[1] = yc - hLine / 2;
      tops[2] = yc + hLine / 2;
    }
    // Line heights are capped so that their sum stays within h_draw2pix(23), and slivers of 2
    // pixels or less are dropped. For example, line height 12 with hb 20 gives heights 12 and 8.
    const long long hb = h_draw2pix(23);
    heights[0] = atMost(hLine, hb);
    heights[1] = hb >= hLine + heights[0] ? hLine : hb - heights[0];
    heights[2] = hb >= hLine + heights[0] + heights[1] ? hLine : hb - heights[0] - heights[1];
    if (heights[1] <= 2) heights[1] = 0;
    if (heights[2] <= 2) heights[2] = 0;
  }
  const long long maxWidth = w_draw2pix(95);
  for (long i = 0; i < count && i < 3; ++i) {
    const long long e = SjisBytes(lines.getWord(i, "\n")) * nameEstimate();
    const long long left = xc - e / 2 + 2;
    // The back is centred on x0+50, is 2 pixels narrower on each side than the estimate, and is at
    // most 95 draw units wide. A line whose back would start at or left of 0 gets none.
    if (left <= 0) continue;
    AreaFore("#ffffff");
    AreaRect(left, clampLow(tops[i], 0), clampLow(atMost(e - 4, maxWidth), 0),
             clampLow(heights[i], 0), true);
    AreaFore("#000000");
  }
}

void DrawNameText(long long x0, long long y0, const WSCstring& lines, bool joinsLater) {
  AreaFore(joinsLater ? "#bf5b00" : "#000000");
  // Uses the same nameTopLayout test as DrawNameBacks, so the text and its backs line up.
  const long align = nameTopLayout(lines.getLines()) ? 3 : 2;
  AreaString(x_draw2pix(x0 - 6), y_draw2pix(y0 + 40), w_draw2pix(114), h_draw2pix(26), nameFont(),
             align, lines);
}

void DrawCnoText(long long x0, long long y0, const WSCstring& cNo) {
  if (cno_invisible) return;
  long bytes[4];
  const WSCstring lines =
      BreakCnoLines(cNo, static_cast<long>(w_draw2pix(huge_num ? 10 : 14)), bytes);
  const long long hn = h_draw2pix(38);
  const long long left = x_draw2pix(x0 + 7);
  if (left > 0) {
    static constexpr long long kOffsets[2][4] = {{12, 25, 38, 51}, {16, 35, 54, 73}};
    static constexpr long long kThresholds[2][4] = {{13, 26, 39, 52}, {19, 38, 57, 76}};
    const long long bottom = y_draw2pix(y0 + 2) + hn;
    const int big = huge_num ? 1 : 0;
    for (int i = 0; i < 4; ++i) {
      // A line's back is drawn only when the number's height exceeds that line's threshold, that
      // is, when the line has room. Lines sit 13 pixels apart (19 with huge_num), counted up from
      // the bottom.
      if (bytes[i] <= 0 || hn <= kThresholds[big][i]) continue;
      AreaFore("#ffffff");
      AreaRect(left + 1, bottom - kOffsets[big][i], clampLow(bytes[i] * (big ? 10 : 7) - 1, 0), 13,
               true);
    }
  }
  AreaFore("#000000");
  AreaString(left, y_draw2pix(y0 + 2), w_draw2pix(95), hn, huge_num ? 3 : 0, 6, lines);
}

void DrawPointsText(long long x0, long long y0, const CellItems& c, const PointsText& pt) {
  if (qv_invisible) return;
  const int font = huge_ppv ? 2 : 0;
  if (info_switch_flag == 1) {
    AreaFore("#00ac00");
    AreaBack("#ffffff");
    AreaString(x_draw2pix(x0 - 7), y_draw2pix(y0 + 66), w_draw2pix(118), h_draw2pix(32), font, 3,
               MakeEDateText(c.eDate));
    AreaFore("#000000");
    return;
  }
  if (pt.text.getChars() == 0) return;
  long long left = x_draw2pix(x0 - 1);
  long long width = w_draw2pix(118);
  if (c.dispQv >= 1) {
    left -= 3;
    width += 6;
  }
  // The back's width is estimated from the first line only, at 7 pixels a byte (9 with huge_ppv),
  // and the back is centred on x0+57.
  const long long e = atMost(SjisBytes(firstLine(pt.text)) * (huge_ppv ? 9 : 7), w_draw2pix(118));
  const long long backLeft = x_draw2pix(x0 + 57) - e / 2;
  if (backLeft > 0) {
    AreaFore("#ffffff");
    AreaRect(backLeft, y_draw2pix(y0 + 66) + 2, e, atMost(huge_ppv ? 13 : 9, h_draw2pix(32)), true);
  }
  if (pt.caution && pt.dateOf != 0) {
    // A caution text takes its colour from the amount of the order whose date it shows.
    const int amount = pt.dateOf == 1 ? c.ao : c.nfr;
    AreaFore(amount <= 99 ? "#957000" : "#00ac00");
  } else {
    AreaFore("#000000");
    AreaBack("#ffffff");
  }
  AreaString(left, y_draw2pix(y0 + 66), width, h_draw2pix(32), font, 3, pt.text);
  AreaFore("#000000");
  AreaBack("#ffffff");
}
