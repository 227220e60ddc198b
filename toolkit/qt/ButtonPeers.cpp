#include "toolkit/qt/ButtonPeers.h"

#include <QLinearGradient>
#include <QStyleOptionButton>
#include <QStylePainter>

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
constexpr long kGradientCount = static_cast<long>(std::size(kGradients));

const QColor kLight(0xff, 0xff, 0xff);
const QColor kDark(0xa8, 0xa8, 0xa8);
const QColor kBorder(0x7a, 0x7a, 0x7a);

}  // namespace

PushButtonPeer::PushButtonPeer(WSCvbtn* owner) : ButtonPeer<QPushButton>(owner) {
  route(&QPushButton::clicked, WSEV_ACTIVATE);
  routeEventIf(QEvent::Paint, [this](QEvent*) { return paintFace(); });
}

void PushButtonPeer::apply(const std::string& name, const WSCvariant& value) {
  if (name == "gradation") {
    long code = value.toLong();
    if (code <= 0 || code >= kGradientCount) code = 0;
    // The face is painted from the stored code: a code set again as it was
    // costs nothing.
    if (code == gradation_) return;
    gradation_ = code;
    qt()->update();
  } else {
    ButtonPeer<QPushButton>::apply(name, value);
  }
}

bool PushButtonPeer::paintFace() {
  if (gradation_ == 0) return false;  // the style's own face
  QPushButton* button = qt();
  QStylePainter painter(button);
  QBrush face(kDark);
  if (!button->isDown()) {
    const GradientLine& g = kGradients[gradation_];
    QLinearGradient gradient(g.x1, g.y1, g.x2, g.y2);
    gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
    gradient.setColorAt(0, kLight);
    gradient.setColorAt(1, kDark);
    face = QBrush(gradient);
  }
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(QPen(kBorder, 1));
  painter.setBrush(face);
  painter.drawRoundedRect(QRectF(button->rect()).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);

  QStyleOptionButton label;
  label.initFrom(button);
  label.text = button->text();
  label.icon = button->icon();
  label.iconSize = button->iconSize();
  if (button->isDown()) label.state |= QStyle::State_Sunken;
  painter.drawControl(QStyle::CE_PushButtonLabel, label);
  return true;
}

}  // namespace tk
