// The drawing area at a device pixel ratio, of toolkit/WStestSeam.h.
#include <QApplication>
#include <QEvent>
#include <QWidget>

#include "toolkit/WSCvdrawingArea.h"
#include "toolkit/WStestSeam.h"
#include "toolkit/qt/DrawingAreaPeer.h"
#include "toolkit/qt/seam/Image.h"

namespace tk::seam {

ShownImage composeAtRatio(WSCvdrawingArea* area, double ratio) {
  auto* peer = area ? static_cast<DrawingAreaPeer*>(area->peer()) : nullptr;
  if (!peer || !(ratio > 0)) return {};
  return shownImageOf(peer->composeAt(ratio));
}

void composeOnlyAtRatio(WSCvdrawingArea* area, double ratio) {
  auto* peer = area ? static_cast<DrawingAreaPeer*>(area->peer()) : nullptr;
  if (peer && ratio > 0) peer->composeAt(ratio);
}

void showRepaints() {
  // What the window system has sent so far (a window's first expose)
  // reaches the windows first. Then what it does when a window's update
  // request comes due: the widgets marked for a repaint painted, the window
  // flushed to the screen; asked now, it does not wait for the request's
  // timer.
  QCoreApplication::processEvents();
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (!window->isVisible()) continue;
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(window, &request);
  }
}

}  // namespace tk::seam
