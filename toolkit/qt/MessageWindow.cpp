// The Qt side of the shared message dialog: the window each popup() shows,
// with its own nested loop, and where it goes on the screen.
#include <QDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "toolkit/WSCmessageDialog.h"
#include "toolkit/WSCwindow.h"
#include "toolkit/WStestSeam.h"
#include "toolkit/private/GuiLock.h"
#include "toolkit/qt/Convert.h"
#include "toolkit/qt/EventLoops.h"
#include "toolkit/qt/Fonts.h"
#include "toolkit/qt/Routed.h"

namespace {

// The window of one popup(): the message as it was when the popup began, and
// the popup's own nested loop, which ends when the window is hidden.
class MessageWindow : public tk::Routed<QDialog> {
 public:
  MessageWindow(const WSCmessageDialog* owner, const tk::seam::ShownMessage& message)
      : owner_(owner), message_(message), ok_(new QPushButton(QStringLiteral("OK"), this)) {
    setModal(false);
    setWindowTitle(tk::toQString(message.title));
    auto* label = new QLabel(tk::toQString(message.label), this);
    label->setAlignment(Qt::AlignCenter);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setVisible(message.cancel != 0);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label, 1);
    layout->addLayout(buttons);
    ok_->setDefault(true);
    routeTo(ok_, &QPushButton::clicked, [this] { finish(1); });
    routeTo(cancel, &QPushButton::clicked, [this] { finish(0); });
    // A window the window system only unmaps (minimised) still shows its
    // message: only a hide of our own, or a close, ends the popup.
    routeEventIf(QEvent::Hide, [this](QEvent* e) {
      if (!e->spontaneous()) loop_.exit(answer_);
      return false;
    });
    windows().push_back(this);
  }
  ~MessageWindow() override { std::erase(windows(), this); }
  MessageWindow(const MessageWindow&) = delete;
  MessageWindow& operator=(const MessageWindow&) = delete;

  // Shows the window at `where` and waits until it is closed. Answers 1 for
  // OK, 0 otherwise.
  int run(const QRect& where) {
    setGeometry(where);
    show();
    return loop_.exec();
  }

  void pressOk() { ok_->click(); }
  const WSCmessageDialog* owner() const { return owner_; }
  const tk::seam::ShownMessage& message() const { return message_; }

  // Every popup's window that exists, oldest first.
  static std::vector<MessageWindow*>& windows() {
    static std::vector<MessageWindow*> all;
    return all;
  }

 private:
  void finish(int code) {
    answer_ = code;
    hide();
  }

  const WSCmessageDialog* owner_;
  tk::seam::ShownMessage message_;
  QPushButton* ok_;
  int answer_ = 0;
  tk::NestedLoop loop_;
};

// Centred on the main window, or on the screen when none is shown.
QPoint centredAt(long width, long height) {
  QRect around;
  for (WSCmainWindow* w : WSCmainWindow::instances()) {
    if (w->peer() && w->peer()->widget() && w->peer()->widget()->isVisible()) {
      around = w->peer()->widget()->frameGeometry();
      break;
    }
  }
  if (around.isNull() && QGuiApplication::primaryScreen())
    around = QGuiApplication::primaryScreen()->availableGeometry();
  return {static_cast<int>(around.center().x() - width / 2),
          static_cast<int>(around.center().y() - height / 2)};
}

// Where a popup's window goes: over a message still on screen it cascades
// from the newest one it would cover, so the windows stand apart, each with
// its edge showing, and none takes the exact place of another.
QRect placeFor(const WSCbase& dialog, long width, long height) {
  const QPoint wanted = dialog.getProperty("defaultPosition").toLong() != 0
                            ? centredAt(width, height)
                            : QPoint(static_cast<int>(dialog.getProperty("x").toLong()),
                                     static_cast<int>(dialog.getProperty("y").toLong()));
  QRect place(wanted,
              QSize(static_cast<int>(std::max(width, 0L)), static_cast<int>(std::max(height, 0L))));
  constexpr int kStep = 24;
  const MessageWindow* covered = nullptr;
  for (const MessageWindow* w : MessageWindow::windows())
    if (w->isVisible() && w->geometry().intersects(place)) covered = w;
  if (covered) place.moveTopLeft(covered->geometry().topLeft() + QPoint(kStep, kStep));
  for (bool moved = true; moved;) {
    moved = false;
    for (const MessageWindow* w : MessageWindow::windows()) {
      if (w->isVisible() && w->geometry().topLeft() == place.topLeft()) {
        place.translate(kStep, kStep);
        moved = true;
      }
    }
  }
  return place;
}

std::vector<MessageWindow*> shownWindows() {
  std::vector<MessageWindow*> shown;
  for (MessageWindow* w : MessageWindow::windows())
    if (w->isVisible()) shown.push_back(w);
  return shown;
}

}  // namespace

std::unique_ptr<tk::Peer> WSCmessageDialog::makePeer() {
  // Each popup() makes its own window; the dialog itself has none.
  return nullptr;
}

long WSCmessageDialog::runWindow(const tk::seam::ShownMessage& message) {
  tk::attachGuiThread();
  MessageWindow window(this, message);
  if (getProperty("font").isSet())
    window.setFont(tk::applicationFont(getProperty("font").toLong()));
  return window.run(placeFor(*this, message.width, message.height));
}

void WSCmessageDialog::closeWindows() {
  for (MessageWindow* w : shownWindows())
    if (w->owner() == this) w->hide();
}

namespace tk::seam {

std::vector<ShownMessage> messageWindows() {
  std::vector<ShownMessage> shown;
  for (const MessageWindow* w : shownWindows())
    shown.push_back(w->message());
  return shown;
}

void pressMessageOk(std::size_t index) {
  const std::vector<MessageWindow*> shown = shownWindows();
  if (index < shown.size()) shown[index]->pressOk();
}

void closeMessageWindow(std::size_t index) {
  const std::vector<MessageWindow*> shown = shownWindows();
  if (index < shown.size()) shown[index]->close();
}

}  // namespace tk::seam
