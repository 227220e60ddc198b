// Where the drawing area's calls go during an expose run, in pixels, each
// with the state in force. The toolkit has two: a Qt painter on an image (the
// screen, through the off-screen composition) or on a printed page. Tests
// plug in a recorder.
//
// Qt side: toolkit/qt/PainterSink.h.
#pragma once

#include <string>

struct WSCpoint;

struct PaintState {
  unsigned long fore = 0x000000;  // 0xRRGGBB
  unsigned long back = 0xffffff;
  int lineWidth = 1;
  int hatch = 0;  // 0 solid, 1 "/" lines
  bool clipped = false;
  int clipX = 0, clipY = 0, clipW = 0, clipH = 0;
};

class PaintSink {
 public:
  virtual ~PaintSink() = default;

  // An expose run over an area of width × height pixels begins and ends.
  virtual void begin(int width, int height) = 0;
  virtual void end() = 0;

  virtual void line(const PaintState& s, int x1, int y1, int x2, int y2) = 0;
  virtual void rect(const PaintState& s, int x, int y, int w, int h, bool fill) = 0;
  virtual void arc(const PaintState& s, int x, int y, int w, int h, int start, int extent,
                   bool fill) = 0;
  virtual void poly(const PaintState& s, const WSCpoint* points, long count, bool fill) = 0;
  // `utf8` holds the lines of the text separated by "\n"; `fillBox` fills the
  // box with the back colour first.
  virtual void text(const PaintState& s, long x, long y, long w, long h, int font, int align,
                    const std::string& utf8, bool fillBox) = 0;
};
