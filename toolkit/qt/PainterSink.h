// The drawing area's calls painted with a QPainter: on the composed image of
// the screen or on a printed page. The painter belongs to the caller, who may
// have set a transform (a page fitted to the paper); each call sets the pen,
// brush and clip it needs from the state in force. On an image of a device
// pixel ratio other than 1 every figure covers the pixels of the painter it
// covers at ratio 1, drawn with the image's finer pixels.
//
// A figure lying wholly outside the painter's device, or outside the region
// of the run, is not painted at all: it would change no pixel. The pen, brush
// and clip are set again only when a call needs other ones than the painter
// holds.
#pragma once

#include <QFont>
#include <QPainter>
#include <QPolygonF>
#include <QStaticText>
#include <QString>
#include <string>
#include <vector>

#include "toolkit/PaintSink.h"

namespace tk {

class PainterSink : public PaintSink {
 public:
  explicit PainterSink(QPainter* painter) : p_(painter) {}

  // For a device that holds no picture yet, painted without a transform:
  // the whole device is painted `colour` before the first figure, unless
  // that figure is a solid fill covering the whole device, which paints
  // every pixel anyway. With a transform the device is painted at once.
  void clearFirst(QRgb colour);

  void begin(int width, int height) override;
  void end() override;
  void line(const PaintState& s, int x1, int y1, int x2, int y2) override;
  void rect(const PaintState& s, int x, int y, int w, int h, bool fill) override;
  void arc(const PaintState& s, int x, int y, int w, int h, int start, int extent,
           bool fill) override;
  void poly(const PaintState& s, const WSCpoint* points, long count, bool fill) override;
  void text(const PaintState& s, long x, long y, long w, long h, int font, int align,
            const std::string& utf8, bool fillBox) override;

 private:
  // A box in the painter's coordinates, right and bottom excluded.
  struct Span {
    long long x0, y0, x1, y1;
  };
  // Whether ink within `ink` can reach a pixel: inside the device and, when
  // a region is set, inside it.
  bool reaches(const PaintState& s, const Span& ink) const;
  void stroke(const PaintState& s);  // pen in the fore colour, no brush
  void fill(const PaintState& s);    // brush in the fore colour (hatched or solid), no pen
  // How far a stroked figure is moved right and down, in the painter's pixels.
  double strokeShift(const PaintState& s) const;
  void clip(const PaintState& s);
  // Paints the clear still owed, if any, before a figure.
  void settle();
  // The lines of `utf8` shaped in the font, empty lines left empty.
  static const std::vector<QStaticText>& shapedLines(int font, const QFont& qfont,
                                                     const std::string& utf8);

  QPainter* p_;
  bool cull_ = false;  // false when the device's extent is not known
  Span device_{0, 0, 0, 0};
  qreal ratio_ = 1;  // the device's pixels per pixel of the painter, on each axis
  QSize extent_;     // the device's extent in the painter's pixels

  // What the painter holds now; `kind` 0 means not known.
  struct PenNow {
    int kind = 0;  // 1 none, 2 a line's pen, 3 a text's pen
    unsigned long color = 0;
    int width = 0;
  } pen_;
  struct BrushNow {
    int kind = 0;  // 1 none, 2 the fore colour
    unsigned long color = 0;
    int hatch = 0;
  } brush_;
  struct ClipNow {
    int kind = 0;  // 1 off, 2 the region, 3 a text box (within the region if set)
    QRect region, box;
  } clip_;
  QPolygonF points_;  // reused by each arc
  bool clearOwed_ = false;
  QRgb clearColour_ = 0;
};

}  // namespace tk
