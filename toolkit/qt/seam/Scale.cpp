// The drawing area at a device pixel ratio, of toolkit/WStestSeam.h.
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

}  // namespace tk::seam
