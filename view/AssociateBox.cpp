/*
 * Draws each associate's box on the view area, converting draw units to pixels. DrawAssociateCell
 * finds the cell origin and marks its page, then paints the name backs, level badge, control
 * number, points, activity outline, terminated hatch, outline, caution band and name text in that
 * order, so later layers cover earlier ones. Records whose enrolment level contains メンバー get a
 * hexagon; others get a capsule of two half-ellipse arcs joined by straight sides. The steps share
 * the area's fore and back colours, line width and hatch, and each resets what the next step
 * needs. badgeOf also clears ma_invisible, which BadgeLegendLayout reads.
 */
#include "view/AssociateBox.h"

#include "toolkit/WSCvdrawingArea.h"
#include "tree/BpDate.h"
#include "tree/TreeData.h"
#include "view/AreaDraw.h"
#include "view/BoxText.h"
#include "view/PageTable.h"
#include "view/ViewCoord.h"
#include "view/ViewState.h"

namespace {

// Used as both start and extent: start 0 draws one half of an ellipse and start kHalf the other,
// which builds the capsule's two ends.
constexpr int kHalf = 11520;  // 180 degrees in 1/64 degree

bool has(const WSCstring& t, const char* s) {
  return t.isExist(s) >= 0;
}

// The places of one cell in pixels.
struct Capsule {
  long long left, width, capHeight, top, centre, side1, side2;
};

Capsule capsuleOf(long long x0, long long y0) {
  return Capsule{x_draw2pix(x0),      w_draw2pix(100),     h_draw2pix(14),     y_draw2pix(y0 + 39),
                 y_draw2pix(y0 + 53), y_draw2pix(y0 + 46), y_draw2pix(y0 + 60)};
}

void outlineCapsule(const Capsule& c) {
  AreaArc(c.left, c.top, c.width, c.capHeight, 0, kHalf, false);
  AreaArc(c.left, c.centre, c.width, c.capHeight, kHalf, kHalf, false);
  AreaLine(c.left, c.side1, c.left, c.side2);
  AreaLine(c.left + c.width, c.side1, c.left + c.width, c.side2);
}

// Inset about one pixel so that a width-3 line stays inside the outline that drawOutline later
// draws over it.
void thickCapsule(const Capsule& c) {
  AreaArc(c.left + 1, c.top + 2, c.width - 2, c.capHeight - 2, 0, kHalf, false);
  AreaArc(c.left + 1, c.centre, c.width - 2, c.capHeight - 1, kHalf, kHalf, false);
  AreaLine(c.left + 1, c.side1 + 1, c.left + 1, c.side2 - 1);
  AreaLine(c.left + c.width - 1, c.side1 + 1, c.left + c.width - 1, c.side2 - 1);
}

void fullCapsule(const Capsule& c) {
  AreaLineWidth(2);
  AreaArc(c.left + 1, c.top + 1, c.width - 1, c.capHeight - 1, 0, kHalf, false);
  AreaLine(c.left + 1, c.side1 - 1, c.left + 1, c.side2 - 1);
  AreaLine(c.left + c.width - 1, c.side1 - 1, c.left + c.width - 1, c.side2 - 1);
  // Leaves the line width at 4; drawActivity sets it back to 1.
  AreaLineWidth(4);
  AreaArc(c.left + 2, c.centre + 3, c.width - 4, c.capHeight - 5, kHalf, kHalf, false);
}

void fillCapsule(const Capsule& c) {
  AreaArc(c.left + 1, c.top + 1, c.width - 2, c.capHeight - 2, 0, kHalf, true);
  AreaArc(c.left + 1, c.centre + 1, c.width - 2, c.capHeight - 2, kHalf, kHalf, true);
  AreaRect(c.left + 1, c.side1 - 2, c.width - 2, c.capHeight + 2, true);
}

void dashedCapsule(const Capsule& c) {
  // Four 30-degree dashes per half; the lower half's starts are offset by kHalf.
  for (int start : {0, 3200, 6400, 10240}) {
    AreaArc(c.left, c.top, c.width, c.capHeight, start, 1920, false);
  }
  for (int start : {11520, 14720, 17920, 21760}) {
    AreaArc(c.left, c.centre, c.width, c.capHeight, start, 1920, false);
  }
  // Each side keeps a fifth of its length at both ends. For example, sides 50 pixels long give
  // dashes side1..side1+10 and side2-10..side2.
  const long long f = (c.side2 - c.side1) / 5;
  const long long right = c.left + c.width;
  AreaLine(c.left, c.side1, c.left, c.side1 + f);
  AreaLine(c.left, c.side2 - f, c.left, c.side2);
  AreaLine(right, c.side1, right, c.side1 + f);
  AreaLine(right, c.side2 - f, right, c.side2);
}

struct Hexagon {
  WSCpoint p[6];
};

// Hexagon vertices p0 top-left, p1 left point, p2 bottom-left, p3
// bottom-right, p4 right point, p5 top-right; `inset` 1 draws it one pixel
// inside the outline.
Hexagon hexagonOf(long long x0, long long y0, long long inset) {
  const long long top = y_draw2pix(y0 + 39) + inset;
  const long long bottom = y_draw2pix(y0 + 67) - inset;
  const long long centre = y_draw2pix(y0 + 53);
  const long long l = x_draw2pix(x0 + 6) + inset;
  const long long r = x_draw2pix(x0 + 94) - inset;
  // The top edge, the bottom edge and the wider line through the side points each pass through
  // trimDrawRange and ll2long. The top line gives p0 and p5, the middle line p1 and p4, and the
  // bottom line p2 and p3.
  const LlLine lines[3] = {
      {l, top, r, top},
      {l, bottom, r, bottom},
      {x_draw2pix(x0 - 3) + inset, centre, x_draw2pix(x0 + 103) - inset, centre}};
  LlLine t[3];
  for (int i = 0; i < 3; ++i)
    t[i] = trimDrawRange(&lines[i]);
  auto pt = [](long long x, long long y) { return WSCpoint{ll2long(x), ll2long(y)}; };
  return Hexagon{{pt(t[0].x1, t[0].y1), pt(t[2].x1, t[2].y1), pt(t[1].x1, t[1].y1),
                  pt(t[1].x2, t[1].y2), pt(t[2].x2, t[2].y2), pt(t[0].x2, t[0].y2)}};
}

void dashedHexagon(const Hexagon& h) {
  const WSCpoint* p = h.p;
  // d is the top edge's width. Each horizontal edge becomes dashes at 0..d/10, d/3..2d/3 and
  // 9d/10..end, e.g. 0..10, 33..66 and 90..100 for d 100.
  const long long d = static_cast<long long>(p[5].x) - p[0].x;
  auto edge = [d](const WSCpoint& a, const WSCpoint& b) {
    AreaLine(a.x, a.y, a.x + d / 10, a.y);
    AreaLine(a.x + d / 3, a.y, a.x + 2 * d / 3, a.y);
    AreaLine(a.x + 9 * d / 10, a.y, b.x, b.y);
  };
  edge(p[0], p[5]);
  edge(p[2], p[3]);
  // With p0 and p2 at one x and the side point midway in y, this endpoint is the midpoint between
  // from and corner. So only the half of each slanted edge that touches the top or bottom vertex
  // is drawn; e.g. half(p[0], p[1], p[2]) stops halfway along p0–p1.
  auto half = [](const WSCpoint& from, const WSCpoint& corner, const WSCpoint& other) {
    AreaLine(from.x, from.y, corner.x + (other.x - corner.x) / 2,
             corner.y + (corner.y - other.y) / 2);
  };
  half(p[0], p[1], p[2]);
  half(p[2], p[1], p[0]);
  half(p[5], p[4], p[3]);
  half(p[3], p[4], p[5]);
}

struct Badge {
  WSCstring text;
  bool isNew = false;
  bool former = false;
};

// The level badge of a cell; sets its colours as each level matches and
// clears ma_invisible on a Master level.
Badge badgeOf(const CellItems& c, const WSCstring& bpTitle) {
  Badge b;
  const long long w100 = w_draw2pix(100);
  // At 80 pixels per 100 draw units a new Master record reads 新MA, at 60 it reads 新M, and at 45
  // just 新, since the suffix needs more than 49.
  const bool wide = w100 > 74;
  const bool isNew = ChkKonBp(bpTitle, c.entryBpYear, c.entryBp);
  struct Level {
    bool master;
    const char* ja;
    const char* code;
    const char* fill;
    const char* wideText;
    const char* narrowText;
  };
  static constexpr Level kLevels[] = {{true, "マスター", "MA", "#0099ff", "MA", "M"},
                                      {false, "オールスター", "AS", "#ff69b4", "AS", "A"}};
  // The first level matched by Japanese name or code wins, so Master beats All Star. Its colours
  // are set even when the text stays empty.
  for (const Level& l : kLevels) {
    if (!has(c.enrLvl, l.ja) && !has(c.enrLvl, l.code)) continue;
    if (l.master) ma_invisible = false;
    AreaFore("#ffffff");
    AreaBack(l.fill);
    if (isNew) {
      b.text = "新";
      if (w100 > 49) b.text << (wide ? l.wideText : l.narrowText);
      b.isNew = true;
    } else if (!ChkFutureSignup(bpTitle, c.entryBpYear, c.entryBp)) {
      b.text = wide ? l.wideText : l.narrowText;
    }
    return b;
  }
  if (isNew) {
    AreaFore("#000000");
    AreaBack("#ffeacc");
    b.text = wide && title_language == 0 ? "新規" : "新";
    b.isNew = true;
    return b;
  }
  // Former badges come from the top enrolment level. Master is tested last and overwrites All
  // Star, the reverse of the loop's order.
  if (has(c.topEnrLvl, "オールスター")) {
    AreaFore("#ff69b4");
    AreaBack("#ffffff");
    b.text = wide ? "AS" : "A";
    b.former = true;
  }
  if (has(c.topEnrLvl, "マスター")) {
    ma_invisible = false;
    AreaFore("#00bfff");
    AreaBack("#ffffff");
    b.text = wide ? "MA" : "M";
    b.former = true;
  }
  return b;
}

void drawBadge(long long x0, long long y0, const Badge& b) {
  if (enrlvl_invisible || b.text.getChars() == 0) return;
  const long long h14 = hh_draw2pix(14, 2);
  const long long w = ww_draw2pix(b.isNew ? 32 : 16, 2);
  const long long h = b.isNew ? h14 + 1 : h14;
  // The badge's right edge sits one pixel left of x0+8 and its bottom one pixel above y0+41, just
  // above the box top at y0+39. It is filled with badgeOf's colours, then framed.
  const long long left = x_draw2pix(x0 + 8) - w - 1;
  const long long top = y_draw2pix(y0 + 41) - h14 - (b.isNew ? 2 : 1);
  AreaString(left, top, w, h, 0, 2, b.text, true);
  AreaFore(b.former ? "#808080" : "#000000");
  AreaRect(left, top, w, h, false);
}

void drawActivity(long long x0, long long y0, const CellItems& c, bool member, bool caution) {
  if (active_invisible || !(c.dispQv > 0 || caution)) return;
  if (caution) {
    AreaFore("#bf5b00");
  } else if (c.dispQv <= 99) {
    AreaFore("#ffe900");
  } else {
    AreaFore(member ? "#00bfff" : "#00ac00");
  }
  // Up to 49 points, or a caution with no points, draws a width-3 inset outline; more points draw
  // a width-2 hexagon or fullCapsule.
  if (c.dispQv <= 49) {
    AreaLineWidth(3);
    if (member) {
      AreaPoly(hexagonOf(x0, y0, 1).p, 6, false);
    } else {
      thickCapsule(capsuleOf(x0, y0));
    }
  } else if (member) {
    AreaLineWidth(2);
    AreaPoly(hexagonOf(x0, y0, 1).p, 6, false);
  } else {
    fullCapsule(capsuleOf(x0, y0));
  }
  AreaFore("#000000");
  AreaLineWidth(1);
}

void drawTerminated(long long x0, long long y0, const CellItems& c, bool member) {
  if (!has(c.term, "Y") && !has(c.term, "はい")) return;
  AreaFore("#6a6a6a");
  AreaLineWidth(3);
  if (member) {
    AreaPoly(hexagonOf(x0, y0, 1).p, 6, false);
  } else {
    thickCapsule(capsuleOf(x0, y0));
  }
  AreaLineWidth(1);
  AreaBack("#6a6a6a");
  // The hatch is set back to 0 at the end so later fills do not use it.
  AreaHatch(1);
  if (member) {
    AreaPoly(hexagonOf(x0, y0, 1).p, 6, true);
  } else {
    AreaFore("#7f7f7f");
    fillCapsule(capsuleOf(x0, y0));
  }
  AreaFore("#000000");
  AreaBack("#ffffff");
  AreaHatch(0);
}

void drawOutline(long long x0, long long y0, bool member, bool joinsLater) {
  AreaFore("#000000");
  AreaBack("#ffffff");
  AreaLineWidth(1);
  if (member) {
    const Hexagon h = hexagonOf(x0, y0, 0);
    if (joinsLater) {
      dashedHexagon(h);
    } else {
      AreaPoly(h.p, 6, false);
    }
    return;
  }
  AreaFore("#4d4d4d");
  const Capsule c = capsuleOf(x0, y0);
  // The dashed hexagon is drawn at any scale, but the dashed capsule only when the box is large
  // enough; smaller boxes get a solid outline.
  if (joinsLater && w_draw2pix(114) > 19 && h_draw2pix(26) > 9) {
    dashedCapsule(c);
  } else {
    outlineCapsule(c);
  }
}

void drawCautionBand(long long x0, long long y0) {
  if (!active_invisible) {
    AreaFore("#ffffff");
    // A white band 10 draw units tall around y0+53, spanning the hexagon's side points, cuts
    // through the middle of the outline. It is drawn before the name so the text stays on top.
    const long long hb = h_draw2pix(5);
    const long long c = y_draw2pix(y0 + 53);
    const long long l = x_draw2pix(x0 - 3);
    const long long r = x_draw2pix(x0 + 103);
    const LlLine upper{l, c - hb, r, c - hb};
    const LlLine lower{l, c + hb, r, c + hb};
    const LlLine u = trimDrawRange(&upper);
    const LlLine d = trimDrawRange(&lower);
    const WSCpoint band[4] = {{ll2long(u.x1), ll2long(u.y1)},
                              {ll2long(d.x1), ll2long(d.y1)},
                              {ll2long(d.x2), ll2long(d.y2)},
                              {ll2long(u.x2), ll2long(u.y2)}};
    AreaPoly(band, 4, true);
  }
  AreaFore("#000000");
}

}  // namespace

