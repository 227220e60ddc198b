#include "toolkit/qt/PainterSink.h"

#include <QFontMetrics>
#include <QHash>
#include <QPolygon>
#include <QStaticText>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "toolkit/WSCvdrawingArea.h"
#include "toolkit/qt/Fonts.h"

namespace tk {

namespace {

QColor colorOf(unsigned long rgb) {
  return QColor::fromRgb(static_cast<QRgb>(0xff000000u | (rgb & 0xffffffu)));
}

int toInt(long v) {
  return static_cast<int>(std::clamp<long>(v, std::numeric_limits<int>::min() / 2,
                                           std::numeric_limits<int>::max() / 2));
}

}  // namespace

void PainterSink::begin(int /*width*/, int /*height*/) {
  p_->save();
  p_->setRenderHint(QPainter::Antialiasing, false);
  p_->setRenderHint(QPainter::TextAntialiasing, true);
  p_->setBackgroundMode(Qt::TransparentMode);
}

void PainterSink::end() {
  p_->restore();
}

void PainterSink::clip(const PaintState& s) {
  if (s.clipped) {
    p_->setClipRect(QRect(s.clipX, s.clipY, std::max(s.clipW, 0), std::max(s.clipH, 0)));
  } else {
    p_->setClipping(false);
  }
}

void PainterSink::stroke(const PaintState& s) {
  QPen pen(colorOf(s.fore));
  pen.setWidth(std::max(s.lineWidth, 1));
  pen.setCapStyle(s.lineWidth <= 1 ? Qt::SquareCap : Qt::FlatCap);
  pen.setJoinStyle(Qt::MiterJoin);
  p_->setPen(pen);
  p_->setBrush(Qt::NoBrush);
  clip(s);
}

void PainterSink::fill(const PaintState& s) {
  p_->setPen(Qt::NoPen);
  // The "/" pattern paints only its lines; in transparent background mode the
  // pixels between them keep what was there.
  p_->setBrush(QBrush(colorOf(s.fore), s.hatch == 1 ? Qt::BDiagPattern : Qt::SolidPattern));
  clip(s);
}

void PainterSink::line(const PaintState& s, int x1, int y1, int x2, int y2) {
  stroke(s);
  p_->drawLine(x1, y1, x2, y2);
}

void PainterSink::rect(const PaintState& s, int x, int y, int w, int h, bool filled) {
  if (filled) {
    if (w <= 0 || h <= 0) return;
    fill(s);
    p_->drawRect(QRect(x, y, w, h));
  } else {
    stroke(s);
    p_->drawRect(QRect(x, y, w, h));
  }
}

void PainterSink::arc(const PaintState& s, int x, int y, int w, int h, int start, int extent,
                      bool filled) {
  if (w <= 0 || h <= 0 || extent == 0) return;
  // The ellipse as short chords: painted without antialiasing it matches the
  // curve to the pixel. A wide outline is filled as the band between two
  // such curves, which is far faster than stroking a curve.
  const double rx = w / 2.0, ry = h / 2.0, cx = x + rx, cy = y + ry;
  const double a0 = start / 64.0 * M_PI / 180.0, span = extent / 64.0 * M_PI / 180.0;
  const double length = std::abs(span) * std::max(rx, ry);
  const int n = static_cast<int>(std::clamp(length / 3.0, 4.0, 512.0));
  const auto along = [&](QPolygonF* points, double grow, bool backward) {
    const double ex = std::max(rx + grow, 0.0), ey = std::max(ry + grow, 0.0);
    for (int k = 0; k <= n; ++k) {
      const double t = a0 + span * (backward ? n - k : k) / n;
      *points << QPointF(cx + ex * std::cos(t), cy - ey * std::sin(t));
    }
  };
  QPolygonF points;
  points.reserve(2 * n + 3);
  if (filled) {
    points << QPointF(cx, cy);
    along(&points, 0, false);
    fill(s);
    p_->drawPolygon(points);
  } else if (s.lineWidth <= 1) {
    along(&points, 0, false);
    stroke(s);
    p_->drawPolyline(points);
  } else {
    const double half = s.lineWidth / 2.0;
    along(&points, half, false);
    along(&points, -half, true);
    PaintState solid = s;
    solid.hatch = 0;
    fill(solid);
    p_->drawPolygon(points, Qt::WindingFill);
  }
}

void PainterSink::poly(const PaintState& s, const WSCpoint* points, long count, bool filled) {
  QPolygon polygon;
  polygon.reserve(static_cast<int>(std::min<long>(count, std::numeric_limits<int>::max())));
  for (long i = 0; i < count; ++i)
    polygon << QPoint(toInt(points[i].x), toInt(points[i].y));
  if (filled) {
    fill(s);
  } else {
    stroke(s);
  }
  p_->drawPolygon(polygon, Qt::OddEvenFill);
}

void PainterSink::text(const PaintState& s, long x, long y, long w, long h, int font, int align,
                       const std::string& utf8, bool fillBox) {
  if (w <= 0 || h <= 0) return;
  const QRect box(toInt(x), toInt(y), toInt(w), toInt(h));
  clip(s);
  // Everything stays inside the box, and inside the region when one is set.
  p_->setClipRect(box, s.clipped ? Qt::IntersectClip : Qt::ReplaceClip);
  if (fillBox) p_->fillRect(box, colorOf(s.back));
  if (utf8.empty()) return;

  const QStringList lines =
      QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())).split(QLatin1Char('\n'));
  const int lineHeight = applicationFontHeight(font);
  const int blockHeight = lineHeight * static_cast<int>(lines.size());
  int top;
  switch (align) {
    case 3:
    case 5:
    case 7:
      top = box.top();
      break;
    case 4:
    case 6:
    case 8:
      top = box.top() + box.height() - blockHeight;
      break;
    default:
      top = box.top() + (box.height() - blockHeight) / 2;
      break;
  }
  int across;
  switch (align) {
    case 1:
    case 7:
    case 8:
      across = Qt::AlignRight;
      break;
    case 2:
    case 3:
    case 4:
      across = Qt::AlignHCenter;
      break;
    default:
      across = Qt::AlignLeft;
      break;
  }
  const QFont& qfont = applicationFont(font);
  p_->setFont(qfont);
  p_->setPen(colorOf(s.fore));
  const int inset = (lineHeight - QFontMetrics(qfont).height()) / 2;
  for (int i = 0; i < lines.size(); ++i) {
    if (lines[i].isEmpty()) continue;
    const QStaticText& shaped = shapedText(font, qfont, lines[i]);
    const int width = static_cast<int>(shaped.size().width() + 0.5);
    int left = box.left();
    if (across == Qt::AlignRight) {
      left = box.left() + box.width() - width;
    } else if (across == Qt::AlignHCenter) {
      left = box.left() + (box.width() - width) / 2;
    }
    p_->drawStaticText(QPoint(left, top + i * lineHeight + inset), shaped);
  }
}

const QStaticText& PainterSink::shapedText(int font, const QFont& qfont, const QString& line) {
  // The same names and numbers come back on every repaint: each is shaped
  // once per font. The cache is dropped whole when it grows large.
  static QHash<QPair<int, QString>, QStaticText> cache;
  // The pixel size is part of the key: a font table loaded again may
  // change it.
  const QPair<int, QString> key(font * 4096 + qfont.pixelSize(), line);
  auto it = cache.constFind(key);
  if (it != cache.constEnd()) return *it;
  if (cache.size() >= 8192) cache.clear();
  QStaticText shaped(line);
  shaped.setTextFormat(Qt::PlainText);
  shaped.setPerformanceHint(QStaticText::AggressiveCaching);
  shaped.prepare(QTransform(), qfont);
  return *cache.insert(key, shaped);
}

}  // namespace tk
