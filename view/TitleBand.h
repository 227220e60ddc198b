// The title band: the strip above the tree with the selected business
// period and the page label, the owner, the credit line, the colour, member
// and badge legends, the notes of the report, and the date of the data with
// a marker on its day. Everything lies at fixed pixels that neither the scale
// nor the page changes; captions follow title_language (0 Japanese, 1
// English).
#pragma once

#include "toolkit/WSCstring.h"

// The band but the page label; it ends with DrawTitle_Today
// (view/TitleToday.h).
void DrawTitle();
// One capsule of the colour legend in the box (x, y, w, h): filled with
// fillColour, banded with lineColour, outlined black, with its caption.
void DrawTitle_Cell(long x, long y, long w, long h, WSCstring text, WSCstring lineColour,
                    WSCstring fillColour);
// "n/max頁" or "Page n/max", underlined twice, on a tree of two or more pages.
void DrawTitle_Page();

// The caption line drawn above the credit line.
extern const char* const kTitleCaptionLine;

// The notes on the report's level depth and legs (empty texts give no note),
// one per line, a leg list of more than 10 characters broken after its 10th.
WSCstring TitleNotes(const WSCstring& levelDepth, const WSCstring& legFilter,
                     const WSCstring& invalidLegs, int language);
// The page label of page n of max, in the caption language.
WSCstring TitlePageLabel(int n, int max, int language);
// The period number, year and dates of the block of the selected period.
struct PeriodBlockTexts {
  const WSCstring* number;
  const WSCstring* year;
  const WSCstring* dates;
};
PeriodBlockTexts SelectedPeriodBlock();
