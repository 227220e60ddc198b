#include "toolkit/qt/DrawingAreaPeer.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "toolkit/qt/Convert.h"
#include "toolkit/qt/PainterSink.h"

namespace tk {

DrawingAreaPeer::DrawingAreaPeer(WSCvdrawingArea* area) : PeerOf<QWidget>(area), area_(area) {
  qt()->setAttribute(Qt::WA_OpaquePaintEvent);
  routeEvent(QEvent::Paint, [this](QEvent*) { paint(); });
  // Moved to a screen of another device pixel ratio, the area shows its
  // picture again, which is then composed at the new ratio (see paint()).
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
  constexpr QEvent::Type kRatioChange = QEvent::DevicePixelRatioChange;
#else
  constexpr QEvent::Type kRatioChange = QEvent::ScreenChangeInternal;
#endif
  routeEventIf(kRatioChange, [this](QEvent*) {
    qt()->update();
    return false;
  });
}

QSize DrawingAreaPeer::deviceSize(qreal ratio) const {
  // Every pixel of the area is covered whole, also at a ratio such as 1.5.
  const auto side = [ratio](long pixels) {
    return static_cast<int>(std::ceil(static_cast<double>(std::max(pixels, 1L)) * ratio));
  };
  return {side(area_->getProperty("width").toLong()), side(area_->getProperty("height").toLong())};
}

const QImage& DrawingAreaPeer::composeAt(qreal ratio) {
  const QSize size = deviceSize(ratio);
  // One image of device size is kept: each run paints over the picture of
  // the run before, which starts it on white. A run started while one paints
  // (from the event loop of a dialog) gets an image of its own, kept until
  // the outer run ends; the outer run's picture is the one kept.
  const bool outer = !composing_;
  QImage& image = outer ? picture_ : nested_;
  if (image.size() != size || !image.isDetached()) image = QImage(size, QImage::Format_RGB32);
  // The area's coordinates stay those of its pixels: the painter maps them
  // onto the device pixels.
  image.setDevicePixelRatio(ratio);
  composing_ = true;
  {
    QPainter painter(&image);
    PainterSink sink(&painter);
    sink.clearFirst(0xffffffffu);  // each run starts on white
    area_->exposeInto(&sink);
  }
  if (!outer) return nested_;
  composing_ = false;
  nested_ = QImage();
  return picture_;
}

void DrawingAreaPeer::compose() {
  composeAt(qt()->devicePixelRatio());
  qt()->update();
}

void DrawingAreaPeer::paint() {
  // The window system asks for the picture: the first time (or after the
  // area changed size or moved to a screen of another device pixel ratio)
  // that is an expose run; otherwise the composed image is shown again as it
  // is, one of its pixels on each pixel of the screen. While a run paints
  // the picture (the window system asks from the event loop of a dialog the
  // run opened), the screen keeps what it shows: the run shows its picture
  // when it ends.
  if (composing_) return;
  const qreal ratio = qt()->devicePixelRatio();
  if (picture_.isNull() || picture_.devicePixelRatio() != ratio ||
      picture_.size() != deviceSize(ratio))
    composeAt(ratio);
  QPainter painter(qt());
  painter.drawImage(0, 0, picture_);
}

unsigned long DrawingAreaPeer::pixelAt(long x, long y) const {
  if (picture_.isNull() || x < 0 || y < 0) return 0;
  // The device pixel under the middle of the area's pixel.
  const double ratio = picture_.devicePixelRatio();
  const auto device = [ratio](long v) {
    return ratio == 1 ? v : static_cast<long>(std::floor((static_cast<double>(v) + 0.5) * ratio));
  };
  const long dx = device(x), dy = device(y);
  if (dx >= picture_.width() || dy >= picture_.height()) return 0;
  return picture_.pixel(static_cast<int>(dx), static_cast<int>(dy)) & 0xffffffu;
}

bool DrawingAreaPeer::savePicture(const char* pngPath) const {
  return !picture_.isNull() && picture_.save(toQString(pngPath), "PNG");
}

}  // namespace tk

// The Qt parts of the drawing area's model.

std::unique_ptr<tk::Peer> WSCvdrawingArea::makePeer() {
  return std::make_unique<tk::DrawingAreaPeer>(this);
}

void WSCvdrawingArea::redraw() {
  // A redraw asked for by an expose procedure would start the same run
  // again, without end: the run under way already paints the picture.
  if (inExpose()) return;
  if (auto* p = static_cast<tk::DrawingAreaPeer*>(peer())) {
    p->compose();
  } else {
    exposeInto(nullptr);
  }
}

unsigned long WSCvdrawingArea::pixelAt(long x, long y) const {
  const auto* p = static_cast<const tk::DrawingAreaPeer*>(peer());
  return p ? p->pixelAt(x, y) : 0;
}

bool WSCvdrawingArea::savePicture(const char* pngPath) const {
  const auto* p = static_cast<const tk::DrawingAreaPeer*>(peer());
  return p && pngPath && p->savePicture(pngPath);
}
