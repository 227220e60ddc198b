// The Qt side of the shared message dialog: the window each popup() or
// show() shows, a popup's with its own nested loop, and where it goes on the
// screen.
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
#include "toolkit/WSdialogAnswers.h"
#include "toolkit/private/GuiLock.h"
#include "toolkit/qt/Convert.h"
#include "toolkit/qt/EventLoops.h"
#include "toolkit/qt/Fonts.h"
#include "toolkit/qt/Frames.h"
#include "toolkit/qt/MessageWindows.h"
#include "toolkit/qt/Routed.h"

namespace {

// The window of one popup() or show(): the message as it was at that call.
// A popup's window ends its own nested loop when it is hidden; a shown one
// goes away.
class MessageWindow : public tk::Routed<QDialog> {
 public:
  MessageWindow(const WSCmessageDialog* owner, const tk::answers::ShownMessage& message)
      : owner_(owner), message_(message), ok_(new QPushButton(QStringLiteral("OK"), this)) {
    setModal(false);
    setWindowTitle(tk::toQString(message.title));
    if (owner->getProperty("font").isSet())
      setFont(tk::applicationFont(owner->getProperty("font").toLong()));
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
    // message: only a hide of our own, or a close, ends it.
    routeEventIf(QEvent::Hide, [this](QEvent* e) {
      if (e->spontaneous()) return false;
      if (waited_)
        loop_.exit(answer_);
      else
        deleteLater();
      return false;
    });
    windows().push_back(this);
  }
  ~MessageWindow() override { std::erase(windows(), this); }
  MessageWindow(const MessageWindow&) = delete;
  MessageWindow& operator=(const MessageWindow&) = delete;

  // Shows the window and waits until it is closed. Answers 1 for OK, 0
  // otherwise.
  int run() {
    waited_ = true;
    showPlaced();
    return loop_.exec();
  }
  // Shows the window; it deletes itself once closed.
  void showAlone() { showPlaced(); }

  QPushButton* okButton() const { return ok_; }
  // Shown by show(): it deletes itself, not a popup() that made it.
  bool alone() const { return !waited_; }
  const WSCmessageDialog* owner() const { return owner_; }
  // The message, with where the window stands now.
  tk::answers::ShownMessage shown() const {
    tk::answers::ShownMessage m = message_;
    const QRect g = geometry();
    m.place = {g.x(), g.y(), g.width(), g.height()};
    return m;
  }

  // Every message window that exists, oldest first.
  static std::vector<MessageWindow*>& windows() {
    static std::vector<MessageWindow*> all;
    return all;
  }

 private:
  void showPlaced();

  void finish(int code) {
    answer_ = code;
    hide();
  }

