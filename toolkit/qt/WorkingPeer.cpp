// The Qt side of the progress dialog: a dialog window with the message, the
// meter and the cancel button, and the frame-by-frame loop of its popup().
#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <chrono>
#include <functional>
#include <utility>

#include "toolkit/WSCworkingDialog.h"
#include "toolkit/private/DialogAnswers.h"
#include "toolkit/private/GuiLock.h"
#include "toolkit/private/ProgramRun.h"
#include "toolkit/qt/Convert.h"
#include "toolkit/qt/EventLoops.h"
#include "toolkit/qt/Frames.h"
#include "toolkit/qt/Routed.h"

namespace {

// Calls back each time the window system shows the watched window.
class ExposeWatch : public QObject {
 public:
  explicit ExposeWatch(std::function<void()> shown) : shown_(std::move(shown)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) shown_();
    return false;
  }

 private:
  std::function<void()> shown_;
};

class WorkingPeer : public tk::PeerOf<QDialog> {
 public:
  explicit WorkingPeer(WSCbase* owner)
      : tk::PeerOf<QDialog>(owner),
        label_(new QLabel(qt())),
        meter_(new QProgressBar(qt())),
        cancel_(new QPushButton(QStringLiteral("Cancel"), qt())) {
    qt()->setModal(false);
    meter_->setRange(0, 100);
    meter_->setFormat(QStringLiteral("%p%"));
    auto* layout = new QVBoxLayout(qt());
    layout->addWidget(label_);
    layout->addWidget(meter_);
    layout->addWidget(cancel_, 0, Qt::AlignRight);
    routeTo(cancel_, &QPushButton::clicked, [this] { qt()->close(); });
    // A window the window system only unmaps (minimised, alone or with the
    // main window) goes on with its popup: only a hide of the code's own, or
    // a close, ends it.
    routeEventIf(QEvent::Hide, [this](QEvent* e) {
      if (!e->spontaneous()) hidden();
      return false;
    });
    // Each show asks the window system afresh; it has taken the window in
    // once it shows it, or keeps it minimised (with the main window).
    routeEventIf(QEvent::Show, [this](QEvent* e) {
      if (e->spontaneous()) return false;
      takenIn_ = false;
      hideDue_ = false;
      if (QWindow* window = qt()->windowHandle()) window->installEventFilter(&exposeWatch_);
      return false;
    });
    routeEventIf(QEvent::WindowStateChange, [this](QEvent*) {
      if (qt()->isMinimized()) takenIn();
      return false;
    });
  }

  void apply(const std::string& name, const WSCvariant& value) override {
    if (!widget()) return;
    if (name == "value") {
      shown_.percent = value.toLong();
      showLater();
      step();
    } else if (name == "labelString") {
      shown_.label = value.toText();
      showLater();
      step();
    } else if (name == "titleString") {
      qt()->setWindowTitle(tk::toQString(value.toText()));
    } else if (name == "cancel") {
      cancel_->setVisible(value.toLong() != 0);
    } else if (name == "x" || name == "y" || name == "width" || name == "height") {
      place();
    } else if (name == "vis") {
      if (value.toLong() != 0) hideDue_ = false;  // it stays up
      if (showDue_) {
        // Not on the screen yet: shown when the first frame is due, or never
        // when code hides it before.
        if (value.toLong() != 0) return;
        showDue_ = false;
        if (popping_) loop_.exit(1);
        return;
      }
      // Code hid it before its first frame brought it up (the timer of that
      // frame found it hidden already): the popup ends all the same.
      if (value.toLong() == 0 && !qt()->isVisible()) {
        if (popping_) loop_.exit(1);
        return;
      }
      // Shown, but not yet taken in by the window system: a window manager
      // that serves the show late would map the window after this hide, and
      // keep it up, blank. It goes once it has come up; the popup ends now.
      if (value.toLong() == 0 && !takenIn_) {
        hideDue_ = true;
        if (popping_) loop_.exit(1);
        return;
      }
      setShown(value.toLong() != 0);
    } else {
      tk::PeerOf<QDialog>::apply(name, value);
    }
  }

