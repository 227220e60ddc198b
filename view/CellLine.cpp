/*
 * Turns records of the global tree table into CellItems and draws the joining line from each
 * child's box to its sponsor's box. A position is its grid index times 60 draw units plus the row
 * or column offset. The angle-indexed tables then pick where the line leaves each box. The line is
 * converted to pixels and clipped by trimDrawRange. It is drawn whole, or as three dashes when
 * ChkFutureSignup reports the entry period for the selected title. SetBoxCellItems fills the
 * fuller record the box pass reads, taking pqc and qv through the selected period's
 * member-function pointers.
 */
#include "view/CellLine.h"

#include <cstdint>

#include "tree/BpDate.h"
#include "tree/TreeData.h"
#include "view/AreaDraw.h"
#include "view/ViewCoord.h"
#include "view/ViewState.h"

// clang-format off
const int soleX[kLineEndCount] = {
    -50, -50, -50, -50, -50, -50, -50, -50, -50, -50,
    -50, -50, -50, -50, -50, -50, -50, -50, -50, -49,
    -37, -30, -29, -22, -13,   0,  13,  22,  29,  30,
     37,  49,  50,  50,  50,  50,  50,  50,  50,  50,
     50,  50,  50,  50,  50,  50,  50,  50,  50,  50,
     50};
// Negative y lifts the child's end above its box centre. The largest lift, 14, is at indexes
// 23..27, which are angles -2..2.
const int soleY[kLineEndCount] = {
     -2,  -3,  -3,  -3,  -3,  -3,  -3,  -3,  -3,  -3,
     -3,  -4,  -4,  -4,  -5,  -5,  -5,  -5,  -6,  -9,
    -12, -13, -13, -14, -14, -14, -14, -14, -13, -13,
    -12,  -9,  -6,  -5,  -5,  -5,  -5,  -4,  -4,  -4,
     -3,  -3,  -3,  -3,  -3,  -3,  -3,  -3,  -3,  -3,
     -2};
// The crotch tables are the sole tables negated, except that indexes 20 and 30 hold ±33 where
// soleX holds ±37.
const int crotchX[kLineEndCount] = {
     50,  50,  50,  50,  50,  50,  50,  50,  50,  50,
     50,  50,  50,  50,  50,  50,  50,  50,  50,  49,
     33,  30,  29,  22,  13,   0, -13, -22, -29, -30,
    -33, -49, -50, -50, -50, -50, -50, -50, -50, -50,
    -50, -50, -50, -50, -50, -50, -50, -50, -50, -50,
    -50};
const int crotchY[kLineEndCount] = {
      2,   3,   3,   3,   3,   3,   3,   3,   3,   3,
      3,   4,   4,   4,   5,   5,   5,   5,   6,   9,
     12,  13,  13,  14,  14,  14,  14,  14,  13,  13,
     12,   9,   6,   5,   5,   5,   5,   4,   4,   4,
      3,   3,   3,   3,   3,   3,   3,   3,   3,   3,
      2};
// clang-format on

namespace {

// The product of a grid index and the 60 draw units of a step, formed in
// 32 bits as the layout stores it.
long long stepOf(int index) {
  // The multiplication is done unsigned, so it wraps, and the cast back gives the two's-complement
  // result. For example, index 3 gives 180 and index -1 gives -60.
  return static_cast<int32_t>(static_cast<uint32_t>(index) * 60u);
}

bool hasText(const WSCstring& t, const char* s) {
  return t.isExist(s) >= 0;
}

// qv plus the amount of each order whose date falls in the current period.
int displayedPoints(const CellItems& c) {
  int points = c.qv;
  // Only the current period (index 0) adds order amounts.
  if (SelectedPeriod() != 0) return points;
  WSCstring bp;
  // An order counts when its date's period text occurs in title_bp. bp is cleared so that the
  // second check starts from an empty string.
  Date2Bp(c.aoDate, &bp);
  if (title_bp.isExist(bp) >= 0) points += c.ao;
  bp.clear();
  Date2Bp(c.nfrDate, &bp);
  if (title_bp.isExist(bp) >= 0) points += c.nfr;
  return points;
}

}  // namespace

int LineEndIndex(int uplineAngle) {
  // Example: angle 40 clamps to 25 and gives index 50, and -3 gives 22. Every angle beyond ±25
  // reuses an end entry of the tables.
  if (uplineAngle < -25) uplineAngle = -25;
  if (uplineAngle > 25) uplineAngle = 25;
  return uplineAngle + 25;
}

long long CellOriginX(int column) {
  return stepOf(column) + column2Offset(static_cast<unsigned long long>(column));
}

long long CellOriginY(int row) {
  return stepOf(row) + row2Offset(static_cast<unsigned long long>(row));
}

