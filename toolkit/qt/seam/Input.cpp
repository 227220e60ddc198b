// The pointer and the keyboard of toolkit/WStestSeam.h, delivered as the
// window system delivers them: Qt's test functions hand them to a window
// through Qt's window-system interface, so that Qt itself blocks windows
// under a modal dialog, moves the focus on a click, tells a double-click
// from two clicks by time and distance, and runs the windows' and widgets'
// event filters in the order a desktop has them.
//
// Activating a window as the window system does has no public function:
// that one call is Qt's private window-system interface (renamed in Qt 6.8).
#include <qpa/qwindowsysteminterface.h>
#include <QApplication>
#include <QCursor>
#include <QInputMethodEvent>
#include <QInputMethodQueryEvent>
#include <QPointer>
#include <QTest>
#include <QTextCharFormat>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstring>

#include "toolkit/WStestSeam.h"
#include "toolkit/qt/Convert.h"
#include "toolkit/qt/Frames.h"
#include "toolkit/qt/WidgetPeer.h"

namespace tk::seam {
namespace {

QWidget* qtOf(WSCbase* w) {
  return w && w->peer() ? w->peer()->widget() : nullptr;
}

// Makes `window` the active one, as the window system's answer to an
// activation does.
void activate(QWidget* window) {
  QWindow* handle = window ? window->windowHandle() : nullptr;
  if (!handle || QGuiApplication::focusWindow() == handle) return;
  using Sync = QWindowSystemInterface::SynchronousDelivery;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  QWindowSystemInterface::handleFocusWindowChanged<Sync>(handle, Qt::ActiveWindowFocusReason);
#else
  QWindowSystemInterface::handleWindowActivated<Sync>(handle, Qt::ActiveWindowFocusReason);
#endif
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
  const QPoint local = handle->mapFromGlobal(global);
  if (type == QEvent::MouseButtonPress)
    QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, local);
  else
    QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, local);
}

void clickAt(QPoint global) {
  button(QEvent::MouseButtonPress, global);
  button(QEvent::MouseButtonRelease, global);
}

void key(QWidget* window, QTest::KeyAction action, Qt::Key code, Qt::KeyboardModifiers mods,
         const QString& text) {
  QWindow* handle = window ? window->windowHandle() : nullptr;
  if (handle) QTest::sendKeyEvent(action, handle, code, text, mods);
}

void keyStroke(Qt::Key code, Qt::KeyboardModifiers mods, const QString& text = {}) {
  // The press may move the keyboard to another window (a popup that opens,
  // a dialog that closes): its release goes where the keyboard is then.
  key(keyboardWindow(), QTest::Press, code, mods, text);
  key(keyboardWindow(), QTest::Release, code, mods, text);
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
  const int pressedAt = QTest::lastMouseTimestamp;
  // The second click is on its way while the first one's release is handled
  // (which may open a dialog and run its loop): it is taken wherever the
  // event loop runs next, by whatever window stands there then. It follows
  // the first at once: the test functions' clock, which steps on by a
  // double-click time after each release so that clicks made one after the
  // other are never a double-click, is set back to the first release.
  QMetaObject::invokeMethod(
      QCoreApplication::instance(),
      [global, pressedAt] {
        QTest::lastMouseTimestamp = std::min(QTest::lastMouseTimestamp, pressedAt + 1);
        clickAt(global);
      },
      Qt::QueuedConnection);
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
    keyStroke(Qt::Key(0), Qt::NoModifier, QString(c));
}

namespace {

// One event of an input method to the object that has the keyboard, sent as
// Qt's input contexts send it: straight to that object, past its window.
void inputMethodEvent(const QString& preedit, const QString& commit) {
  keyboardWindow();
  QObject* target = QGuiApplication::focusObject();
  if (!target) return;
  QInputMethodQueryEvent query(Qt::ImEnabled);
  QCoreApplication::sendEvent(target, &query);
  if (!query.value(Qt::ImEnabled).toBool()) return;
  QList<QInputMethodEvent::Attribute> attributes;
  if (!preedit.isEmpty()) {
    QTextCharFormat underlined;
    underlined.setFontUnderline(true);
    attributes.append({QInputMethodEvent::TextFormat, 0, int(preedit.size()), underlined});
    attributes.append({QInputMethodEvent::Cursor, int(preedit.size()), 1, QVariant()});
  }
  QInputMethodEvent event(preedit, attributes);
  event.setCommitString(commit);
  QCoreApplication::sendEvent(target, &event);
}

}  // namespace

void composeText(const std::string& preedit) {
  inputMethodEvent(toQString(preedit), QString());
}

void commitText(const std::string& text) {
  inputMethodEvent(QString(), toQString(text));
}

}  // namespace tk::seam
