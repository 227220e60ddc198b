/*
 * Keeps the drawing state of one expose run and forwards every drawing call to that run's
 * PaintSink. exposeInto sets up the run: it saves the current state, resets the paint state,
 * installs the sink, calls the sink's begin with the area's size, runs the WSEV_EXPOSE procedures,
 * then ends the sink and restores the saved state. The setters change the run's PaintState only
 * while a run is on, and draw calls reach the sink only while one is installed. The Wide variants
 * first bring long long arguments into the 16-bit range and then call the short overloads.
 */
#include "toolkit/WSCvdrawingArea.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "toolkit/PaintSink.h"
#include "toolkit/WSCstring.h"
#include "toolkit/private/HexColour.h"

namespace {

// Bounds of a signed 16-bit coordinate and of an unsigned 16-bit size.
constexpr long long kMin16 = -32768;
constexpr long long kMax16 = 32767;
constexpr long long kMaxSize16 = 65535;

// Only Shift-JIS text is converted through WSCstring; text in any other encoding is returned
// unchanged, and null gives an empty text.
std::string utf8Of(const char* text, long encoding) {
  if (!text) return {};
  if (encoding == WS_EN_SJIS) return WSCstring(text, WS_EN_SJIS).utf8();
  return text;
}

}  // namespace

struct WSCvdrawingArea::State {
  PaintState paint;
  PaintSink* sink = nullptr;  // set during an expose run only
  bool exposing = false;
};

WSCvdrawingArea::WSCvdrawingArea(WSCbase* parent, const char* name)
    : WSCbase(parent, name), state_(std::make_unique<State>()) {}

WSCvdrawingArea::~WSCvdrawingArea() = default;

long WSCvdrawingArea::initialize() {
  return WSCbase::initialize();
}

// Unset width and height read 100, so an area is 100 by 100 pixels until told otherwise.
WSCvariant WSCvdrawingArea::defaultProperty(const std::string& name) const {
  if (name == "usePixmap") return WSCvariant(0L);
  if (name == "width" || name == "height") return WSCvariant(100L);
  return WSCbase::defaultProperty(name);
}

void WSCvdrawingArea::propertyChanged(const std::string& name, const WSCvariant& value) {
  WSCbase::propertyChanged(name, value);
}

// ---- state of the run

void WSCvdrawingArea::setForeColor(const char* color) {
  // Outside a run the call is dropped; each run starts from a fresh PaintState in any case.
  if (state_->exposing) tk::parseHexColour(color, &state_->paint.fore);
}

void WSCvdrawingArea::setBackColor(const char* color) {
  if (state_->exposing) tk::parseHexColour(color, &state_->paint.back);
}

void WSCvdrawingArea::setLineWidth(unsigned char width) {
  if (state_->exposing) state_->paint.lineWidth = width;
}

void WSCvdrawingArea::setHatchPattern(long pattern) {
  // Any pattern other than 1 means a solid fill.
  if (state_->exposing) state_->paint.hatch = pattern == 1 ? 1 : 0;
}

void WSCvdrawingArea::setRegion(short x, short y, unsigned short w, unsigned short h) {
  if (!state_->exposing) return;
  PaintState& s = state_->paint;
  // The clip lasts for the rest of the run, since nothing here clears it; the next run starts
  // unclipped.
  s.clipped = true;
  s.clipX = x;
  s.clipY = y;
  s.clipW = w;
  s.clipH = h;
}

// ---- 16-bit calls

void WSCvdrawingArea::drawLine(short x1, short y1, short x2, short y2) {
  // Drawing is gated by the sink, not by the exposing flag: a run started with a null sink still
  // updates the paint state but draws nothing.
  if (state_->sink) state_->sink->line(state_->paint, x1, y1, x2, y2);
}

void WSCvdrawingArea::drawRect(short x, short y, unsigned short w, unsigned short h) {
  if (state_->sink) state_->sink->rect(state_->paint, x, y, w, h, false);
}

void WSCvdrawingArea::drawFillRect(short x, short y, unsigned short w, unsigned short h) {
  if (state_->sink) state_->sink->rect(state_->paint, x, y, w, h, true);
}

