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

  // Runs an expose run onto a white image of the area's size and shows it.
  void compose();
  unsigned long pixelAt(long x, long y) const;
  bool savePicture(const char* pngPath) const;

 private:
  void composeImage();
  void paint();

  WSCvdrawingArea* area_;
  QImage picture_;  // the picture of the last run, shown
  QImage spare_;    // the picture before it, painted over by the next run
  bool composing_ = false;
};

}  // namespace tk
