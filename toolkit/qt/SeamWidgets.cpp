// The window and key answers of toolkit/WStestSeam.h.
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>
#include <cstring>

#include "toolkit/WStestSeam.h"
#include "toolkit/qt/Frames.h"
#include "toolkit/qt/GuiLock.h"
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
  if (QWidget* w = QApplication::focusWidget()) return w;
  return focusWindow ? focusWindow->focusWidget() : nullptr;
}

}  // namespace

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
  focusWindow->activateWindow();
  w->setFocus(Qt::OtherFocusReason);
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
  QWidget* target = focused();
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

std::string windowTitle(WSCbase* window) {
  QWidget* w = qtOf(window);
  return w ? w->window()->windowTitle().toStdString() : std::string();
}

}  // namespace tk::seam
