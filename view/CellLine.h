// The cell of one associate and the joining line up to its sponsor.
#pragma once

#include "toolkit/WSCstring.h"

// What the line and box drawers read of one record, for the selected
// business period.
struct CellItems {
  int row = 0;
  int column = 0;
  int upRow = 0;
  int upColumn = 0;
  int uplineAngle = 0;  // sponsor's column minus own column
  int numAngle = 0;
  WSCstring cNo;
  WSCstring name;
  int pqc = 0;
  int qv = 0;
  int ao = 0;
  int nfr = 0;
  WSCstring aoDate;
  WSCstring nfrDate;
  int dispQv = 0;  // qv plus the order amounts dated in the current period
  WSCstring enrLvl;
  WSCstring topEnrLvl;
  WSCstring autoOrder;
  bool aoPending = false;
  WSCstring term;
  int entryBpYear = 0;
  int entryBp = 0;
  bool ownChild = false;  // sponsor number equals enroller number
  WSCstring eDate;
};

// Where a joining line meets the boxes, by angle index uplineAngle clamped to
// -25..25 plus 25: offsets in draw units from the child's box centre (sole)
// and from the sponsor's box centre (crotch).
constexpr int kLineEndCount = 51;
extern const int soleX[kLineEndCount];
extern const int soleY[kLineEndCount];
extern const int crotchX[kLineEndCount];
extern const int crotchY[kLineEndCount];
int LineEndIndex(int uplineAngle);

// Cell origin of a record at (row, column), in draw units; the box centre is
// (origin x + 50, origin y + 53).
long long CellOriginX(int column);
long long CellOriginY(int row);

// Fill the members the line pass (and the box pass) reads from record i of
// the tree table.
void SetLineCellItems(int i, CellItems* cell);
void SetBoxCellItems(int i, CellItems* cell);

// Draws the joining line of one cell; the root (row 0) has none.
void DrawJointLine(CellItems cell);

// The line pass of a drawing: the joining line of every record of the tree
// table, the last record first.
void DrawLinePass();
