/*
 * Drawing helpers that pass each call on to the shared drawing area view_area, and do nothing
 * while it is null. Coordinates come in as long long and go through ll2long before use; rectangles
 * and arcs are also kept to the signed 16-bit coordinates that the area's rectangle and arc calls
 * take. DrawCls and DrawMarginCls paint white and leave the foreground colour black.
 */
#include "view/AreaDraw.h"

#include "toolkit/WSCvdrawingArea.h"
#include "view/ViewCoord.h"
#include "view/ViewState.h"
#include "view/ViewWidgets.h"

namespace {

// Bounds of a signed 16-bit value, the type of the arc call's position arguments.
constexpr long long kMin16 = -32768;
constexpr long long kMax16 = 32767;

bool in16(long long v) {
  return v >= kMin16 && v <= kMax16;
}

}  // namespace

void AreaFore(const char* colour) {
  if (view_area) view_area->setForeColor(colour);
}

void AreaBack(const char* colour) {
  if (view_area) view_area->setBackColor(colour);
}

void AreaLineWidth(int width) {
  if (view_area) view_area->setLineWidth(static_cast<unsigned char>(width));
}

void AreaHatch(long pattern) {
  if (view_area) view_area->setHatchPattern(pattern);
}

void AreaLine(long long x1, long long y1, long long x2, long long y2) {
  if (!view_area) return;
  view_area->drawLine(ll2long(x1), ll2long(y1), ll2long(x2), ll2long(y2));
}

void AreaRect(long long x, long long y, long long w, long long h, bool fill) {
  if (!view_area) return;
  x = ll2long(x);
  y = ll2long(y);
  // A negative width or height becomes 0, so a box never extends left of or above its corner.
  w = w < 0 ? 0 : ll2long(w);
  h = h < 0 ? 0 : ll2long(h);
  const long long left = ll2short(x);
  const long long top = ll2short(y);
  // Width and height come from the converted far corner minus the converted near corner, so both
  // edges go through the same conversion.
  const long long width = ll2short(x + w) - left;
  const long long height = ll2short(y + h) - top;
  // A box that had size but has none after conversion is skipped; one given a size of 0 is still
  // drawn.
  if ((w > 0 && width <= 0) || (h > 0 && height <= 0)) return;
  if (fill) {
    view_area->drawFillRect(static_cast<short>(left), static_cast<short>(top), ll2ushort(width),
                            ll2ushort(height));
  } else {
    view_area->drawRect(static_cast<short>(left), static_cast<short>(top), ll2ushort(width),
                        ll2ushort(height));
  }
}

void AreaArc(long long x, long long y, long long w, long long h, int start, int extent, bool fill) {
  if (!view_area) return;
  x = ll2long(x);
  y = ll2long(y);
  w = w < 0 ? 0 : ll2long(w);
  h = h < 0 ? 0 : ll2long(h);
  // The arc is drawn only when both corners fit the 16-bit range; otherwise nothing of it is
  // drawn.
  if (!in16(x) || !in16(y) || !in16(x + w) || !in16(y + h)) return;
  if (fill) {
    view_area->drawFillArc(static_cast<short>(x), static_cast<short>(y),
                           static_cast<unsigned short>(w), static_cast<unsigned short>(h),
                           static_cast<short>(start), static_cast<short>(extent), 0);
  } else {
    view_area->drawArc(static_cast<short>(x), static_cast<short>(y), static_cast<unsigned short>(w),
                       static_cast<unsigned short>(h), static_cast<short>(start),
                       static_cast<short>(extent));
  }
}

void AreaPoly(const WSCpoint* points, long count, bool fill) {
  if (!view_area) return;
  if (fill) {
    view_area->drawFillPoly(points, count);
  } else {
    view_area->drawPoly(points, count);
  }
}

void AreaString(long long x, long long y, long long w, long long h, long font, long align,
                const WSCstring& text, bool fillBox) {
  if (!view_area) return;
  if (fillBox) {
    view_area->drawFillString(ll2long(x), ll2long(y), ll2long(w), ll2long(h), font, align, text,
                              16);
  } else {
    view_area->drawString(ll2long(x), ll2long(y), ll2long(w), ll2long(h), font, align, text, 16);
  }
}

void DrawCls() {
  // The foreground is reset to black afterwards, so later drawing starts from black.
  AreaFore("#ffffff");
  AreaRect(0, 0, pix_width, pix_height, true);
  AreaFore("#000000");
}

void DrawMarginCls() {
  AreaFore("#ffffff");
  // Four 10-pixel strips along the top, bottom, left and right edges; the corners are painted
  // twice.
  AreaRect(0, 0, pix_width, 10, true);
  AreaRect(0, pix_height - 10, pix_width, 10, true);
  AreaRect(0, 0, 10, pix_height, true);
  AreaRect(pix_width - 10, 0, 10, pix_height, true);
  AreaFore("#000000");
}
