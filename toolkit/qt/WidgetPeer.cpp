#include "toolkit/qt/WidgetPeer.h"

#include "toolkit/qt/Fonts.h"

namespace tk {

WidgetPeer::WidgetPeer(WSCbase* owner, QWidget* widget) : owner_(owner), widget_(widget) {}

WidgetPeer::~WidgetPeer() {
  delete widget_.data();  // null when Qt already deleted it with its parent
}

QWidget* WidgetPeer::hostOf(const WSCbase* parent) {
  if (!parent || !parent->peer()) return nullptr;
  return parent->peer()->childHost();
}

const char* const* WidgetPeer::followed() const {
  static const char* const names[] = {"x", "y", "width", "height", "font", "det", "vis", nullptr};
  return names;
}

void WidgetPeer::applyAll() {
  // A widget inside a window that names no font takes the toolkit's, never
  // the desktop's: the fixed layout holds at any desktop font. A window
  // keeps Qt's: the file dialog is Qt's own, laid out for the desktop's font.
  if (!widget_->isWindow() && !owner_->getProperty("font").isSet()) widget_->setFont(defaultFont());
  for (const char* const* n = followed(); *n; ++n) {
    const WSCvariant v = owner_->getProperty(*n);
    if (v.isSet()) apply(*n, v);
  }
}

void WidgetPeer::applyGeometry() {
  const long x = owner_->getProperty("x").toLong();
  const long y = owner_->getProperty("y").toLong();
  const long w = owner_->getProperty("width").toLong();
  const long h = owner_->getProperty("height").toLong();
  widget_->setGeometry(static_cast<int>(x), static_cast<int>(y), static_cast<int>(w > 0 ? w : 0),
                       static_cast<int>(h > 0 ? h : 0));
}

void WidgetPeer::apply(const std::string& name, const WSCvariant& value) {
  if (!widget_) return;
  if (name == "x" || name == "y" || name == "width" || name == "height") {
    applyGeometry();
  } else if (name == "vis") {
    widget_->setVisible(value.toLong() != 0);
  } else if (name == "det") {
    widget_->setEnabled(value.toLong() != 0);
  } else if (name == "font") {
    widget_->setFont(applicationFont(value.toLong()));
  }
}

}  // namespace tk

// The Qt part of the widget model: making the Qt side of a widget.

std::unique_ptr<tk::Peer> WSCbase::makePeer() {
  return std::make_unique<tk::WidgetPeer>(this, new QWidget(tk::WidgetPeer::hostOf(parent_)));
}

tk::WidgetPeer* WSCbase::peer() const {
  return static_cast<tk::WidgetPeer*>(peer_.get());
}
