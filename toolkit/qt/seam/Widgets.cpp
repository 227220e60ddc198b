// The window answers of toolkit/WStestSeam.h.
#include <QApplication>
#include <QWidget>
#include <string>
#include <utility>
#include <vector>

#include "toolkit/WStestSeam.h"
#include "toolkit/private/GuiLock.h"
#include "toolkit/qt/Convert.h"
#include "toolkit/qt/Frames.h"
#include "toolkit/qt/WidgetPeer.h"

namespace tk::seam {
namespace {

// Null for a null widget or one without a peer; the callers here then do nothing or answer empty.
QWidget* qtOf(WSCbase* w) {
  return w && w->peer() ? w->peer()->widget() : nullptr;
}

// Records every top-level window shown while it is installed.
class ShowWatch : public QObject {
 public:
  // Instance names of windows shown, in order, with '?' for one that ownerOf maps to no toolkit
  // widget.
  std::vector<std::string> shown;

 protected:
  // As a filter on the application object it sees every object's events; returning false lets each
  // event go on to its target.
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      auto* widget = qobject_cast<QWidget*>(object);
      if (widget && widget->isWindow()) {
        WSCbase* owner = ownerOf(widget);
        shown.push_back(owner ? owner->getInstanceName() : "?");
      }
    }
    return false;
  }
};

ShowWatch& showWatch() {
  static ShowWatch watch;
  return watch;
}

}  // namespace

void watchWindowShows(bool on) {
  if (!QCoreApplication::instance()) return;
  if (on)
    QCoreApplication::instance()->installEventFilter(&showWatch());
  else
    QCoreApplication::instance()->removeEventFilter(&showWatch());
}

std::vector<std::string> takeShownWindows() {
  // Gives the names gathered so far and leaves the list empty for the next call.
  return std::exchange(showWatch().shown, {});
}

void closeWindow(WSCbase* window) {
  // May come from a thread holding the GUI lock.
  runOnGui([window] {
    if (QWidget* w = qtOf(window)) w->close();
  });
}

std::vector<std::string> windowsOnScreen() {
  std::vector<std::string> shown;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (!w->isVisible()) continue;
    // A popup is listed as "(popup)" in place of its title.
    shown.push_back(w->windowType() == Qt::Popup ? std::string("(popup)")
                                                 : toUtf8(w->windowTitle()));
  }
  return shown;
}

std::string windowTitle(WSCbase* window) {
  QWidget* w = qtOf(window);
  // A child widget answers with its top-level window's title.
  return w ? toUtf8(w->window()->windowTitle()) : std::string();
}

}  // namespace tk::seam
