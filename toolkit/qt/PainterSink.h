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
//
// At a device pixel ratio other than 1 a pen is a band of the finer pixels,
// which Qt strokes on its general (slow) path. The sink paints the same
// pixels faster where it can: a line along an axis or a frame is the box (or
// four boxes) of device pixels its band covers, filled at once, when the
// band's edges fall on device pixel edges; a thin outline of an ellipse is
// stroked by Qt the first time it is met (shape, colour and place within a
// device pixel) and kept as an image of its device pixels, which later calls
// copy onto the device. At ratio 1 every figure is painted as Qt paints it.
#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <QStaticText>
#include <QString>
#include <QTransform>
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
  // At a device pixel ratio: the band of a line along an axis, or the four
  // sides of a frame, filled as boxes of device pixels. False (nothing
  // painted) when the figure is not one of those or a band's edge would cut
  // a device pixel.
  bool lineAsBox(const PaintState& s, int x1, int y1, int x2, int y2);
  bool frameAsBoxes(const PaintState& s, int x, int y, int w, int h);
  // Whether a coordinate of the painter lies on an edge of the device's pixels.
  bool onDevicePixelEdge(double v) const;
  // At a device pixel ratio: a thin ellipse outline (the polyline in
  // `points_`, pen set) copied from the kept image of its device pixels.
  // False when none is kept yet; it is then made for the next call, and
  // the caller strokes this one.
  bool arcFromImage(const PaintState& s, int x, int y, int w, int h, int start, int extent);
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
  // Whether the painter maps its coordinates onto the device by the ratio
  // alone (no transform of the caller), so that boxes and images of device
  // pixels can be painted; `toDevicePixels_` is the world transform under
  // which the painter's coordinates are the device's pixels.
  bool devicePixels_ = false;
  QTransform toDevicePixels_;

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
