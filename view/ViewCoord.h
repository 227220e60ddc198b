// Draw units and pixels. The tree is laid out in draw units (60 per row or
// column step) and shown in the drawing area's pixels through view_scope and
// the offsets (view/ViewState.h). Every function here reads the geometry in
// force at the moment of the call; none divides by zero, and none draws.
#pragma once

// A line segment in pixels: first end (x1, y1), second end (x2, y2).
struct LlLine {
  long long x1 = 0;
  long long y1 = 0;
  long long x2 = 0;
  long long y2 = 0;
};

// v clamped to the 32-bit signed range.
int ll2long(long long v);
// v clamped to the 16-bit signed range of the drawing area's coordinates, and
// to 0..65535 for its sizes.
short ll2short(long long v);
unsigned short ll2ushort(long long v);

// Sizes: w × pix_width / right, h × pix_height / bottom, and back.
long long w_draw2pix(long long w);
long long h_draw2pix(long long h);
long long w_pix2draw(long long p);
long long h_pix2draw(long long p);
// Positions: (x - left) × pix_width / (right - left) + offsetx, likewise y.
long long x_draw2pix(long long x);
long long y_draw2pix(long long y);
// Damped sizes for badges: with n >= 2 the scale moves part of the way
// toward 1:1 (a quarter when zoomed out; a third for widths and a quarter
// for heights when zoomed in).
long long ww_draw2pix(long long w, int n);
long long hh_draw2pix(long long h, int n);

// The line clipped to the visible band 1 <= x <= pix_width - 1; a vertical
// line is never clipped, a line wholly outside becomes (0, 0, 0, 0).
LlLine trimDrawRange(const LlLine* line);

// Paging: the page column of a tree column and the page row of a tree row,
// and the draw-unit shift that brings the first column (row) of every page
// to where column (row) 0 lies on page 0.
unsigned long long column2PageX(unsigned long long column);
unsigned long long row2PageY(unsigned long long row);
long long column2Offset(unsigned long long column);
long long row2Offset(unsigned long long row);

// Columns and rows that one page holds at the current scale (at least 1).
unsigned long long ColumnsPerPage();
unsigned long long RowsPerPage();
