// What the window system does to the program's windows, for the test seam
// of toolkit/WStestSeam.h: the window each one belongs to, and a minimise or
// restore that comes from the window system, not from the program.
#include <qpa/qwindowsysteminterface.h>
#include <QApplication>
#include <QWidget>
#include <QWindow>

#include "toolkit/WStestSeam.h"
#include "toolkit/qt/Convert.h"
#include "toolkit/qt/WidgetPeer.h"

namespace tk::seam {
namespace {

QWindow* nativeWindowOf(WSCbase* widget) {
  QWidget* w = widget && widget->peer() ? widget->peer()->widget() : nullptr;
  return w ? w->window()->windowHandle() : nullptr;
}

void windowStateFromSystem(WSCbase* widget, Qt::WindowState state) {
  if (QWindow* window = nativeWindowOf(widget))
    QWindowSystemInterface::handleWindowStateChanged<QWindowSystemInterface::SynchronousDelivery>(
        window, state);
}

}  // namespace

std::vector<OwnedWindow> ownedWindows() {
  std::vector<OwnedWindow> shown;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (!w->isVisible() || w->windowType() == Qt::Popup) continue;
    const QWindow* handle = w->windowHandle();
    const QWindow* owner = handle ? handle->transientParent() : nullptr;
    shown.push_back({toUtf8(w->windowTitle()), owner ? toUtf8(owner->title()) : std::string()});
  }
  return shown;
}

void minimiseWindow(WSCbase* widget) {
  windowStateFromSystem(widget, Qt::WindowMinimized);
}

void restoreWindow(WSCbase* widget) {
  windowStateFromSystem(widget, Qt::WindowNoState);
}

}  // namespace tk::seam