void WSCvdrawingArea::drawArc(short x, short y, unsigned short w, unsigned short h, short start,
                              short extent) {
  if (state_->sink) state_->sink->arc(state_->paint, x, y, w, h, start, extent, false);
}

void WSCvdrawingArea::drawFillArc(short x, short y, unsigned short w, unsigned short h, short start,
                                  short extent, long /*mode*/) {
  if (state_->sink) state_->sink->arc(state_->paint, x, y, w, h, start, extent, true);
}

void WSCvdrawingArea::drawPoly(const WSCpoint* points, long count) {
  // A null array or a count of zero or less draws nothing.
  if (state_->sink && points && count > 0) state_->sink->poly(state_->paint, points, count, false);
}

void WSCvdrawingArea::drawFillPoly(const WSCpoint* points, long count) {
  if (state_->sink && points && count > 0) state_->sink->poly(state_->paint, points, count, true);
}

// The encoding argument is ignored in this overload, because a WSCstring supplies its own UTF-8.
void WSCvdrawingArea::drawString(long x, long y, long w, long h, long font, long align,
                                 const WSCstring& text, long /*encoding*/) {
  if (state_->sink)
    state_->sink->text(state_->paint, x, y, w, h, static_cast<int>(font), static_cast<int>(align),
                       text.utf8(), false);
}

void WSCvdrawingArea::drawString(long x, long y, long w, long h, long font, long align,
                                 const char* text, long encoding) {
  if (state_->sink)
    state_->sink->text(state_->paint, x, y, w, h, static_cast<int>(font), static_cast<int>(align),
                       utf8Of(text, encoding), false);
}

void WSCvdrawingArea::drawFillString(long x, long y, long w, long h, long font, long align,
                                     const WSCstring& text, long /*encoding*/) {
  if (state_->sink)
    state_->sink->text(state_->paint, x, y, w, h, static_cast<int>(font), static_cast<int>(align),
                       text.utf8(), true);
}

void WSCvdrawingArea::drawFillString(long x, long y, long w, long h, long font, long align,
                                     const char* text, long encoding) {
  if (state_->sink)
    state_->sink->text(state_->paint, x, y, w, h, static_cast<int>(font), static_cast<int>(align),
                       utf8Of(text, encoding), true);
}

// ---- wider coordinates, brought into the 16-bit range

void WSCvdrawingArea::drawLineWide(long long x1, long long y1, long long x2, long long y2) {
  // Liang-Barsky against the 16-bit square: the part of the line inside it
  // keeps its slope; a line wholly outside is not drawn.
  const double dx = static_cast<double>(x2 - x1);
  const double dy = static_cast<double>(y2 - y1);
  // t0 and t1 are the fractions of the segment, measured from (x1,y1), that remain inside, and
  // each edge call narrows them. E.g. (0,0) to (100000,0): the right edge sets t1 to 32767/100000,
  // so the end becomes x = 32767 while t0 stays 0.
  double t0 = 0, t1 = 1;
  const auto edge = [&](double p, double q) {
    // A line parallel to this edge is kept only if it lies on the inner side (q >= 0).
    if (p == 0) return q >= 0;
    const double r = q / p;
    // p < 0 means the line enters across this edge, which raises t0; p > 0 means it leaves, which
    // lowers t1. If t0 would pass t1, no part of the line is inside.
    if (p < 0) {
      if (r > t1) return false;
      t0 = std::max(t0, r);
    } else {
      if (r < t0) return false;
      t1 = std::min(t1, r);
    }
    return true;
  };
  const double fx = static_cast<double>(x1), fy = static_cast<double>(y1);
  if (!edge(-dx, fx - kMin16) || !edge(dx, kMax16 - fx) || !edge(-dy, fy - kMin16) ||
      !edge(dy, kMax16 - fy))
    return;
  // Rounds half away from zero and clamps, so a point that floating arithmetic puts a hair outside
  // the range still lands on the edge.
  const auto at = [](double v) {
    return static_cast<short>(std::clamp<double>(v + (v < 0 ? -0.5 : 0.5), kMin16, kMax16));
  };
  // An end that was not cut is used as given, with no rounding; the edge tests guarantee it is
  // already in range.
  const short ax = t0 == 0 ? static_cast<short>(x1) : at(fx + t0 * dx);
  const short ay = t0 == 0 ? static_cast<short>(y1) : at(fy + t0 * dy);
  const short bx = t1 == 1 ? static_cast<short>(x2) : at(fx + t1 * dx);
  const short by = t1 == 1 ? static_cast<short>(y2) : at(fy + t1 * dy);
  drawLine(ax, ay, bx, by);
}

