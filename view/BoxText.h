// The texts of an associate's box: the name inside it, the control number
// above it and the points (or the enrolment date) below it, with the white
// rectangles behind them. Text widths are estimated from the Shift_JIS
// length of a text; a text fits a pixel budget when that length is at most
// the budget.
#pragma once

#include "toolkit/WSCstring.h"
#include "view/CellLine.h"

// Length of t in Shift_JIS bytes.
long SjisBytes(const WSCstring& t);

// The name without company forms, member markers, the termination marker of
// the caption language (0 Japanese, 1 English) and leading spaces.
WSCstring CleanAssociateName(WSCstring name, int language);
// The cleaned name broken into lines ("\n" between them) for a budget in
// pixels; balanced over two lines unless `balance` is false.
WSCstring BreakNameLines(const WSCstring& name, long budget, bool balance, int language);
// The control number broken into lines from its right end for a budget in
// pixels; bytes[0..3] receive the Shift_JIS lengths of the bottom line and
// the three above it (0 where there is none).
WSCstring BreakCnoLines(const WSCstring& cNo, long budget, long bytes[4]);

// The text below a box and what it decided.
struct PointsText {
  WSCstring text;
  bool caution = false;  // a pending order on a box without points
  int dateOf = 0;        // the order whose date the caution text shows: 0 none, 1 auto, 2 NFR
};
// Builds the points text of a cell at the current scale and flags; sets
// title_caution_flag where the box shows a caution or a pending-order marker.
PointsText MakePointsText(const CellItems& cell);
// The enrolment date in the form the current scale allows.
WSCstring MakeEDateText(const WSCstring& eDate);

// Drawing steps of DrawAssociateCell, on view_area. x0 and y0 are the cell
// origin in draw units.
// The name's lines for the current scale and flags.
WSCstring NameLines(const WSCstring& name);
void DrawNameBacks(long long x0, long long y0, const WSCstring& lines);
void DrawNameText(long long x0, long long y0, const WSCstring& lines, bool joinsLater);
void DrawCnoText(long long x0, long long y0, const WSCstring& cNo);
// The points (or, with info_switch_flag, the enrolment date) below the box.
void DrawPointsText(long long x0, long long y0, const CellItems& cell, const PointsText& points);
