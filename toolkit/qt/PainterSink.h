// The drawing area's calls painted with a QPainter: on the composed image of
// the screen or on a printed page. The painter belongs to the caller, who may
// have set a transform (a page fitted to the paper); each call sets the pen,
// brush and clip it needs from the state in force.
#pragma once

#include <QFont>
#include <QPainter>
#include <QStaticText>
#include <QString>

#include "toolkit/PaintSink.h"

namespace tk {

class PainterSink : public PaintSink {
 public:
  explicit PainterSink(QPainter* painter) : p_(painter) {}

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
  void stroke(const PaintState& s);  // pen in the fore colour, no brush
  void fill(const PaintState& s);    // brush in the fore colour (hatched or solid), no pen
  void clip(const PaintState& s);
  static const QStaticText& shapedText(int font, const QFont& qfont, const QString& line);

  QPainter* p_;
};

}  // namespace tk
