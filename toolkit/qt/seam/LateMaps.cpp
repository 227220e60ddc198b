// A window manager that serves the program's window shows late, of
// toolkit/WStestSeam.h: the window system's word that a window is on the
// screen (its expose) is held back until the manager is released.
#include <qpa/qwindowsysteminterface.h>
#include <qpa/qwindowsysteminterface_p.h>
#include <QCoreApplication>
#include <QPointer>
#include <QWindow>
#include <algorithm>
#include <vector>

#include "toolkit/WStestSeam.h"
#include "toolkit/qt/Convert.h"

namespace tk::seam {
namespace {

class LateManager : public QWindowSystemEventHandler {
 public:
  bool sendEvent(QWindowSystemInterfacePrivate::WindowSystemEvent* e) override {
    if (e->type == QWindowSystemInterfacePrivate::Expose) {
      auto* expose = static_cast<QWindowSystemInterfacePrivate::ExposeEvent*>(e);
      QWindow* window = expose->window.data();
      if (window && window->isTopLevel() && !expose->region.isEmpty()) {
        if (std::find(asked.begin(), asked.end(), window) == asked.end())
          asked.emplace_back(window);
        return true;
      }
    }
    return QWindowSystemEventHandler::sendEvent(e);
  }

  std::vector<QPointer<QWindow>> asked;  // in the order the shows came
};

LateManager*& manager() {
  static LateManager* m = nullptr;
  return m;
}

}  // namespace

void holdWindowMaps() {
  if (manager()) return;
  QCoreApplication::processEvents();  // what the window system said before
  manager() = new LateManager;
  QWindowSystemInterfacePrivate::installWindowSystemEventHandler(manager());
}

std::vector<std::string> releaseWindowMaps() {
  std::vector<std::string> leftUp;
  LateManager* m = manager();
  if (!m) return leftUp;
  QCoreApplication::processEvents();
  QWindowSystemInterfacePrivate::removeWindowSystemEventhandler(m);
  manager() = nullptr;
  for (const QPointer<QWindow>& window : m->asked) {
    if (!window) continue;
    if (window->isVisible())
      QWindowSystemInterface::handleExposeEvent<QWindowSystemInterface::SynchronousDelivery>(
          window, QRect(QPoint(), window->size()));
    else
      leftUp.push_back(tk::toUtf8(window->title()));
  }
  delete m;
  QCoreApplication::processEvents();
  return leftUp;
}

}  // namespace tk::seam
