// The view's calls on the drawing area, in 64-bit pixels. Coordinates are
// brought into the area's ranges here so that nothing far off the picture
// wraps around onto it: a line is cut to the 16-bit range (by the drawing
// area's own cut, from its 32-bit ends), a rectangle's edges are held to it,
// and an arc that does not lie wholly inside it is left out (such an arc is
// thousands of pixels off the picture). Without a
// drawing area (view_area null) every call does nothing.
#pragma once

#include "toolkit/WSCstring.h"

struct WSCpoint;

void AreaFore(const char* colour);
void AreaBack(const char* colour);
void AreaLineWidth(int width);
void AreaHatch(long pattern);

void AreaLine(long long x1, long long y1, long long x2, long long y2);
// A negative width or height counts as 0.
void AreaRect(long long x, long long y, long long w, long long h, bool fill);
void AreaArc(long long x, long long y, long long w, long long h, int start, int extent, bool fill);
void AreaPoly(const WSCpoint* points, long count, bool fill);
void AreaString(long long x, long long y, long long w, long long h, long font, long align,
                const WSCstring& text, bool fillBox = false);

// White picture; fore colour black again.
void DrawCls();
// A white frame 10 pixels wide over the picture's edges.
void DrawMarginCls();
