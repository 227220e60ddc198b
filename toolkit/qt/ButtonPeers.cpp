#include "toolkit/qt/ButtonPeers.h"

#include "toolkit/WSCvradio.h"

#include <QLinearGradient>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QTextLayout>
#include <algorithm>
#include <vector>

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
const QColor kShade(0x6a, 0x6a, 0x6a);  // lower edge of an embossed face
const QColor kTwin(0x30, 0x30, 0x30);   // inner frame line of twin-blink mode

// Pixels of a push button's face taken by its frame, around the label box.
constexpr int kFaceFrame = 2;
// Blank between a toggle's indicator and its label.
constexpr int kIndicatorGap = 3;

QColor textColour(const QWidget* w, QPalette::ColorRole role) {
  return w->palette().color(w->isEnabled() ? QPalette::Normal : QPalette::Disabled, role);
}

// The focus frame of the faces painted here: the widget's edge in the
// highlight colour, two pixels wide.
void drawFocusFrame(QPainter& painter, const QWidget* w) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(w->palette().color(QPalette::Highlight), 2));
  painter.drawRect(QRectF(w->rect()).adjusted(1, 1, -1, -1));
  painter.restore();
}

}  // namespace

void drawButtonLabel(QPainter& painter, const QRect& box, const QString& text, Qt::Alignment align,
                     bool wrap) {
  if (text.isEmpty()) return;
  QTextLayout layout(text, painter.font(), painter.device());
  QTextOption option;
  option.setWrapMode(wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
  layout.setTextOption(option);
  std::vector<QTextLine> lines;
  qreal height = 0;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(std::max(1, box.width()));
    lines.push_back(line);
    height += line.height();
  }
  qreal y = box.top();
  if (align & Qt::AlignVCenter) y += (box.height() - height) / 2;
  if (align & Qt::AlignBottom) y += box.height() - height;
  for (QTextLine& line : lines) {
    qreal x = box.left();
    const qreal spare = box.width() - line.naturalTextWidth();
    if (align & Qt::AlignHCenter) x += spare / 2;
    if (align & Qt::AlignRight) x += spare;
    line.setPosition(QPointF(x, y));
    y += line.height();
  }
  layout.endLayout();
  layout.draw(&painter, QPointF(0, 0));
}

bool LabelSettings::take(const std::string& name, const WSCvariant& value) {
  const int v = static_cast<int>(std::max(0L, value.toLong()));
  if (name == "marginTop") {
    margins.setTop(v);
  } else if (name == "marginBottom") {
    margins.setBottom(v);
  } else if (name == "marginLeft") {
    margins.setLeft(v);
  } else if (name == "marginRight") {
    margins.setRight(v);
  } else if (name == "autoLineFeeding") {
    wrap = v != 0;
  } else {
    return false;
  }
  return true;
}

PushButtonPeer::PushButtonPeer(WSCvbtn* owner) : ButtonPeer<QPushButton>(owner) {
  route(&QPushButton::clicked, WSEV_ACTIVATE);
  routeEventIf(QEvent::Paint, [this](QEvent*) {
    paint();
    return true;
  });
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
  } else if (name == "emboss" || name == "twinBlink") {
    (name == "emboss" ? emboss_ : twin_) = value.toLong() != 0;
    qt()->update();
  } else {
    ButtonPeer<QPushButton>::apply(name, value);
  }
}