void SetLineCellItems(int i, CellItems* c) {
  c->row = static_cast<int>(tree.Out_row(i));
  c->column = static_cast<int>(tree.Out_column(i));
  c->upRow = static_cast<int>(tree.Out_upRow(i));
  c->upColumn = static_cast<int>(tree.Out_upColumn(i));
  c->uplineAngle = tree.Out_uplineAngle(i);
  WSCstring sNo;
  WSCstring eNo;
  tree.Out_sNo(i, &sNo);
  tree.Out_eNo(i, &eNo);
  // Compared as UTF-8 bytes. DrawJointLine draws such a line pink when ones_own_child is set.
  c->ownChild = sNo.utf8() == eNo.utf8();
  c->entryBpYear = tree.Out_entryBpYear(i);
  c->entryBp = tree.Out_entryBp(i);
}

void SetBoxCellItems(int i, CellItems* c) {
  c->row = static_cast<int>(tree.Out_row(i));
  c->column = static_cast<int>(tree.Out_column(i));
  c->numAngle = tree.Out_numAngle(i);
  tree.Out_cNo(i, &c->cNo);
  tree.Out_name(i, &c->name);
  const BusinessPeriod& period = SelectedBusinessPeriod();
  // The selected period decides which table columns feed pqc and qv, without any branch here.
  c->pqc = (tree.*period.pqc)(i);
  c->qv = (tree.*period.qv)(i);
  c->ao = tree.Out_ao(i);
  c->nfr = tree.Out_nfr(i);
  tree.Out_aoDate(i, &c->aoDate);
  tree.Out_nfrDate(i, &c->nfrDate);
  // Needs qv, ao, nfr and both dates already filled, so it must stay after them.
  c->dispQv = displayedPoints(*c);
  tree.Out_enrLvl(i, &c->enrLvl);
  tree.Out_topEnrLvl(i, &c->topEnrLvl);
  // Outside the current period auto order is forced to N, which also keeps aoPending false.
  if (SelectedPeriod() == 0) {
    tree.Out_autoOrder(i, &c->autoOrder);
  } else {
    c->autoOrder = "N";
  }
  c->aoPending =
      c->aoDate.getChars() == 0 && c->nfrDate.getChars() == 0 && hasText(c->autoOrder, "Y");
  tree.Out_term(i, &c->term);
  c->entryBpYear = tree.Out_entryBpYear(i);
  c->entryBp = tree.Out_entryBp(i);
  tree.Out_eDate(i, &c->eDate);
}

void DrawJointLine(CellItems cell) {
  const WSCstring bpTitle = SelectedBpTitle();
  const int a = LineEndIndex(cell.uplineAngle);
  // Example: uplineAngle 0 gives index 25. The child end is then 14 units above its box centre
  // (53-14), and the sponsor end 14 below the sponsor's centre.
  const long long childX = CellOriginX(cell.column) + 50 + soleX[a];
  const long long childY = CellOriginY(cell.row) + 53 + soleY[a];
  const long long sponsorX = CellOriginX(cell.upColumn) + 50 + crotchX[a];
  const long long sponsorY = CellOriginY(cell.upRow) + 53 + crotchY[a];
  // Row 0 and any negative row draw nothing, although the ends are already computed.
  if (cell.row <= 0) return;

  AreaFore(ones_own_child && cell.ownChild ? "#FF69B4" : "#000000");
  AreaBack("#ffffff");
  AreaLineWidth(2);
  const LlLine whole{x_draw2pix(childX), y_draw2pix(childY), x_draw2pix(sponsorX),
                     y_draw2pix(sponsorY)};
  // Clipping comes before the dash split, so the fifths are fifths of the visible part only.
  const LlLine t = trimDrawRange(&whole);
  const long long cx = ll2long(t.x1);
  const long long cy = ll2long(t.y1);
  const long long sx = ll2long(t.x2);
  const long long sy = ll2long(t.y2);
  if (ChkFutureSignup(bpTitle, cell.entryBpYear, cell.entryBp)) {
    // Fifths 1, 3 and 5 counted from the sponsor.
    long long px[5];
    long long py[5];
    // px[0] and py[0] are never used. Example with sponsor x 100 and child x 0: px[1..4] are 80,
    // 60, 40 and 20, giving dashes 100–80, 60–40 and 20–0.
    for (int k = 1; k <= 4; ++k) {
      px[k] = sx - (k * (sx - cx)) / 5;
      py[k] = sy + (k * (cy - sy)) / 5;
    }
    AreaLine(px[1], py[1], sx, sy);
    AreaLine(px[3], py[3], px[2], py[2]);
    AreaLine(cx, cy, px[4], py[4]);
  } else {
    AreaLine(cx, cy, sx, sy);
  }
  AreaLineWidth(1);
}

void DrawLinePass() {
  CellItems cell;
  // One CellItems is reused; SetLineCellItems overwrites every member DrawJointLine reads.
  for (int i = tree.OutDataNum() - 1; i >= 0; --i) {
    SetLineCellItems(i, &cell);
    DrawJointLine(cell);
  }
}
