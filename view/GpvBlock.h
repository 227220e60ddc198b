// The GPV block at the bottom left of the drawing area: one line for each
// associate of the tree's first row below the owner, the last of the row at
// the bottom, with the group point volume of the selected business period
// (and for the current period the expected GPV) and the associate's name, a
// member label in front of members.
#pragma once

#include "toolkit/WSCstring.h"

// Font, line height and estimated character width of the block, by the
// number of associates in the first row.
struct GpvSizeClass {
  long font;
  long lineHeight;
  long charWidth;
};
GpvSizeClass GpvSize(int associates);

// The GPV part of the line of record i for the selected period.
WSCstring GpvLineText(int i);
// A name as the block shows it: company forms shortened, member markers and
// leading spaces removed.
WSCstring GpvName(WSCstring name);
// The pad that makes room for the member label in front of a member's name
// drawn in `font`, in the caption language.
const char* GpvMemberPad(const WSCstring& name, long font, int language);

void DrawTitle_Gpv();
