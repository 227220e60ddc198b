// The Qt side of the toolkit's windows: a frame of its own on the screen
// whose closing the main window reports to the event loops.
#include <QCloseEvent>

#include "toolkit/WSCwindow.h"
#include "toolkit/private/GuiLock.h"
#include "toolkit/private/ProgramRun.h"
#include "toolkit/qt/Convert.h"
#include "toolkit/qt/FormPeer.h"
#include "toolkit/qt/Frames.h"
#include "toolkit/qt/WidgetPeer.h"

namespace {

class WindowFrame : public tk::HostFrame {
 public:
  WindowFrame(WSCbase* owner, QWidget* parent, bool main)
      : tk::HostFrame(owner, parent), main_(main) {}

 protected:
  void closeEvent(QCloseEvent* event) override {
    // Accepting lets Qt close the frame; the model's visibility is then set false to match.
    event->accept();
    owner_->setVisible(false);
    // Only the main window's close is reported to the event loops.
    if (main_) tk::mainWindowClosed();
  }

 private:
  bool main_;
};

class WindowPeer : public tk::FormPeer {
 public:
  using tk::FormPeer::FormPeer;

  void apply(const std::string& name, const WSCvariant& value) override {
    if (!widget()) return;
    if (name == "titleString") {
      // The title comes from the property's text, converted to a QString.
      widget()->setWindowTitle(tk::toQString(value.toText()));
    } else {
      tk::FormPeer::apply(name, value);
    }
  }

 protected:
  const char* const* followed() const override {
    static const std::vector<const char*> names =
        tk::followedNames(tk::FormPeer::followed(), {"titleString"});
    return names.data();
  }
};

}  // namespace

std::unique_ptr<tk::Peer> WSCwindow::makePeer() {
  tk::attachGuiThread();
  tk::installFocusLinks();
  // A window counts as the main one by its dynamic type, WSCmainWindow.
  const bool main = dynamic_cast<WSCmainWindow*>(this) != nullptr;
  auto* frame = new WindowFrame(this, tk::WidgetPeer::hostOf(getParent()), main);
  // The Window flag makes the frame a top-level window of its own even when it has a host parent.
  frame->setWindowFlag(Qt::Window);
  return std::make_unique<WindowPeer>(this, frame);
}
