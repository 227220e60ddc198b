// The pictures of widgets as shown, of toolkit/WStestSeam.h.
#include <QCoreApplication>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include "toolkit/WStestSeam.h"
#include "toolkit/qt/Convert.h"
#include "toolkit/qt/WidgetPeer.h"
#include "toolkit/qt/seam/Image.h"

namespace tk::seam {
namespace {

QImage shown(WSCbase* widget) {
  QWidget* w = widget && widget->peer() ? widget->peer()->widget() : nullptr;
  if (!w) return {};
  // What the window system has sent so far (activation, focus) reaches the
  // widgets first.
  QCoreApplication::processEvents();
  return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace

ShownImage grabShown(WSCbase* widget) {
  return shownImageOf(shown(widget));
}

ShownImage shownImageOf(const QImage& picture) {
  const QImage image = picture.convertToFormat(QImage::Format_RGB32);
  ShownImage out;
  out.width = image.width();
  out.height = image.height();
  out.rgb.reserve(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
  for (int y = 0; y < out.height; ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < out.width; ++x)
      out.rgb.push_back(line[x] & 0xffffffu);
  }
  return out;
}

}  // namespace tk::seam
