#include "toolkit/qt/PainterSink.h"

#include <QImage>
#include <QPolygon>
#include <QStaticText>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <limits>
#include <unordered_map>
#include <vector>

#include "toolkit/WSCvdrawingArea.h"
#include "toolkit/qt/Convert.h"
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

// The device's extent in the painter's pixels before any transform, a part
// pixel counted whole. An image of device pixel ratio r holds r × r of its
// own pixels in each; the other devices painted here (printers) have ratio 1.
QSize extentOf(const QPaintDevice& device) {
  if (device.devType() != QInternal::Image) return {device.width(), device.height()};
  const QSizeF size = static_cast<const QImage&>(device).deviceIndependentSize();
  return {static_cast<int>(std::ceil(size.width())), static_cast<int>(std::ceil(size.height()))};
}

}  // namespace

void PainterSink::begin(int /*width*/, int /*height*/) {
  p_->save();
  p_->setRenderHint(QPainter::Antialiasing, false);
  p_->setRenderHint(QPainter::TextAntialiasing, true);
  p_->setBackgroundMode(Qt::TransparentMode);
  pen_ = {};
  brush_ = {};
  clip_ = {};
  const QPaintDevice* device = p_->device();
  ratio_ = device ? device->devicePixelRatio() : 1.0;
  extent_ = device ? extentOf(*device) : QSize();
  // A hatch keeps its size in the painter's pixels, not the device's.
  if (ratio_ != 1) p_->setRenderHint(QPainter::NonCosmeticBrushPatterns, true);
  // Boxes and images of device pixels are painted only where the painter's
  // pixels are the device's scaled by the ratio, and only where a world
  // transform can make the painter's coordinates the device's own pixels.
  devicePixels_ = false;
  if (device && ratio_ != 1 && p_->worldTransform().isIdentity() && !p_->viewTransformEnabled()) {
    const QTransform scale = p_->combinedTransform();
    if (scale.type() == QTransform::TxScale && scale.m11() == ratio_ && scale.m22() == ratio_) {
      toDevicePixels_ = QTransform::fromScale(1 / ratio_, 1 / ratio_);
      p_->setWorldTransform(toDevicePixels_);
      devicePixels_ = p_->combinedTransform().type() == QTransform::TxNone;
      p_->setWorldTransform(QTransform());
    }
  }
  // The device's own pixels in the painter's coordinates (the transform
  // holds the device pixel ratio too), a little grown: what lies wholly
  // outside them cannot reach a pixel.
  const QTransform toDevice = p_->combinedTransform();
  cull_ = device && toDevice.isInvertible();
  if (cull_) {
    const QRectF area =
        toDevice.inverted().mapRect(QRectF(0, 0, device->width(), device->height()));
    device_ = {static_cast<long long>(std::floor(area.left())) - 2,
               static_cast<long long>(std::floor(area.top())) - 2,
               static_cast<long long>(std::ceil(area.right())) + 2,
               static_cast<long long>(std::ceil(area.bottom())) + 2};
  }
}

void PainterSink::end() {
  settle();
  p_->restore();
}

void PainterSink::clearFirst(QRgb colour) {
  clearColour_ = colour;
  clearOwed_ = true;
  // The device pixel ratio is no transform of the painter's coordinates.
  if (!p_->worldTransform().isIdentity() || p_->viewTransformEnabled()) settle();
}

void PainterSink::settle() {
  if (!clearOwed_) return;
  clearOwed_ = false;
  const QPaintDevice* device = p_->device();
  if (!device) return;
  const QSize extent = extentOf(*device);
  p_->save();
  p_->resetTransform();
  p_->setClipping(false);
  p_->fillRect(QRect(0, 0, extent.width(), extent.height()), QColor::fromRgb(clearColour_));
  p_->restore();
}

bool PainterSink::reaches(const PaintState& s, const Span& ink) const {
  const auto meets = [](const Span& a, const Span& b) {
    return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
  };
  if (cull_ && !meets(ink, device_)) return false;
  // A region clips every call; an empty one lets nothing through.
  if (s.clipped) {
    const Span region{s.clipX, s.clipY, static_cast<long long>(s.clipX) + std::max(s.clipW, 0),
                      static_cast<long long>(s.clipY) + std::max(s.clipH, 0)};
    if (!meets(ink, region)) return false;
  }
  return true;
}

