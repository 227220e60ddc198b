// The drawing area: a widget whose picture is painted by its WSEV_EXPOSE
// procedures.
//
// Drawing calls take effect only inside an expose run, which redraw() starts
// (and the window system, when the area becomes visible); outside one they
// change nothing on the picture. With "usePixmap" 1 each run is composed on
// an off-screen image that is shown when the run ends. On a screen of device
// pixel ratio r (a HiDPI screen) the image holds r × r device pixels for each
// pixel of the area: coordinates stay the area's pixels, figures cover the
// pixels they cover at ratio 1 and text is drawn with the screen's pixels.
// Moved to a screen of another ratio, the area composes its picture again
// when it is next shown. Colours are "#rrggbb"
// texts; lines, frames, arcs and polygon outlines use the fore colour and the
// current line width; fills use the fore colour, drawFillString's box the
// back colour. Hatch pattern 0 fills solid, 1 with "/" lines in the fore
// colour, the gaps left untouched. Line width and hatch carry over from one
// call to the next within a run. setRegion clips every later call of the run.
//
// Coordinates and sizes of lines, rectangles and arcs are 16-bit, as the
// toolkit takes them; text boxes and polygon points 32-bit. Arc angles are in
// 1/64 degree, counter-clockwise from three o'clock.
//
// Every call is forwarded, in pixels, to the PaintSink of the run: a Qt
// painter on screen or on a printed page, or a recorder in tests.
//
// Qt side: toolkit/qt/DrawingAreaPeer.cpp; the painter in
// toolkit/qt/PainterSink.cpp.
#pragma once

#include <concepts>
#include <memory>

#include "toolkit/WSCbase.h"

class WSCstring;
class PaintSink;

struct WSCpoint {
  long x;
  long y;
};

class WSCvdrawingArea : public WSCbase {
 public:
  WSCvdrawingArea(WSCbase* parent, const char* name);
  ~WSCvdrawingArea() override;

  long initialize() override;

  void setForeColor(const char* color);
  void setBackColor(const char* color);
  void setLineWidth(unsigned char width);
  void setHatchPattern(long pattern);
  void setRegion(short x, short y, unsigned short w, unsigned short h);

  void drawLine(short x1, short y1, short x2, short y2);
  void drawRect(short x, short y, unsigned short w, unsigned short h);
  void drawFillRect(short x, short y, unsigned short w, unsigned short h);
  void drawArc(short x, short y, unsigned short w, unsigned short h, short start, short extent);
  void drawFillArc(short x, short y, unsigned short w, unsigned short h, short start, short extent,
                   long mode);
  void drawPoly(const WSCpoint* points, long count);
  void drawFillPoly(const WSCpoint* points, long count);
  // Alignment: 0 left-middle, 1 right-middle, 2 centre, 3 centre-top,
  // 4 centre-bottom, 5 left-top, 6 left-bottom, 7 right-top, 8 right-bottom.
  void drawString(long x, long y, long w, long h, long font, long align, const WSCstring& text,
                  long encoding = 16);
  void drawString(long x, long y, long w, long h, long font, long align, const char* text,
                  long encoding = 16);
  void drawFillString(long x, long y, long w, long h, long font, long align, const WSCstring& text,
                      long encoding = 16);
  void drawFillString(long x, long y, long w, long h, long font, long align, const char* text,
                      long encoding = 16);

  // The same calls with wider integer arguments (the program's 32-bit
  // values): nothing wraps. A line is cut to the 16-bit range keeping its
  // slope; a frame or filled box is cut to the range (its cut edges lie far
  // outside any picture); an ellipse whose box does not fit is not drawn. A
  // start angle is taken modulo a full turn, an extent limited to one turn.
  template <std::integral... T>
  requires(sizeof...(T) == 4) void drawLine(T... v) { drawLineWide(static_cast<long long>(v)...); }
  template <std::integral... T>
  requires(sizeof...(T) == 4) void drawRect(T... v) {
    drawRectWide(static_cast<long long>(v)..., false);
  }
  template <std::integral... T>
  requires(sizeof...(T) == 4) void drawFillRect(T... v) {
    drawRectWide(static_cast<long long>(v)..., true);
  }
  template <std::integral... T>
  requires(sizeof...(T) == 6) void drawArc(T... v) {
    drawArcWide(static_cast<long long>(v)..., false);
  }
  template <std::integral... T>
  requires(sizeof...(T) == 7) void drawFillArc(T... v) {
    drawFillArcWide(static_cast<long long>(v)...);
  }

  // Runs the expose procedures now, composing the picture, and shows it.
  void redraw();
  // Runs the expose procedures with every call going to `sink` (a printed
  // page, a test recorder). The sink is not owned.
  void exposeInto(PaintSink* sink);
  bool inExpose() const;

  // The picture of the last expose run, for tests and tools: the pixel at
  // (x, y) as 0xRRGGBB (0 outside; at a device pixel ratio other than 1, the
  // device pixel under its middle), and the whole picture written as PNG in
  // its device pixels.
  unsigned long pixelAt(long x, long y) const;
  bool savePicture(const char* pngPath) const;

 protected:
  std::unique_ptr<tk::Peer> makePeer() override;
  WSCvariant defaultProperty(const std::string& name) const override;
  void propertyChanged(const std::string& name, const WSCvariant& value) override;

 private:
  void drawLineWide(long long x1, long long y1, long long x2, long long y2);
  void drawRectWide(long long x, long long y, long long w, long long h, bool fill);
  void drawArcWide(long long x, long long y, long long w, long long h, long long start,
                   long long extent, bool fill);
  void drawFillArcWide(long long x, long long y, long long w, long long h, long long start,
                       long long extent, long long /*mode*/) {
    drawArcWide(x, y, w, h, start, extent, true);
  }
  static bool clipBox16(long long* x, long long* y, long long* w, long long* h);

  struct State;
  std::unique_ptr<State> state_;
};
