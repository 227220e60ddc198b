// The Qt side of the arrow button: a tool button showing an arrow.
#include <QToolButton>

#include "toolkit/WSCvarrow.h"
#include "toolkit/qt/ButtonPeers.h"
#include "toolkit/qt/Convert.h"
#include "toolkit/qt/Frames.h"
#include "toolkit/qt/Routed.h"

namespace {

Qt::ArrowType arrowOf(long direction) {
  switch (direction) {
    case 0:
      return Qt::LeftArrow;
    case 1:
      return Qt::RightArrow;
    case 4:
      return Qt::DownArrow;
    default:
      return Qt::UpArrow;
  }
}

class ArrowPeer : public tk::PeerOf<QToolButton> {
 public:
  explicit ArrowPeer(WSCbase* owner) : tk::PeerOf<QToolButton>(owner), button_(qt()) {
    button_->setFocusPolicy(Qt::StrongFocus);
    route(&QToolButton::clicked, WSEV_ACTIVATE);
  }

  void apply(const std::string& name, const WSCvariant& value) override {
    if (!widget()) return;
    if (name == "arrowDirection") {
      button_->setArrowType(arrowOf(value.toLong()));
    } else if (name == "gradation") {
      const QPalette& palette = button_->palette();
      const std::string face = tk::gradationStyle(value.toLong(), palette.color(QPalette::Button));
      // A face of the style sheet hides the style's focus look: the focus is
      // then shown as a frame in the highlight colour.
      const std::string focus = "QToolButton:focus { border: 2px solid " +
                                tk::colourName(palette.color(QPalette::Highlight)) + "; }";
      button_->setStyleSheet(face.empty() ? QString()
                                          : tk::toQString("QToolButton { " + face + " } " + focus));
    } else {
      tk::PeerOf<QToolButton>::apply(name, value);
    }
  }

 protected:
  const char* const* followed() const override {
    static const std::vector<const char*> names =
        tk::followedNames(tk::WidgetPeer::followed(), {"arrowDirection", "gradation"});
    return names.data();
  }

 private:
  QToolButton* button_;
};

}  // namespace

void WSCvarrow::press() {
  tk::clickButton(this);
}

std::unique_ptr<tk::Peer> WSCvarrow::makePeer() {
  return std::make_unique<ArrowPeer>(this);
}
