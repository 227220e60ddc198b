// The pointer and the keyboard of toolkit/WStestSeam.h, delivered as the
// window system delivers them: through Qt's window-system interface into a
// window, so that Qt itself blocks windows under a modal dialog, moves the
// focus on a click, tells a double-click from two clicks by time and
// distance, and runs the windows' and widgets' event filters in the order a
// desktop has them.
#include <qpa/qwindowsysteminterface.h>
#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstring>
#include <memory>

#include "toolkit/WStestSeam.h"
#include "toolkit/qt/Convert.h"
#include "toolkit/qt/Frames.h"
#include "toolkit/qt/WidgetPeer.h"

namespace tk::seam {
namespace {

using Sync = QWindowSystemInterface::SynchronousDelivery;

QWidget* qtOf(WSCbase* w) {
  return w && w->peer() ? w->peer()->widget() : nullptr;
}

// The window system's clock: milliseconds, as its events carry them. Each
// event is at least a millisecond after the one before, as a user's are:
// Qt 6.11 does not take a press in the same millisecond as the press before
// it for the second click of a double-click.
ulong now() {
  static QElapsedTimer clock = [] {
    QElapsedTimer c;
    c.start();
    return c;
  }();
  static ulong last = 0;
  last = std::max(last + 1, static_cast<ulong>(clock.elapsed()) + 1000);
  return last;
}

// Makes `window` the active one, as the window system's answer to an
// activation does.
void activate(QWidget* window) {
  QWindow* handle = window ? window->windowHandle() : nullptr;
  if (handle && QGuiApplication::focusWindow() != handle)
    QWindowSystemInterface::handleWindowActivated<Sync>(handle, Qt::ActiveWindowFocusReason);
}

// The window that has the keyboard: an open popup list or menu, else a modal
// dialog that came up (the window system activates it and keeps the
// keyboard from the windows it blocks), else the active window.
QWidget* keyboardWindow() {
  if (QWidget* popup = QApplication::activePopupWidget()) return popup;
  if (QWidget* modal = QApplication::activeModalWidget()) {
    activate(modal);
    return modal;
  }
  return QApplication::activeWindow();
}

// The window the pointer is over at `global`: an open popup takes every
// press (it grabs the pointer); else the topmost window there, a modal
// dialog standing over the windows it blocks.
QWidget* windowAt(QPoint global) {
  if (QWidget* popup = QApplication::activePopupWidget()) return popup;
  QWidget* modal = QApplication::activeModalWidget();
  if (modal && modal->frameGeometry().contains(global)) return modal;
  QWidget* any = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (!w->isVisible() || !w->frameGeometry().contains(global)) continue;
    if (w->isActiveWindow()) return w;
    if (!any) any = w;
  }
  return any;
}

// One press or release of the left button at `global`. The pointer moves
// there first, so the program reads its place as the window system has it.
void button(QEvent::Type type, QPoint global) {
  QWidget* window = windowAt(global);
  QWindow* handle = window ? window->windowHandle() : nullptr;
  if (!handle) return;
  if (QCursor::pos() != global) QCursor::setPos(global);
  const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
  QWindowSystemInterface::handleMouseEvent<Sync>(handle, now(), handle->mapFromGlobal(global),
                                                 global, held, Qt::LeftButton, type);
}

void clickAt(QPoint global) {
  button(QEvent::MouseButtonPress, global);
  button(QEvent::MouseButtonRelease, global);
}

void key(QWidget* window, QEvent::Type type, int code, Qt::KeyboardModifiers mods,
         const QString& text) {
  QWindow* handle = window ? window->windowHandle() : nullptr;
  if (handle) QWindowSystemInterface::handleKeyEvent<Sync>(handle, now(), type, code, mods, text);
}

void keyStroke(int code, Qt::KeyboardModifiers mods, const QString& text = {}) {
  // The press may move the keyboard to another window (a popup that opens,
  // a dialog that closes): its release goes where the keyboard is then.
  key(keyboardWindow(), QEvent::KeyPress, code, mods, text);
  key(keyboardWindow(), QEvent::KeyRelease, code, mods, text);
}

}  // namespace

ScreenPoint middleOf(WSCbase* widget) {
  QWidget* w = qtOf(widget);
  if (!w) return {};
  const QPoint p = w->mapToGlobal(w->rect().center());
  return {p.x(), p.y()};
}

void click(ScreenPoint at) {
  clickAt(QPoint(static_cast<int>(at.x), static_cast<int>(at.y)));
}

void doubleClick(ScreenPoint at) {
  const QPoint global(static_cast<int>(at.x), static_cast<int>(at.y));
  button(QEvent::MouseButtonPress, global);
  // The second click is on its way while the first one's release is handled
  // (which may open a dialog and run its loop): it is taken wherever the
  // event loop runs next, by whatever window stands there then.
  QMetaObject::invokeMethod(
      QCoreApplication::instance(), [global] { clickAt(global); }, Qt::QueuedConnection);
  button(QEvent::MouseButtonRelease, global);
}

void doubleClick(WSCbase* widget) {
  if (qtOf(widget)) doubleClick(middleOf(widget));
}

void setFocus(WSCbase* widget) {
  QWidget* w = qtOf(widget);
  if (!w) return;
  activate(w->window());
  // A window given the focus passes it on to its own focus widget.
  if (w != w->window() || !w->focusWidget()) w->setFocus(Qt::OtherFocusReason);
}

WSCbase* focusWidget() {
  QWidget* window = keyboardWindow();
  QWidget* w = window ? window->focusWidget() : nullptr;
  return w ? ownerOf(w) : nullptr;
}

void pressKey(const char* name) {
  static const struct {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers mods;
  } keys[] = {
      {"Tab", Qt::Key_Tab, Qt::NoModifier},       {"Backtab", Qt::Key_Backtab, Qt::ShiftModifier},
      {"Up", Qt::Key_Up, Qt::NoModifier},         {"Down", Qt::Key_Down, Qt::NoModifier},
      {"Left", Qt::Key_Left, Qt::NoModifier},     {"Right", Qt::Key_Right, Qt::NoModifier},
      {"Return", Qt::Key_Return, Qt::NoModifier}, {"Escape", Qt::Key_Escape, Qt::NoModifier},
      {"F2", Qt::Key_F2, Qt::NoModifier},         {"Delete", Qt::Key_Delete, Qt::NoModifier},
      {"Menu", Qt::Key_Menu, Qt::NoModifier}};
  if (!name) return;
  for (const auto& k : keys)
    if (std::strcmp(k.name, name) == 0) {
      const QString text = k.key == Qt::Key_Return   ? QStringLiteral("\r")
                           : k.key == Qt::Key_Escape ? QStringLiteral("\x1b")
                           : k.key == Qt::Key_Tab    ? QStringLiteral("\t")
                                                     : QString();
      keyStroke(k.key, k.mods, text);
      return;
    }
}

void typeText(const std::string& text) {
  for (const QChar c : toQString(text))
    keyStroke(0, Qt::NoModifier, QString(c));
}

}  // namespace tk::seam
