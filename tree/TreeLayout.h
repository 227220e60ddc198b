// The layout of the tree table: level rows, sponsor order, children grouped
// and centred under their sponsors, line angles and direction codes, and the
// volume sums, all written into the program-wide tree table.
#pragma once

#include "toolkit/WSCstring.h"
#include "tree/TreeData.h"

// Lays out the tree table filled by TreeDataSet::DataSourceRead(). An empty
// table is left empty, with an empty row table and both maxima 0.
void TableSort();

// Fills the text with leading "0" characters up to width characters.
void zeroPadding(int width, WSCstring* text);

// Gives the level after parentLevel to every record from index 1 on that is
// sponsored by parentCNo, and on down through their own sponsored records,
// depth first in index order; a record reached more than once (a control
// number that occurs twice) keeps the level of its last visit. Where the
// sponsor links lead back to a number already being descended (a cycle),
// each record is given a level once instead, so the descent ends.
void setActualLevel(WSCstring parentCNo, WSCstring parentLevel);

// Moves record start, every later record of its row and the descendants of
// the moved records delta columns to the right.
void ColumnSlide(int start, unsigned long long delta);

// Sets the direction code of the record and of all its descendants; a
// descendant reached through several sponsors (a duplicated control number)
// takes its code from the last of them that reaches it.
void setNumAngle(int record, int parentCode);