  long popup() {
    if (tk::closing()) return 0;
    popping_ = true;
    steps_ = 0;
    // A load that ends within the first frame leaves no dialog behind that
    // nobody could see: the window comes up when that frame is due. (A test
    // that closes it after some change needs it up at once.)
    showDue_ = !owner()->getVisible() && !tk::answers::workingCloseAhead();
    owner()->setVisible(true);
    if (showDue_) {
      QTimer::singleShot(kFirstFrame, qt(), [this] {
        if (!showDue_) return;
        showDue_ = false;
        if (owner()->getVisible()) apply("vis", WSCvariant(1L));
      });
    }
    const int code = loop_.execFrames();
    popping_ = false;
    showDue_ = false;
    if (owner()->getVisible()) owner()->setVisible(false);
    return code;
  }

 protected:
  const char* const* followed() const override {
    static const std::vector<const char*> names = tk::followedNames(
        tk::PeerOf<QDialog>::followed(), {"titleString", "labelString", "cancel", "value"});
    return names.data();
  }

 private:
  // x and y count from the parent window's corner, like every child's.
  void place() {
    QPoint at(static_cast<int>(owner()->getProperty("x").toLong()),
              static_cast<int>(owner()->getProperty("y").toLong()));
    if (QWidget* parent = qt()->parentWidget()) at = parent->mapToGlobal(at);
    qt()->setGeometry(at.x(), at.y(), static_cast<int>(owner()->getProperty("width").toLong()),
                      static_cast<int>(owner()->getProperty("height").toLong()));
  }

  // The meter repaints itself at once on every new percentage: the changes
  // of one frame reach the widgets together, when the event loop next runs.
  void showLater() {
    if (showPending_) return;
    showPending_ = true;
    QMetaObject::invokeMethod(
        qt(), [this] { show(); }, Qt::QueuedConnection);
  }

  void show() {
    showPending_ = false;
    meter_->setValue(static_cast<int>(shown_.percent));
    label_->setText(tk::toQString(shown_.label));
  }

  // The stored values may already be ahead of what is shown: a loading
  // thread's changes reach the dialog a frame later.
  void step() {
    if (!popping_) return;
    ++steps_;
    // The user acts right after this change was shown.
    tk::answers::WorkingDue due = tk::answers::recordWorkingStep(shown_, steps_);
    if (due.act) due.act();
    if (due.close) qt()->close();
  }

  // Hidden by code; every other way of hiding it is the user's.
  void setShown(bool on) {
    byCode_ = !on;
    tk::PeerOf<QDialog>::apply("vis", WSCvariant(on ? 1L : 0L));
    byCode_ = false;
  }

  void takenIn() {
    takenIn_ = true;
    if (!hideDue_) return;
    hideDue_ = false;
    // Not inside the window system's event.
    QMetaObject::invokeMethod(
        qt(),
        [this] {
          if (!owner()->getVisible()) setShown(false);
        },
        Qt::QueuedConnection);
  }

  void hidden() {
    const bool byCode = byCode_;
    // The model follows a dialog the user closed.
    if (owner()->getVisible()) owner()->setVisible(false);
    if (popping_) loop_.exit(byCode ? 1 : 0);
  }

  QLabel* label_;
  QProgressBar* meter_;
  QPushButton* cancel_;
  tk::NestedLoop loop_;
  bool popping_ = false;
  bool byCode_ = false;
  long steps_ = 0;
  tk::answers::WorkingStep shown_{0, ""};
  bool showPending_ = false;
  bool showDue_ = false;
  bool takenIn_ = false;  // the window system has shown it since its show
  bool hideDue_ = false;  // code hid it before that
  ExposeWatch exposeWatch_{[this] { takenIn(); }};
  static constexpr std::chrono::milliseconds kFirstFrame{16};
};

}  // namespace

long WSCworkingDialog::popup() {
  auto* p = static_cast<WorkingPeer*>(peer());
  return p ? p->popup() : 0;
}

std::unique_ptr<tk::Peer> WSCworkingDialog::makePeer() {
  tk::attachGuiThread();
  return std::make_unique<WorkingPeer>(this);
}
