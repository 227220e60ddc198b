#include "toolkit/WSCwindow.h"

#include <QCloseEvent>
#include <algorithm>

#include "toolkit/qt/EventLoops.h"
#include "toolkit/qt/Frames.h"
#include "toolkit/qt/GuiLock.h"
#include "toolkit/qt/WidgetPeer.h"

namespace {

class WindowFrame : public tk::HostFrame {
 public:
  WindowFrame(WSCbase* owner, QWidget* parent, bool main)
      : tk::HostFrame(owner, parent), main_(main) {}

 protected:
  void closeEvent(QCloseEvent* event) override {
    event->accept();
    owner_->setVisible(false);
    if (main_) tk::mainWindowClosed();
  }

 private:
  bool main_;
};

class WindowPeer : public tk::WidgetPeer {
 public:
  WindowPeer(WSCbase* owner, QFrame* frame) : tk::WidgetPeer(owner, frame), frame_(frame) {}

  void apply(const std::string& name, const WSCvariant& value) override {
    if (!widget()) return;
    if (name == "titleString") {
      widget()->setWindowTitle(QString::fromStdString(value.toText()));
    } else if (name == "shadowType") {
      tk::setShadowType(frame_, value.toLong());
    } else {
      tk::WidgetPeer::apply(name, value);
      tk::followSizeChange(owner(), name);
    }
  }

 protected:
  const char* const* followed() const override {
    static const std::vector<const char*> names =
        tk::followedNames(tk::WidgetPeer::followed(), {"titleString", "shadowType"});
    return names.data();
  }

 private:
  QFrame* frame_;
};

std::vector<WSCmainWindow*>& mainWindows() {
  static std::vector<WSCmainWindow*> windows;
  return windows;
}

}  // namespace

WSCwindow::WSCwindow(WSCbase* parent, const char* name) : WSCbase(parent, name) {}

WSCwindow::~WSCwindow() = default;

std::unique_ptr<tk::WidgetPeer> WSCwindow::makePeer() {
  tk::attachGuiThread();
  tk::installFocusLinks();
  const bool main = dynamic_cast<WSCmainWindow*>(this) != nullptr;
  auto* frame = new WindowFrame(this, tk::WidgetPeer::hostOf(getParent()), main);
  frame->setWindowFlag(Qt::Window);
  return std::make_unique<WindowPeer>(this, frame);
}

WSCvariant WSCwindow::defaultProperty(const std::string& name) const {
  // A window shows only when told to.
  if (name == "vis") return WSCvariant(0L);
  if (name == "width") return WSCvariant(640L);
  if (name == "height") return WSCvariant(480L);
  if (name == "titleString") return WSCvariant(getInstanceName());
  return WSCbase::defaultProperty(name);
}

WSCmainWindow::WSCmainWindow(WSCbase* parent, const char* name) : WSCwindow(parent, name) {
  mainWindows().push_back(this);
}

WSCmainWindow::~WSCmainWindow() {
  auto& windows = mainWindows();
  windows.erase(std::remove(windows.begin(), windows.end(), this), windows.end());
}

const std::vector<WSCmainWindow*>& WSCmainWindow::instances() {
  return mainWindows();
}
