// The Qt side of the scrolled form: a scroll area over its work area.
#include <QScrollArea>
#include <QScrollBar>

#include "toolkit/WSCscrForm.h"
#include "toolkit/qt/Convert.h"
#include "toolkit/qt/Frames.h"
#include "toolkit/qt/WidgetPeer.h"

namespace {

// A scroll bar that takes a wanted position once its range reaches it.
class WantedPosition {
 public:
  void follow(QScrollBar* bar) {
    bar_ = bar;
    // The connection re-runs take() each time the bar's range changes, so a position wanted before
    // the work area has grown is reached once the range allows it; using the bar as context ends
    // the connection with the bar.
    QObject::connect(bar, &QScrollBar::rangeChanged, bar, [this](int, int) { take(); });
  }
  void want(long value) {
    // Negative requests become 0, because -1 is kept to mean that no position is waiting.
    wanted_ = value < 0 ? 0 : value;
    take();
  }

 private:
  void take() {
    if (wanted_ < 0 || !bar_) return;
    // For example, with 500 wanted and a maximum of 300, the bar goes to 300 and 500 stays wanted;
    // when the range grows to 600, rangeChanged sets 500 and clears the request.
    bar_->setValue(static_cast<int>(std::min<long>(wanted_, bar_->maximum())));
    if (bar_->maximum() >= wanted_) wanted_ = -1;
  }
  QScrollBar* bar_ = nullptr;
  long wanted_ = -1;
};

class ScrollPeer : public tk::WidgetPeer {
 public:
  ScrollPeer(WSCbase* owner, QScrollArea* area)
      : tk::WidgetPeer(owner, area), area_(area), work_(new QWidget) {
    area_->setWidget(work_);  // the area owns the work area from here on
    // The work area keeps the size that workWidth and workHeight give it instead of stretching to
    // the viewport, so the bars scroll over it.
    area_->setWidgetResizable(false);
    vertical_.follow(area_->verticalScrollBar());
    horizontal_.follow(area_->horizontalScrollBar());
  }

  QWidget* childHost() const override { return work_; }

  void apply(const std::string& name, const WSCvariant& value) override {
    if (!widget()) return;
    if (name == "workWidth" || name == "workHeight") {
      // Both sizes are read from the owner, so a change to either one resizes the work area with
      // the current pair.
      work_->resize(static_cast<int>(owner()->getProperty("workWidth").toLong()),
                    static_cast<int>(owner()->getProperty("workHeight").toLong()));
    } else if (name == "vbarValue") {
      vertical_.want(value.toLong());
    } else if (name == "hbarValue") {
      horizontal_.want(value.toLong());
    } else if (name == "workBackColor") {
      const QColor c = tk::colourFromName(value.toText());
      // An unknown colour name leaves the palette as it was.
      if (!c.isValid()) return;
      QPalette p = work_->palette();
      p.setColor(QPalette::Window, c);
      work_->setPalette(p);
      // Without auto-fill the Window colour of the palette would not be painted behind the
      // children.
      work_->setAutoFillBackground(true);
    } else if (name == "topShadowColor") {
      const QColor c = tk::colourFromName(value.toText());
      if (!c.isValid()) return;
      QPalette p = area_->palette();
      p.setColor(QPalette::Light, c);
      area_->setPalette(p);
    } else {
      tk::WidgetPeer::apply(name, value);
    }
  }

  long position(bool vertical) const {
    // This is the bar's live value, which can still lag behind a wanted position that is waiting
    // for the range to grow.
    return vertical ? area_->verticalScrollBar()->value() : area_->horizontalScrollBar()->value();
  }

 protected:
  const char* const* followed() const override {
    static const std::vector<const char*> names = tk::followedNames(
        tk::WidgetPeer::followed(),
        {"workWidth", "vbarValue", "hbarValue", "workBackColor", "topShadowColor"});
    return names.data();
  }

 private:
  QScrollArea* area_;
  QWidget* work_;
  WantedPosition vertical_;
  WantedPosition horizontal_;
};

}  // namespace

std::unique_ptr<tk::Peer> WSCscrForm::makePeer() {
  return std::make_unique<ScrollPeer>(this, new QScrollArea(tk::WidgetPeer::hostOf(getParent())));
}

long WSCscrForm::getVbarValue() const {
  auto* p = static_cast<ScrollPeer*>(peer());
  // A form without a peer answers 0.
  return p ? p->position(true) : 0;
}

long WSCscrForm::getHbarValue() const {
  auto* p = static_cast<ScrollPeer*>(peer());
  return p ? p->position(false) : 0;
}
