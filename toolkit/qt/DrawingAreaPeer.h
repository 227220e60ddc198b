// The Qt side of the drawing area: a widget that shows the picture composed
// by the area's expose runs on an off-screen image.
#pragma once

#include <QImage>
#include <QWidget>

#include "toolkit/WSCvdrawingArea.h"
#include "toolkit/qt/Routed.h"

namespace tk {

class DrawingAreaPeer : public PeerOf<QWidget> {
 public:
  explicit DrawingAreaPeer(WSCvdrawingArea* area);

  // Runs an expose run onto a white image of the area's size, at the device
  // pixel ratio of the area's screen, and shows it.
  void compose();
  // The expose run onto a white image of ratio × ratio device pixels per
  // pixel of the area, kept as the picture (not shown until the window
  // system asks for it; then a picture of another ratio than the screen's is
  // composed again). The picture is the only image of device size the area
  // keeps.
  const QImage& composeAt(qreal ratio);
  // The device pixel under the middle of the area's pixel (x, y).
  unsigned long pixelAt(long x, long y) const;
  // The picture in its device pixels.
  bool savePicture(const char* pngPath) const;

 private:
  QSize deviceSize(qreal ratio) const;
  void paint();

  WSCvdrawingArea* area_;
  QImage picture_;  // the picture of the last run, shown; painted over by the next run
  QImage nested_;   // the picture of a run started while one paints
  bool composing_ = false;
};

}  // namespace tk