void PushButtonPeer::paint() {
  QPushButton* button = qt();
  QStylePainter painter(button);
  const bool down = button->isDown();
  const QRectF edge = QRectF(button->rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  const bool styleFace = gradation_ == 0 && emboss_;
  if (styleFace) {
    // The style's own button, its focus look included.
    QStyleOptionButton face;
    face.initFrom(button);
    face.state |= down ? QStyle::State_Sunken : QStyle::State_Raised;
    painter.drawControl(QStyle::CE_PushButtonBevel, face);
  } else {
    QBrush fill(down ? kDark : button->palette().color(QPalette::Button));
    if (gradation_ != 0 && !down) {
      const GradientLine& g = kGradients[gradation_];
      QLinearGradient gradient(g.x1, g.y1, g.x2, g.y2);
      gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
      gradient.setColorAt(0, kLight);
      gradient.setColorAt(1, kDark);
      fill = QBrush(gradient);
    }
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(kBorder, 1));
    painter.setBrush(fill);
    painter.drawRoundedRect(edge, 2, 2);
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (emboss_) {
      // Light upper and left edges, shaded lower and right ones; swapped
      // while pressed.
      const QRect r = button->rect().adjusted(1, 1, -2, -2);
      painter.setPen(down ? kShade : kLight);
      painter.drawLine(r.topLeft(), r.topRight());
      painter.drawLine(r.topLeft(), r.bottomLeft());
      painter.setPen(down ? kLight : kShade);
      painter.drawLine(r.bottomLeft(), r.bottomRight());
      painter.drawLine(r.topRight(), r.bottomRight());
    }
  }
  if (twin_) {
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(kTwin, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(button->rect().adjusted(2, 2, -3, -3));
  }
  if (!styleFace && button->hasFocus()) drawFocusFrame(painter, button);

  QRect box = button->rect().marginsRemoved(
      QMargins(kFaceFrame, kFaceFrame, kFaceFrame, kFaceFrame) + label().margins);
  if (down) box.translate(1, 1);
  painter.setPen(textColour(button, QPalette::ButtonText));
  drawButtonLabel(painter, box, button->text(), Qt::AlignCenter, label().wrap);
}

void ToggleFace::paint(QAbstractButton* button, QStyle::PrimitiveElement indicator,
                       const LabelSettings& label) const {
  QStylePainter painter(button);
  const QRect box = button->rect().marginsRemoved(label.margins);
  QStyleOptionButton mark;
  mark.initFrom(button);
  mark.state |= button->isChecked() ? QStyle::State_On : QStyle::State_Off;
  if (button->isDown()) mark.state |= QStyle::State_Sunken;
  mark.rect = QRect(box.left(), box.top() + (box.height() - indicatorSize_) / 2, indicatorSize_,
                    indicatorSize_);
  painter.drawPrimitive(indicator, mark);

  const QRect text = box.adjusted(indicatorSize_ + kIndicatorGap, 0, 0, 0);
  painter.setPen(textColour(button, QPalette::WindowText));
  drawButtonLabel(painter, text, button->text(), Qt::AlignLeft | Qt::AlignVCenter, label.wrap);
  if (button->hasFocus()) {
    // The style's focus look, around the label.
    QStyleOptionFocusRect focus;
    focus.initFrom(button);
    focus.rect = text.adjusted(-1, 0, 0, 0);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
  }
}

bool ToggleFace::take(const std::string& name, const WSCvariant& value) {
  if (name != "indicatorSize") return false;
  indicatorSize_ = static_cast<int>(std::clamp(value.toLong(), 0L, 255L));
  return true;
}

void clickButton(const WSCbase* owner) {
  if (owner->peer()) static_cast<QAbstractButton*>(owner->peer()->widget())->click();
}

}  // namespace tk

// The Qt parts of the button models.

std::unique_ptr<tk::Peer> WSCvbtn::makePeer() {
  return std::make_unique<tk::PushButtonPeer>(this);
}

void WSCvbtn::simulateClick() {
  tk::clickButton(this);
}

std::unique_ptr<tk::Peer> WSCvtoggle::makePeer() {
  return std::make_unique<tk::TogglePeer<QCheckBox>>(this);
}

void WSCvtoggle::simulateClick() {
  tk::clickButton(this);
}

std::unique_ptr<tk::Peer> WSCvradio::makePeer() {
  return std::make_unique<tk::TogglePeer<QRadioButton>>(this);
}
