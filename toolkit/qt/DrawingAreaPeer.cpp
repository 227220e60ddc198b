#include "toolkit/qt/DrawingAreaPeer.h"

#include <QPainter>
#include <algorithm>

#include "toolkit/qt/Convert.h"
#include "toolkit/qt/PainterSink.h"

namespace tk {

DrawingAreaPeer::DrawingAreaPeer(WSCvdrawingArea* area) : PeerOf<QWidget>(area), area_(area) {
  qt()->setAttribute(Qt::WA_OpaquePaintEvent);
  routeEvent(QEvent::Paint, [this](QEvent*) { paint(); });
}

void DrawingAreaPeer::composeImage() {
  const int w = static_cast<int>(std::max(area_->getProperty("width").toLong(), 1L));
  const int h = static_cast<int>(std::max(area_->getProperty("height").toLong(), 1L));
  // The run paints on the spare image, so the picture of the last run stays
  // whole until this one is done; the two images are reused from run to run.
  // A run started while one paints (from the event loop of a dialog) gets an
  // image of its own.
  QImage own;
  QImage& image = composing_ ? own : spare_;
  if (image.width() != w || image.height() != h || !image.isDetached())
    image = QImage(w, h, QImage::Format_RGB32);
  {
    const bool outer = composing_;
    composing_ = true;
    QPainter painter(&image);
    PainterSink sink(&painter);
    sink.clearFirst(0xffffffffu);  // each run starts on white
    area_->exposeInto(&sink);
    composing_ = outer;
  }
  std::swap(picture_, image);
}

void DrawingAreaPeer::compose() {
  composeImage();
  qt()->update();
}

void DrawingAreaPeer::paint() {
  // The window system asks for the picture: the first time (or after the
  // area changed size) that is an expose run; otherwise the composed image
  // is shown again as it is.
  const QSize want(static_cast<int>(area_->getProperty("width").toLong()),
                   static_cast<int>(area_->getProperty("height").toLong()));
  if (picture_.isNull() || picture_.size() != want) composeImage();
  QPainter painter(qt());
  painter.drawImage(0, 0, picture_);
}

unsigned long DrawingAreaPeer::pixelAt(long x, long y) const {
  if (picture_.isNull() || x < 0 || y < 0 || x >= picture_.width() || y >= picture_.height())
    return 0;
  return picture_.pixel(static_cast<int>(x), static_cast<int>(y)) & 0xffffffu;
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