  const WSCmessageDialog* owner_;
  tk::answers::ShownMessage message_;
  QPushButton* ok_;
  int answer_ = 0;
  bool waited_ = false;
  tk::NestedLoop loop_;
};

// Centred on the main window, or on the screen when none is shown.
QPoint centredAt(QSize size) {
  QRect around;
  if (QWidget* main = tk::mainWindowWidget(tk::MainWindowWanted::shown))
    around = main->frameGeometry();
  if (around.isNull() && QGuiApplication::primaryScreen())
    around = QGuiApplication::primaryScreen()->availableGeometry();
  return around.center() - QPoint(size.width() / 2, size.height() / 2);
}

// What the window system's frame adds around a window, as the main window
// shows it (nothing while none is shown).
QMargins frameMargins() {
  QWidget* main = tk::mainWindowWidget(tk::MainWindowWanted::shown);
  if (!main) return {};
  const QRect f = main->frameGeometry();
  const QRect g = main->geometry();
  return {g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom()};
}

// The top-left corners a window of `size` may take so that it stays, frame
// included, inside the available area of the screen at `near`; empty when
// no screen is known.
QRect cornersInside(QPoint near, QSize size) {
  QScreen* screen = QGuiApplication::screenAt(near);
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (!screen) return {};
  const QRect area = screen->availableGeometry().marginsRemoved(frameMargins());
  // A window larger than the area keeps its top-left corner in it.
  return {area.topLeft(), QSize(std::max(1, area.width() - size.width() + 1),
                                std::max(1, area.height() - size.height() + 1))};
}

std::vector<MessageWindow*> shownWindows() {
  std::vector<MessageWindow*> shown;
  for (MessageWindow* w : MessageWindow::windows())
    if (w->isVisible()) shown.push_back(w);
  return shown;
}

// Where a window of `size` goes; see the header.
QRect placeFor(const WSCbase& dialog, QSize size) {
  const QPoint wanted = dialog.getProperty("defaultPosition").toLong() != 0
                            ? centredAt(size)
                            : QPoint(static_cast<int>(dialog.getProperty("x").toLong()),
                                     static_cast<int>(dialog.getProperty("y").toLong()));
  const QRect corners = cornersInside(wanted + QPoint(size.width() / 2, size.height() / 2), size);
  const auto inside = [&](QPoint p) {
    if (corners.isEmpty()) return p;
    return QPoint(std::clamp(p.x(), corners.left(), corners.right()),
                  std::clamp(p.y(), corners.top(), corners.bottom()));
  };
  constexpr int kStep = 24;
  const auto nextStep = [&](QPoint p) {
    p = inside(p) + QPoint(kStep, kStep);
    if (corners.isEmpty()) return p;
    if (p.y() > corners.bottom()) p.setY(corners.top());
    if (p.x() > corners.right()) p.setX(corners.left());
    return p;
  };
  QRect place(inside(wanted), size);
  const std::vector<MessageWindow*> shown = shownWindows();
  const MessageWindow* covered = nullptr;
  for (const MessageWindow* w : shown)
    if (w->geometry().intersects(place)) covered = w;
  if (covered) place.moveTopLeft(nextStep(covered->geometry().topLeft()));
  // None takes the exact place of another while a free one is left among
  // as many steps as there are windows.
  const auto taken = [&](QPoint p) {
    return std::any_of(shown.begin(), shown.end(),
                       [p](const MessageWindow* w) { return w->geometry().topLeft() == p; });
  };
  for (std::size_t tries = 0; tries < shown.size() && taken(place.topLeft()); ++tries)
    place.moveTopLeft(nextStep(place.topLeft()));
  return place;
}

void MessageWindow::showPlaced() {
  // A window is never smaller than its message and buttons need.
  layout()->activate();
  const QSize size = QSize(static_cast<int>(std::max(message_.width, 0L)),
                           static_cast<int>(std::max(message_.height, 0L)))
                         .expandedTo(minimumSize());
  tk::belongToMainWindow(this);
  setGeometry(placeFor(*owner_, size));
  show();
}

}  // namespace

std::unique_ptr<tk::Peer> WSCmessageDialog::makePeer() {
  // Each popup() makes its own window; the dialog itself has none.
  return nullptr;
}

long WSCmessageDialog::runWindow(const tk::answers::ShownMessage& message) {
  tk::attachGuiThread();
  MessageWindow window(this, message);
  return window.run();
}

void WSCmessageDialog::showWindow(const tk::answers::ShownMessage& message) {
  tk::attachGuiThread();
  (new MessageWindow(this, message))->showAlone();
}

void WSCmessageDialog::closeWindows() {
  for (MessageWindow* w : shownWindows())
    if (w->owner() == this) w->hide();
}

namespace tk {

std::vector<MessageOnScreen> messageWindowsOnScreen() {
  std::vector<MessageOnScreen> shown;
  for (MessageWindow* w : shownWindows())
    shown.push_back({w, w->okButton(), w->shown()});
  return shown;
}

void deleteMessageWindows() {
  // A popup's window belongs to its popup(); the others are shown or wait
  // for their deleteLater.
  for (MessageWindow* w : std::vector<MessageWindow*>(MessageWindow::windows()))
    if (w->alone()) delete w;
}

}  // namespace tk