void DrawAssociateCell(CellItems cell) {
  const long long x0 = CellOriginX(cell.column);
  const long long y0 = CellOriginY(cell.row);
  MakePageBtnTbl(column2PageX(static_cast<unsigned long long>(cell.column)),
                 row2PageY(static_cast<unsigned long long>(cell.row)));

  const bool member = has(cell.enrLvl, "メンバー");
  const WSCstring lines = NameLines(cell.name);
  DrawNameBacks(x0, y0, lines);

  const Badge badge = badgeOf(cell, SelectedBpTitle());
  drawBadge(x0, y0, badge);
  // Resets the colours that badgeOf may have set even when it draws no badge.
  AreaFore("#000000");
  AreaBack("#ffffff");

  DrawCnoText(x0, y0, cell.cNo);
  const PointsText points = MakePointsText(cell);
  DrawPointsText(x0, y0, cell, points);

  drawActivity(x0, y0, cell, member, points.caution);
  drawTerminated(x0, y0, cell, member);
  const bool joinsLater = ChkFutureSignup(SelectedBpTitle(), cell.entryBpYear, cell.entryBp);
  drawOutline(x0, y0, member, joinsLater);
  if (points.caution) drawCautionBand(x0, y0);
  DrawNameText(x0, y0, lines, ChkFutureSignup(SelectedBpTitle(), cell.entryBpYear, cell.entryBp));
}

void DrawBoxPass() {
  CellItems cell;
  // Runs from the last record to the first, so earlier records are painted over later ones; an
  // empty table draws nothing.
  for (int i = tree.OutDataNum() - 1; i >= 0; --i) {
    SetBoxCellItems(i, &cell);
    DrawAssociateCell(cell);
  }
}
