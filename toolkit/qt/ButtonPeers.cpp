#include "toolkit/qt/ButtonPeers.h"

#include <QString>

namespace tk {

namespace {

// Start and end of the gradient line of each gradation code, in the face's
// unit square; code 0 and unknown codes have none.
struct GradientLine {
  double x1, y1, x2, y2;
};
constexpr GradientLine kGradients[] = {
    {0, 0, 0, 0},  // 0 none
    {0, 0, 1, 1},  // 1 top-left to bottom-right
    {1, 0, 0, 1},  // 2 top-right to bottom-left
    {0, 1, 1, 0},  // 3 bottom-left to top-right
    {1, 1, 0, 0},  // 4 bottom-right to top-left
    {0, 0, 0, 1},  // 5 top to bottom
    {0, 1, 0, 0},  // 6 bottom to top
    {0, 0, 1, 0},  // 7 left to right
    {1, 0, 0, 0},  // 8 right to left
};

QString faceStyle(long code) {
  if (code <= 0 || code >= static_cast<long>(std::size(kGradients))) return {};
  const GradientLine& g = kGradients[code];
  return QStringLiteral(
             "QPushButton { border: 1px solid #7a7a7a; border-radius: 2px;"
             " background: qlineargradient(x1:%1, y1:%2, x2:%3, y2:%4,"
             " stop:0 #ffffff, stop:1 #a8a8a8); }"
             " QPushButton:pressed { background: #a8a8a8; }")
      .arg(g.x1)
      .arg(g.y1)
      .arg(g.x2)
      .arg(g.y2);
}

}  // namespace

PushButtonPeer::PushButtonPeer(WSCvbtn* owner) : ButtonPeer<QPushButton>(owner) {
  route(&QPushButton::clicked, WSEV_ACTIVATE);
}

void PushButtonPeer::apply(const std::string& name, const WSCvariant& value) {
  if (name == "gradation") {
    qt()->setStyleSheet(faceStyle(value.toLong()));
  } else {
    ButtonPeer<QPushButton>::apply(name, value);
  }
}

}  // namespace tk