void PainterSink::clip(const PaintState& s) {
  if (s.clipped) {
    const QRect region(s.clipX, s.clipY, std::max(s.clipW, 0), std::max(s.clipH, 0));
    if (clip_.kind == 2 && clip_.region == region) return;
    p_->setClipRect(region);
    clip_ = {2, region, {}};
  } else {
    if (clip_.kind == 1) return;
    p_->setClipping(false);
    clip_ = {1, {}, {}};
  }
}

void PainterSink::stroke(const PaintState& s) {
  if (pen_.kind != 2 || pen_.color != s.fore || pen_.width != s.lineWidth) {
    QPen pen(colorOf(s.fore));
    pen.setWidth(std::max(s.lineWidth, 1));
    pen.setCapStyle(s.lineWidth <= 1 ? Qt::SquareCap : Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    p_->setPen(pen);
    pen_ = {2, s.fore, s.lineWidth};
  }
  if (brush_.kind != 1) {
    p_->setBrush(Qt::NoBrush);
    brush_ = {1, 0, 0};
  }
  clip(s);
}

double PainterSink::strokeShift(const PaintState& s) const {
  // On the device's own pixels a pen of odd width covers the pixel right of
  // and below its line (and a square end the pixel of its end point), one of
  // even width as much on each side. At a ratio other than 1 the pen is a
  // band centred on its line: an odd one is moved by half a pixel so that it
  // covers the pixels it covers at ratio 1.
  return ratio_ != 1 && std::max(s.lineWidth, 1) % 2 == 1 ? 0.5 : 0.0;
}

void PainterSink::fill(const PaintState& s) {
  if (pen_.kind != 1) {
    p_->setPen(Qt::NoPen);
    pen_ = {1, 0, 0};
  }
  // The "/" pattern paints only its lines; in transparent background mode the
  // pixels between them keep what was there.
  const int hatch = s.hatch == 1 ? 1 : 0;
  if (brush_.kind != 2 || brush_.color != s.fore || brush_.hatch != hatch) {
    p_->setBrush(QBrush(colorOf(s.fore), hatch == 1 ? Qt::BDiagPattern : Qt::SolidPattern));
    brush_ = {2, s.fore, hatch};
  }
  clip(s);
}

namespace {

// The ink of a figure spans its points grown by the pen and a pixel of
// rounding on each side.
long long inkMargin(const PaintState& s) {
  return std::max(s.lineWidth, 1) + 2;
}

}  // namespace

void PainterSink::line(const PaintState& s, int x1, int y1, int x2, int y2) {
  const long long m = inkMargin(s);
  if (!reaches(s, {std::min(x1, x2) - m, std::min(y1, y2) - m, std::max(x1, x2) + m + 1,
                   std::max(y1, y2) + m + 1}))
    return;
  settle();
  if (lineAsBox(s, x1, y1, x2, y2)) return;
  stroke(s);
  if (const double d = strokeShift(s)) {
    // A flat end (wide lines) stays where it is: only the sides move.
    const bool flat = s.lineWidth > 1;
    const double dx = flat && x1 != x2 && y1 == y2 ? 0 : d;
    const double dy = flat && y1 != y2 && x1 == x2 ? 0 : d;
    p_->drawLine(QLineF(x1 + dx, y1 + dy, x2 + dx, y2 + dy));
  } else {
    p_->drawLine(x1, y1, x2, y2);
  }
}

void PainterSink::rect(const PaintState& s, int x, int y, int w, int h, bool filled) {
  if (filled && (w <= 0 || h <= 0)) return;
  const long long m = inkMargin(s);
  const long long xe = static_cast<long long>(x) + w, ye = static_cast<long long>(y) + h;
  if (!reaches(s, {std::min<long long>(x, xe) - m, std::min<long long>(y, ye) - m,
                   std::max<long long>(x, xe) + m + 1, std::max<long long>(y, ye) + m + 1}))
    return;
  if (clearOwed_) {
    // A solid fill over the whole device, unclipped or within a region that
    // holds the whole device, leaves nothing of the clear.
    const auto whole = [this](long long x0, long long y0, long long x1, long long y1) {
      return !extent_.isEmpty() && x0 <= 0 && y0 <= 0 && x1 >= extent_.width() &&
             y1 >= extent_.height();
    };
    const bool covers =
        filled && s.hatch == 0 && whole(x, y, xe, ye) &&
        (!s.clipped || whole(s.clipX, s.clipY, static_cast<long long>(s.clipX) + s.clipW,
                             static_cast<long long>(s.clipY) + s.clipH));
    if (covers) {
      clearOwed_ = false;
    } else {
      settle();
    }
  }
  if (filled) {
    fill(s);
    p_->drawRect(QRect(x, y, w, h));
  } else {
    if (frameAsBoxes(s, x, y, w, h)) return;
    stroke(s);
    const double d = strokeShift(s);
    if (d != 0) {
      p_->drawRect(QRectF(x + d, y + d, w, h));
    } else {
      p_->drawRect(QRect(x, y, w, h));
    }
  }
}

bool PainterSink::onDevicePixelEdge(double v) const {
  const double device = v * ratio_;
  return device == std::floor(device);
}

bool PainterSink::lineAsBox(const PaintState& s, int x1, int y1, int x2, int y2) {
  const bool across = y1 == y2, down = x1 == x2;
  if (!devicePixels_ || across == down) return false;  // a slope, or a single point
  // The band of the pen (see line()): across its line it spans the pen's
  // width, moved by the shift; along it a thin line's square ends reach half
  // the width beyond its end points, moved by the shift too, while a wide
  // line's flat ends stay at them.
  const double half = std::max(s.lineWidth, 1) / 2.0, d = strokeShift(s);
  const bool thin = s.lineWidth <= 1;
  const double from = thin ? d - half : 0, to = thin ? d + half : 0;
  const double a0 = std::min(across ? x1 : y1, across ? x2 : y2) + from;
  const double a1 = std::max(across ? x1 : y1, across ? x2 : y2) + to;
  const double c0 = (across ? y1 : x1) + d - half, c1 = (across ? y1 : x1) + d + half;
  if (!onDevicePixelEdge(a0) || !onDevicePixelEdge(a1) || !onDevicePixelEdge(c0) ||
      !onDevicePixelEdge(c1))
    return false;
  clip(s);
  const QRectF band = across ? QRectF(a0, c0, a1 - a0, c1 - c0) : QRectF(c0, a0, c1 - c0, a1 - a0);
  p_->fillRect(band, colorOf(s.fore));
  return true;
}

bool PainterSink::frameAsBoxes(const PaintState& s, int x, int y, int w, int h) {
  // The band of the pen around the frame's path (see rect()), its corners
  // mitred square: the box grown by half the width less the box shrunk by
  // it, when the inner box keeps some of its inside.
  const int width = std::max(s.lineWidth, 1);
  if (!devicePixels_ || w <= width || h <= width) return false;
  const double half = width / 2.0, d = strokeShift(s);
  const double outer[4] = {x + d - half, y + d - half, x + d + w + half, y + d + h + half};
  const double inner[4] = {x + d + half, y + d + half, x + d + w - half, y + d + h - half};
  for (int i = 0; i < 4; ++i) {
    if (!onDevicePixelEdge(outer[i]) || !onDevicePixelEdge(inner[i])) return false;
  }
  clip(s);
  const QColor colour = colorOf(s.fore);
  const auto box = [&](double x0, double y0, double x1, double y1) {
    p_->fillRect(QRectF(x0, y0, x1 - x0, y1 - y0), colour);
  };
  box(outer[0], outer[1], outer[2], inner[1]);  // the top side, corners included
  box(outer[0], inner[3], outer[2], outer[3]);  // the bottom side, corners included
  box(outer[0], inner[1], inner[0], inner[3]);  // the left side
  box(inner[2], inner[1], outer[2], inner[3]);  // the right side
  return true;
}

namespace {

// An arc's points as offsets from its ellipse's centre (x to the right, y
// upward), by box size, angles and kind; a wide outline runs along its
// outer edge and back along its inner one.
struct ArcKey {
  int w, h, start, extent, lineWidth, kind;  // kind 0 filled, 1 thin outline, 2 wide outline
  bool operator==(const ArcKey&) const = default;
};
struct ArcKeyHash {
  size_t operator()(const ArcKey& k) const {
    size_t v = 0;
    for (int part : {k.w, k.h, k.start, k.extent, k.lineWidth, k.kind})
      v = v * 1000003u + static_cast<size_t>(static_cast<unsigned>(part));
    return v;
  }
};

// The same box outlines come back on every repaint: each arc's trigonometry
// is done once and kept. The cache is dropped whole when it grows large.
const std::vector<QPointF>& arcOffsets(const ArcKey& key) {
  static std::unordered_map<ArcKey, std::vector<QPointF>, ArcKeyHash> cache;
  auto it = cache.find(key);
  if (it != cache.end()) return it->second;
  if (cache.size() >= 4096) cache.clear();
  // The ellipse as short chords: painted without antialiasing it matches the
  // curve to the pixel.
  const double rx = key.w / 2.0, ry = key.h / 2.0;
  const double a0 = key.start / 64.0 * M_PI / 180.0, span = key.extent / 64.0 * M_PI / 180.0;
  const double length = std::abs(span) * std::max(rx, ry);
  const int n = static_cast<int>(std::clamp(length / 3.0, 4.0, 512.0));
  std::vector<QPointF> offsets;
  offsets.reserve(2 * static_cast<size_t>(n) + 2);
  const auto along = [&](double grow, bool backward) {
    const double ex = std::max(rx + grow, 0.0), ey = std::max(ry + grow, 0.0);
    for (int k = 0; k <= n; ++k) {
      const double t = a0 + span * (backward ? n - k : k) / n;
      offsets.emplace_back(ex * std::cos(t), ey * std::sin(t));
    }
  };
  if (key.kind == 2) {
    const double half = key.lineWidth / 2.0;
    along(half, false);
    along(-half, true);
  } else {
    along(0, false);
  }
  return cache.emplace(key, std::move(offsets)).first->second;
}

}  // namespace

void PainterSink::arc(const PaintState& s, int x, int y, int w, int h, int start, int extent,
                      bool filled) {
  if (w <= 0 || h <= 0 || extent == 0) return;
  const long long m = inkMargin(s);
  if (!reaches(s, {x - m, y - m, static_cast<long long>(x) + w + m + 1,
                   static_cast<long long>(y) + h + m + 1}))
    return;
  // A wide outline is filled as the band between two curves, which is far
  // faster than stroking a curve.
  const int kind = filled ? 0 : s.lineWidth <= 1 ? 1 : 2;
  // A named key: the cached offsets outlive it, and no reference is bound to
  // what a call on a temporary returns.
  const ArcKey key{w, h, start, extent, kind == 2 ? s.lineWidth : 0, kind};
  const std::vector<QPointF>& offsets = arcOffsets(key);
  settle();
  const double cx = x + w / 2.0, cy = y + h / 2.0;
  points_.clear();
  points_.reserve(static_cast<qsizetype>(offsets.size()) + 1);
  if (filled) points_ << QPointF(cx, cy);
  for (const QPointF& o : offsets)
    points_ << QPointF(cx + o.x(), cy - o.y());
  if (kind == 0) {
    fill(s);
    p_->drawPolygon(points_);
  } else if (kind == 1) {
    stroke(s);
    if (const double d = strokeShift(s)) points_.translate(d, d);
    if (devicePixels_ && arcFromImage(s, x, y, w, h, start, extent)) return;
    p_->drawPolyline(points_);
  } else {
    PaintState solid = s;
    solid.hatch = 0;
    fill(solid);
    p_->drawPolygon(points_, Qt::WindingFill);
  }
}

namespace {

// The kept images of thin outlines in device pixels, by what makes their
// pixels: shape, pen, colour, ratio and the place of the box's corner within
// a device pixel. Each image is transparent but for the outline's pixels in
// its colour. The images are dropped whole when they grow large.
struct ArcImageKey {
  ArcKey arc;
  unsigned long colour;
  double ratio, phaseX, phaseY;
  bool operator==(const ArcImageKey&) const = default;
};
struct ArcImageKeyHash {
  size_t operator()(const ArcImageKey& k) const {
    size_t v = ArcKeyHash()(k.arc);
    for (double part : {k.ratio, k.phaseX, k.phaseY})
      v = v * 1000003u + static_cast<size_t>(std::bit_cast<unsigned long long>(part));
    return v * 1000003u + k.colour;
  }
};
struct ArcImage {
  QImage image;
  int left = 0, top = 0;  // its corner from the device pixel of the box's corner
};
std::unordered_map<ArcImageKey, ArcImage, ArcImageKeyHash>& arcImages() {
  static std::unordered_map<ArcImageKey, ArcImage, ArcImageKeyHash> kept;
  return kept;
}
constexpr qsizetype kArcImageBytes = qsizetype{1} << 20;   // the largest image kept
constexpr qsizetype kArcImagesBytes = qsizetype{8} << 20;  // all images kept
qsizetype g_arcImagesBytes = 0;

}  // namespace

bool PainterSink::arcFromImage(const PaintState& s, int x, int y, int w, int h, int start,
                               int extent) {
  // The box's corner on the device: a device pixel and a place within it.
  const double ax = ratio_ * x, ay = ratio_ * y;
  const double fx = std::floor(ax), fy = std::floor(ay);
  const ArcImageKey key{{w, h, start, extent, 0, 1}, s.fore, ratio_, ax - fx, ay - fy};
  auto& kept = arcImages();
  if (auto it = kept.find(key); it != kept.end()) {
    const ArcImage& arc = it->second;
    p_->setWorldTransform(toDevicePixels_);
    p_->drawImage(QPointF(fx + arc.left, fy + arc.top), arc.image);
    p_->setWorldTransform(QTransform());
    return true;
  }
  // The image spans the box with the ink around it, whole device pixels.
  const int margin = static_cast<int>(std::ceil(ratio_ * static_cast<double>(inkMargin(s))));
  const int width = static_cast<int>(std::ceil(ratio_ * w)) + 2 * margin + 2;
  const int height = static_cast<int>(std::ceil(ratio_ * h)) + 2 * margin + 2;
  if (static_cast<qsizetype>(width) * height * 4 > kArcImageBytes) return false;
  ArcImage arc{QImage(width, height, QImage::Format_ARGB32_Premultiplied), -margin, -margin};
  arc.image.fill(Qt::transparent);
  {
    // The same polyline with the same pen, on the device's pixels moved so
    // that the image's corner is the device's origin: the moves are whole
    // device pixels, so each pixel is what the stroke paints there.
    QPainter painter(&arc.image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setTransform(QTransform(ratio_, 0, 0, ratio_, -(fx + arc.left), -(fy + arc.top)));
    painter.setPen(p_->pen());
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(points_);
  }
  if (g_arcImagesBytes + arc.image.sizeInBytes() > kArcImagesBytes) {
    kept.clear();
    g_arcImagesBytes = 0;
  }
  g_arcImagesBytes += arc.image.sizeInBytes();
  kept.emplace(key, std::move(arc));
  return false;
}

void PainterSink::poly(const PaintState& s, const WSCpoint* points, long count, bool filled) {
  QPolygon polygon;
  polygon.reserve(static_cast<int>(std::min<long>(count, std::numeric_limits<int>::max())));
  long long x0 = std::numeric_limits<long long>::max(), y0 = x0;
  long long x1 = std::numeric_limits<long long>::min(), y1 = x1;
  for (long i = 0; i < count; ++i) {
    const QPoint p(toInt(points[i].x), toInt(points[i].y));
    polygon << p;
    x0 = std::min<long long>(x0, p.x());
    x1 = std::max<long long>(x1, p.x());
    y0 = std::min<long long>(y0, p.y());
    y1 = std::max<long long>(y1, p.y());
  }
  const long long m = inkMargin(s);
  if (count > 0 && !reaches(s, {x0 - m, y0 - m, x1 + m + 1, y1 + m + 1})) return;
  settle();
  if (filled) {
    fill(s);
  } else {
    stroke(s);
    if (const double d = strokeShift(s)) {
      p_->drawPolygon(QPolygonF(polygon).translated(d, d), Qt::OddEvenFill);
      return;
    }
  }
  p_->drawPolygon(polygon, Qt::OddEvenFill);
}

void PainterSink::text(const PaintState& s, long x, long y, long w, long h, int font, int align,
                       const std::string& utf8, bool fillBox) {
  if (w <= 0 || h <= 0) return;
  const QRect box(toInt(x), toInt(y), toInt(w), toInt(h));
  // Everything stays inside the box, and inside the region when one is set.
  if (!reaches(s, {box.x(), box.y(), static_cast<long long>(box.x()) + box.width(),
                   static_cast<long long>(box.y()) + box.height()}))
    return;
  settle();
  const QRect region =
      s.clipped ? QRect(s.clipX, s.clipY, std::max(s.clipW, 0), std::max(s.clipH, 0)) : QRect();
  if (clip_.kind != 3 || clip_.region != region || clip_.box != box) {
    clip(s);
    p_->setClipRect(box, s.clipped ? Qt::IntersectClip : Qt::ReplaceClip);
    clip_ = {3, region, box};
  }
  if (fillBox) p_->fillRect(box, colorOf(s.back));
  if (utf8.empty()) return;

  const QFont& qfont = applicationFont(font);
  const std::vector<QStaticText>& lines = shapedLines(font, qfont, utf8);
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
  p_->setFont(qfont);
  if (pen_.kind != 3 || pen_.color != s.fore) {
    p_->setPen(colorOf(s.fore));
    pen_ = {3, s.fore, 0};
  }
  const int inset = (lineHeight - applicationFontMetricsHeight(font)) / 2;
  for (size_t i = 0; i < lines.size(); ++i) {
    const QStaticText& shaped = lines[i];
    if (shaped.text().isEmpty()) continue;
    const int width = static_cast<int>(shaped.size().width() + 0.5);
    int left = box.left();
    if (across == Qt::AlignRight) {
      left = box.left() + box.width() - width;
    } else if (across == Qt::AlignHCenter) {
      left = box.left() + (box.width() - width) / 2;
    }
    p_->drawStaticText(QPoint(left, top + static_cast<int>(i) * lineHeight + inset), shaped);
  }
}

const std::vector<QStaticText>& PainterSink::shapedLines(int font, const QFont& qfont,
                                                         const std::string& utf8) {
  // The same names and numbers come back on every repaint: each text is
  // split and its lines shaped once per font. The cache is dropped whole
  // when it grows large.
  static std::unordered_map<int, std::unordered_map<std::string, std::vector<QStaticText>>> cache;
  static size_t kept = 0;
  // The pixel size is part of the key: a font table loaded again may
  // change it.
  auto& ofFont = cache[font * 4096 + qfont.pixelSize()];
  auto it = ofFont.find(utf8);
  if (it != ofFont.end()) return it->second;
  if (kept >= 8192) {
    cache.clear();
    kept = 0;
    return shapedLines(font, qfont, utf8);
  }
  const QStringList split = toQString(utf8).split(QLatin1Char('\n'));
  std::vector<QStaticText> lines;
  lines.reserve(static_cast<size_t>(split.size()));
  for (const QString& line : split) {
    QStaticText shaped(line);  // an empty line stays empty: nothing is drawn
    if (!line.isEmpty()) {
      shaped.setTextFormat(Qt::PlainText);
      shaped.setPerformanceHint(QStaticText::AggressiveCaching);
      shaped.prepare(QTransform(), qfont);
    }
    lines.push_back(shaped);
  }
  ++kept;
  return ofFont.emplace(utf8, std::move(lines)).first->second;
}

}  // namespace tk