// Cuts a box to what a short corner and an unsigned short size can express. E.g. x = -40000, w =
// 100000: x0 = -32768 and x1 = 60000, so w becomes min(92768, 65535) = 65535, and the cut right
// edge lies beyond any picture.
bool WSCvdrawingArea::clipBox16(long long* x, long long* y, long long* w, long long* h) {
  if (*w <= 0 || *h <= 0) {
    // An empty box stays empty; only its corner needs to be in range.
    if (*x < kMin16 || *x > kMax16 || *y < kMin16 || *y > kMax16) return false;
    *w = std::max(*w, 0LL);
    *h = std::max(*h, 0LL);
    return true;
  }
  const long long x0 = std::max(*x, kMin16), y0 = std::max(*y, kMin16);
  // The far edge is limited to the last start position plus the largest size.
  const long long x1 = std::min(*x + *w, kMax16 + kMaxSize16);
  const long long y1 = std::min(*y + *h, kMax16 + kMaxSize16);
  // A box lying wholly right of or below the range, or whose far edge is not past its start after
  // the cut, is dropped.
  if (x0 > kMax16 || y0 > kMax16 || x1 <= x0 || y1 <= y0) return false;
  *x = x0;
  *y = y0;
  *w = std::min(x1 - x0, kMaxSize16);
  *h = std::min(y1 - y0, kMaxSize16);
  return true;
}

void WSCvdrawingArea::drawRectWide(long long x, long long y, long long w, long long h, bool fill) {
  if (!clipBox16(&x, &y, &w, &h)) return;
  const auto sx = static_cast<short>(x), sy = static_cast<short>(y);
  const auto sw = static_cast<unsigned short>(w), sh = static_cast<unsigned short>(h);
  if (fill) {
    drawFillRect(sx, sy, sw, sh);
  } else {
    drawRect(sx, sy, sw, sh);
  }
}

void WSCvdrawingArea::drawArcWide(long long x, long long y, long long w, long long h,
                                  long long start, long long extent, bool fill) {
  // An ellipse is drawn only when its box fits the range: any cut would
  // change its shape.
  if (x < kMin16 || y < kMin16 || x > kMax16 || y > kMax16 || w < 0 || h < 0 || w > kMaxSize16 ||
      h > kMaxSize16)
    return;
  // One full turn in 1/64 degree, 23040.
  constexpr long long kTurn = 360 * 64;
  // % keeps the sign of start, so 30000 gives 6960 and -30000 gives -6960; the result always fits
  // a short.
  const auto s = static_cast<short>(start % kTurn);
  // An extent of 50000 becomes 23040, so the extent is at most one turn either way.
  const auto e = static_cast<short>(std::clamp(extent, -kTurn, kTurn));
  const auto sx = static_cast<short>(x), sy = static_cast<short>(y);
  const auto sw = static_cast<unsigned short>(w), sh = static_cast<unsigned short>(h);
  if (fill) {
    drawFillArc(sx, sy, sw, sh, s, e, 0L);
  } else {
    drawArc(sx, sy, sw, sh, s, e);
  }
}

// ---- expose runs

void WSCvdrawingArea::exposeInto(PaintSink* sink) {
  State& st = *state_;
  // A run started from inside a run (a procedure printing the area) is its
  // own run; the outer one carries on with its state afterwards.
  const State outer = st;
  st.paint = PaintState{};
  st.sink = sink;
  st.exposing = true;
  if (sink) {
    // begin receives the area's current width and height properties before any procedure draws.
    sink->begin(static_cast<int>(getProperty("width").toLong()),
                static_cast<int>(getProperty("height").toLong()));
  }
  runProcedures(WSEV_EXPOSE);
  // end is called before the restore, while the sink is still this run's.
  if (sink) sink->end();
  // For a run that is not nested, this puts exposing back to false and sink back to null.
  st = outer;
}

bool WSCvdrawingArea::inExpose() const {
  return state_->exposing;
}
