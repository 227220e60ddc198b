// The box of one associate: outline, activity colour, terminated hatch,
// caution band and level badge, with the texts of view/BoxText.h.
#pragma once

#include "view/CellLine.h"

// Draws the cell of one record and marks its page as used.
void DrawAssociateCell(CellItems cell);

// The box pass of a drawing: the cell of every record of the tree table, the
// last record first, so that the root lies on top.
void DrawBoxPass();
