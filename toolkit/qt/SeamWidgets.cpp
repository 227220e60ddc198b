// The window and key answers of toolkit/WStestSeam.h.
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <cstring>
#include <memory>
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

QWidget* qtOf(WSCbase* w) {
  return w && w->peer() ? w->peer()->widget() : nullptr;
}

// The window of the last setFocus: without a window system that activates
// windows, its own focus widget is the one keys go to.
QPointer<QWidget> focusWindow;

QWidget* focused() {
  // A modal dialog that came up is made the active window by the window
  // system, and keeps the keyboard: the other windows are blocked.
  if (QWidget* modal = QApplication::activeModalWidget()) {
    if (QApplication::activeWindow() != modal) QApplication::setActiveWindow(modal);
    return modal->focusWidget();
  }
  if (QWidget* w = QApplication::focusWidget()) return w;
  return focusWindow ? focusWindow->focusWidget() : nullptr;
}

// The window the window system gives the pointer at `global`: an open popup
// or a modal dialog takes it wherever it is (other windows are blocked), else
// the active window, else any window there.
QWidget* windowAt(QPoint global) {
  if (QWidget* popup = QApplication::activePopupWidget()) return popup;
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  QWidget* any = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (!w->isVisible() || !w->frameGeometry().contains(global)) continue;
    if (w->isActiveWindow()) return w;
    if (!any) any = w;
  }
  return any;
}

// Records every top-level window shown while it is installed.
class ShowWatch : public QObject {
 public:
  std::vector<std::string> shown;

 protected:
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

// Where a key goes: an open popup list or menu takes the keyboard, as the
// window system gives it to it.
QWidget* keyTarget() {
  if (QWidget* popup = QApplication::activePopupWidget()) return popup;
  return focused();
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
  return std::exchange(showWatch().shown, {});
}

void closeWindow(WSCbase* window) {
  // May come from a thread holding the GUI lock.
  runOnGui([window] {
    if (QWidget* w = qtOf(window)) w->close();
  });
}

void setFocus(WSCbase* widget) {
  QWidget* w = qtOf(widget);
  if (!w) return;
  focusWindow = w->window();
  // As the window system's answer to an activation arrives.
  QApplication::setActiveWindow(focusWindow);
  // A window given the focus passes it on to its own focus widget.
  if (w != focusWindow || !w->focusWidget()) w->setFocus(Qt::OtherFocusReason);
}

WSCbase* focusWidget() {
  QWidget* w = focused();
  return w ? ownerOf(w) : nullptr;
}

void pressKey(const char* key) {
  static const struct {
    const char* name;
    Qt::Key key;
  } keys[] = {{"Tab", Qt::Key_Tab},      {"Backtab", Qt::Key_Backtab}, {"Up", Qt::Key_Up},
              {"Down", Qt::Key_Down},    {"Left", Qt::Key_Left},       {"Right", Qt::Key_Right},
              {"Return", Qt::Key_Return}};
  QWidget* target = keyTarget();
  if (!target || !key) return;
  for (const auto& k : keys) {
    if (std::strcmp(k.name, key) != 0) continue;
    const Qt::KeyboardModifiers mods =
        k.key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier;
    QKeyEvent press(QEvent::KeyPress, k.key, mods);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, k.key, mods);
    QApplication::sendEvent(target, &release);
    return;
  }
}

void typeText(const std::string& text) {
  QWidget* target = keyTarget();
  if (!target) return;
  for (const QChar c : toQString(text)) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(target, &release);
  }
}

void doubleClick(WSCbase* widget) {
  QWidget* w = qtOf(widget);
  if (!w) return;
  const QPoint global = w->mapToGlobal(w->rect().center());
  // A release goes where its press went, as the pointer's grab has it.
  auto grabbed = std::make_shared<QPointer<QWidget>>();
  const auto deliver = [global, grabbed](QEvent::Type type) {
    QWidget* target = *grabbed;
    if (type != QEvent::MouseButtonRelease || !target) {
      QWidget* window = windowAt(global);
      if (!window || !window->frameGeometry().contains(global)) return;
      target = window->childAt(window->mapFromGlobal(global));
      if (!target) target = window;
      *grabbed = target;
    }
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, target->mapFromGlobal(QPointF(global)), QPointF(global), Qt::LeftButton,
                  held, Qt::NoModifier);
    QApplication::sendEvent(target, &e);
    if (type == QEvent::MouseButtonRelease) *grabbed = nullptr;
  };
  // The second click is on its way while the first one's release is
  // handled: it is taken wherever the event loop runs next.
  deliver(QEvent::MouseButtonPress);
  for (const QEvent::Type type :
       {QEvent::MouseButtonPress, QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease})
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [deliver, type] { deliver(type); }, Qt::QueuedConnection);
  deliver(QEvent::MouseButtonRelease);
}

std::vector<std::string> windowsOnScreen() {
  std::vector<std::string> shown;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (!w->isVisible()) continue;
    shown.push_back(w->windowType() == Qt::Popup ? std::string("(popup)")
                                                 : toUtf8(w->windowTitle()));
  }
  return shown;
}

std::string windowTitle(WSCbase* window) {
  QWidget* w = qtOf(window);
  return w ? toUtf8(w->window()->windowTitle()) : std::string();
}

}  // namespace tk::seam
