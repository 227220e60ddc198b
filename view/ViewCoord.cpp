#include "view/ViewCoord.h"

#include <cstdint>
#include <limits>

#include "view/ViewState.h"

namespace {

// Pixels of one page that columns and rows may fill.
constexpr long long kPageColumnsPixels = 1320;
constexpr long long kPageRowsPixels = 848;

// a × b / c with a and c taken as their low 32 bits; 0 when a product factor
// or the divisor is 0.
long long scaled(long long a, long long b, long long c) {
  const long long a32 = static_cast<int32_t>(a);
  const long long c32 = static_cast<int32_t>(c);
  if (c32 == 0) return 0;
  return static_cast<long long>(static_cast<__int128>(a32) * b / c32);
}

// Pixels per step of 60 draw units across `extent` draw units shown on
// `pixels`; at least 1.
long long pixelsPerStep(long long pixels, long long extent) {
  if (extent <= 0) return 1;
  const long long u = static_cast<long long>(static_cast<__int128>(pixels) * 60 / extent);
  return u <= 0 ? 1 : u;
}

// A page holds at least one column or row, however far the view is zoomed
// in: a step wider than the page still makes a page of its own.
unsigned long long stepsPerPage(long long pagePixels, long long stepPixels) {
  const long long n = pagePixels / stepPixels;
  return n < 1 ? 1 : static_cast<unsigned long long>(n);
}

// page × shift, held to the 64-bit range.
long long pagedShift(unsigned long long page, long long shift) {
  const __int128 v = static_cast<__int128>(page) * shift;
  if (v > std::numeric_limits<long long>::max()) return std::numeric_limits<long long>::max();
  if (v < std::numeric_limits<long long>::min()) return std::numeric_limits<long long>::min();
  return static_cast<long long>(v);
}

long long damp(long long d, bool twoThirdsBelow, int n) {
  if (n < 2) return 0;
  if (d > 0) return (d / 2) / n;
  if (d < 0) return twoThirdsBelow ? ((2 * d) / 3) / n : (d / 2) / n;
  return 0;
}

// One edge of trimDrawRange. `keepLeft` is true for the left edge (the
// visible side is x >= edge). Returns false when the line was removed.
bool trimEdge(LlLine* r, long long edge, bool keepLeftSide) {
  if (r->x2 == r->x1 || pix_height == 2) return true;
  // t = (edge - x1) / (x2 - x1) as an exact fraction num / den, den > 0.
  __int128 num = static_cast<__int128>(edge) - r->x1;
  __int128 den = static_cast<__int128>(r->x2) - r->x1;
  if (den < 0) {
    num = -num;
    den = -den;
  }
  const bool outside1 = keepLeftSide ? r->x1 < edge : r->x1 > edge;
  const bool outside2 = keepLeftSide ? r->x2 < edge : r->x2 > edge;
  if (num >= 0 && num <= den) {
    // The crossing lies on the edge; y truncated toward zero.
    const __int128 yNum =
        static_cast<__int128>(r->y1) * den + (static_cast<__int128>(r->y2) - r->y1) * num;
    const long long y = static_cast<long long>(yNum / den);
    if (!outside1) {
      r->x2 = edge;
      r->y2 = y;
    } else if (!outside2) {
      r->x1 = edge;
      r->y1 = y;
    }
  } else if (outside1 && outside2) {
    *r = LlLine{};
    return false;
  }
  return true;
}

}  // namespace

int ll2long(long long v) {
  if (v > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (v < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int>(v);
}

short ll2short(long long v) {
  if (v > std::numeric_limits<short>::max()) return std::numeric_limits<short>::max();
  if (v < std::numeric_limits<short>::min()) return std::numeric_limits<short>::min();
  return static_cast<short>(v);
}

unsigned short ll2ushort(long long v) {
  if (v > std::numeric_limits<unsigned short>::max()) {
    return std::numeric_limits<unsigned short>::max();
  }
  if (v < 0) return 0;
  return static_cast<unsigned short>(v);
}

long long w_draw2pix(long long w) {
  return scaled(w, pix_width, view_scope.right);
}
long long h_draw2pix(long long h) {
  return scaled(h, pix_height, view_scope.bottom);
}
long long w_pix2draw(long long p) {
  return scaled(p, view_scope.right, pix_width);
}
long long h_pix2draw(long long p) {
  return scaled(p, view_scope.bottom, pix_height);
}

long long x_draw2pix(long long x) {
  return scaled(x - view_scope.left, pix_width, view_scope.right - view_scope.left) + offsetx;
}

long long y_draw2pix(long long y) {
  return scaled(y - view_scope.top, pix_height, view_scope.bottom - view_scope.top) + offsety;
}

long long ww_draw2pix(long long w, int n) {
  const long long adj = damp(view_scope.right - pix_width, true, n);
  return scaled(w, pix_width + adj, view_scope.right);
}

long long hh_draw2pix(long long h, int n) {
  const long long adj = damp(view_scope.bottom - pix_height, false, n);
  return scaled(h, pix_height + adj, view_scope.bottom);
}

LlLine trimDrawRange(const LlLine* line) {
  LlLine r = *line;
  if (!trimEdge(&r, 1, true)) return r;
  trimEdge(&r, pix_width - 1, false);
  return r;
}

unsigned long long ColumnsPerPage() {
  return stepsPerPage(kPageColumnsPixels, pixelsPerStep(pix_width, view_scope.right));
}

unsigned long long RowsPerPage() {
  return stepsPerPage(kPageRowsPixels, pixelsPerStep(pix_height, view_scope.bottom));
}

unsigned long long column2PageX(unsigned long long column) {
  return column / ColumnsPerPage();
}
unsigned long long row2PageY(unsigned long long row) {
  return row / RowsPerPage();
}

long long column2Offset(unsigned long long column) {
  const unsigned long long cpp = ColumnsPerPage();
  return pagedShift(column / cpp, view_scope.right - 60 * static_cast<long long>(cpp));
}

long long row2Offset(unsigned long long row) {
  const unsigned long long rpp = RowsPerPage();
  return pagedShift(row / rpp, view_scope.bottom - 60 * static_cast<long long>(rpp) -
                                   h_pix2draw(kTitleBandHeight));
}
