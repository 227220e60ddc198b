#include "toolkit/WSCmessageDialog.h"

#include <QDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "toolkit/WSCwindow.h"
#include "toolkit/private/TestSeamState.h"
#include "toolkit/qt/EventLoops.h"
#include "toolkit/qt/Frames.h"
#include "toolkit/qt/GuiLock.h"
#include "toolkit/qt/Routed.h"

namespace {

class MessagePeer : public tk::PeerOf<QDialog> {
 public:
  explicit MessagePeer(WSCbase* owner)
      : tk::PeerOf<QDialog>(owner),
        label_(new QLabel(qt())),
        ok_(new QPushButton(QStringLiteral("OK"), qt())),
        cancel_(new QPushButton(QStringLiteral("Cancel"), qt())) {
    qt()->setModal(false);
    label_->setAlignment(Qt::AlignCenter);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(qt());
    layout->addWidget(label_, 1);
    layout->addLayout(buttons);
    ok_->setDefault(true);
    QObject::connect(ok_, &QPushButton::clicked, qt(), [this] { finish(1); });
    QObject::connect(cancel_, &QPushButton::clicked, qt(), [this] { finish(0); });
    qt()->onEvent = [this](QEvent* e) {
      if (e->type() == QEvent::Hide && loop_.running()) loop_.exit(0);
      return false;
    };
  }

  void apply(const std::string& name, const WSCvariant& value) override {
    if (!widget()) return;
    if (name == "labelString") {
      label_->setText(QString::fromStdString(value.toText()));
    } else if (name == "titleString") {
      qt()->setWindowTitle(QString::fromStdString(value.toText()));
    } else if (name == "cancel") {
      cancel_->setVisible(value.toLong() != 0);
    } else {
      tk::PeerOf<QDialog>::apply(name, value);
    }
  }

  long popup() {
    const long answer = tk::seam::messageAnswer();
    if (answer >= 0) {
      tk::seam::recordMessage(
          {owner()->getProperty("titleString").toText(),
           owner()->getProperty("labelString").toText(), owner()->getProperty("width").toLong(),
           owner()->getProperty("height").toLong(), owner()->getProperty("cancel").toLong()});
      return answer;
    }
    if (tk::closing()) return 0;
    if (owner()->getProperty("defaultPosition").toLong() != 0) centre();
    owner()->setVisible(true);
    const int code = loop_.exec();
    if (owner()->getVisible()) owner()->setVisible(false);
    return code;
  }

 protected:
  const char* const* followed() const override {
    static const std::vector<const char*> names = tk::followedNames(
        tk::PeerOf<QDialog>::followed(), {"titleString", "labelString", "cancel"});
    return names.data();
  }

 private:
  void finish(int code) {
    loop_.exit(code);
    owner()->setVisible(false);
  }

  // Centred on the main window, or on the screen when none is shown.
  void centre() {
    QRect around;
    for (WSCmainWindow* w : WSCmainWindow::instances()) {
      if (w->peer() && w->peer()->widget() && w->peer()->widget()->isVisible()) {
        around = w->peer()->widget()->frameGeometry();
        break;
      }
    }
    if (around.isNull() && QGuiApplication::primaryScreen())
      around = QGuiApplication::primaryScreen()->availableGeometry();
    const long w = owner()->getProperty("width").toLong();
    const long h = owner()->getProperty("height").toLong();
    owner()->setProperty("x", static_cast<long>(around.center().x() - w / 2));
    owner()->setProperty("y", static_cast<long>(around.center().y() - h / 2));
  }

  QLabel* label_;
  QPushButton* ok_;
  QPushButton* cancel_;
  tk::NestedLoop loop_;
};

}  // namespace

WSCmessageDialog::WSCmessageDialog(WSCbase* parent, const char* name) : WSCbase(parent, name) {}

WSCmessageDialog::~WSCmessageDialog() = default;

long WSCmessageDialog::popup() {
  auto* p = static_cast<MessagePeer*>(peer());
  return p ? p->popup() : 0;
}

std::unique_ptr<tk::WidgetPeer> WSCmessageDialog::makePeer() {
  tk::attachGuiThread();
  return std::make_unique<MessagePeer>(this);
}

WSCvariant WSCmessageDialog::defaultProperty(const std::string& name) const {
  if (name == "vis") return WSCvariant(0L);
  if (name == "width") return WSCvariant(400L);
  if (name == "height") return WSCvariant(130L);
  if (name == "titleString") return WSCvariant("Message");
  if (name == "labelString") return WSCvariant("");
  if (name == "cancel") return WSCvariant(1L);
  if (name == "defaultPosition") return WSCvariant(1L);
  return WSCbase::defaultProperty(name);
}

void WSCmessageDialog::propertyChanged(const std::string& name, const WSCvariant& value) {
  tk::runOnGui([&] { WSCbase::propertyChanged(name, value); });
}

WSCmessageDialog* WSGIappMessageDialog() {
  // Belongs to the toolkit and lives as long as the program.
  static WSCmessageDialog* dialog = [] {
    auto* d = new WSCmessageDialog(nullptr, "messageDialog");
    d->initialize();
    return d;
  }();
  return dialog;
}
