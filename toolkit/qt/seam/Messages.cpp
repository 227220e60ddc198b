// The message dialog's windows as toolkit/WStestSeam.h shows and works them.
#include <QDialog>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

#include "toolkit/WStestSeam.h"
#include "toolkit/qt/EventLoops.h"
#include "toolkit/qt/MessageWindows.h"

namespace tk::seam {

// Only each window's message is kept, in the order messageWindowsOnScreen lists them;
// pressMessageOk and closeMessageWindow count their index in that same order.
std::vector<ShownMessage> messageWindows() {
  std::vector<ShownMessage> shown;
  for (const MessageOnScreen& w : messageWindowsOnScreen())
    shown.push_back(w.message);
  return shown;
}

ScreenRect availableScreen() {
  QScreen* screen = QGuiApplication::primaryScreen();
  // Without a primary screen the answer is a default-constructed rectangle.
  if (!screen) return {};
  const QRect a = screen->availableGeometry();
  return {a.x(), a.y(), a.width(), a.height()};
}

void pressMessageOk(std::size_t index) {
  // The list is read afresh on each call, so an index at or past its end does nothing: index 2
  // with two windows shown is ignored.
  const std::vector<MessageOnScreen> shown = messageWindowsOnScreen();
  if (index < shown.size()) shown[index].ok->click();
}

void closeMessageWindow(std::size_t index) {
  const std::vector<MessageOnScreen> shown = messageWindowsOnScreen();
  if (index < shown.size()) shown[index].window->close();
}

void endWindows() {
  tk::endWindows();
}

}  // namespace tk::seam
