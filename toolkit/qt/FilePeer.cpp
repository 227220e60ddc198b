// The Qt side of the shared file dialog: the toolkit's own file dialog on
// every desktop, run in a nested loop.
#include <QAbstractItemView>
#include <QCompleter>
#include <QDir>
#include <QFileDialog>

#include "toolkit/WSCfileSelect.h"
#include "toolkit/private/GuiLock.h"
#include "toolkit/private/ProgramRun.h"
#include "toolkit/qt/Convert.h"
#include "toolkit/qt/EventLoops.h"
#include "toolkit/qt/Frames.h"
#include "toolkit/qt/Routed.h"

namespace {

class FilePeer : public tk::PeerOf<QFileDialog> {
 public:
  explicit FilePeer(WSCbase* owner) : tk::PeerOf<QFileDialog>(owner) {
    // The same dialog on every desktop, and one the tests can run headless.
    qt()->setOption(QFileDialog::DontUseNativeDialog, true);
    // Any name the user confirms is the program's to judge: a missing file
    // gets the program's own message, not the dialog's.
    qt()->setFileMode(QFileDialog::AnyFile);
    qt()->setAcceptMode(QFileDialog::AcceptOpen);
    routeTo(&QFileDialog::finished, [this](int result) { loop_.exit(result); });
    // The name completer may bring its list up again once a folder listing
    // arrives, after the dialog is gone: its list shows only with the dialog.
    for (QCompleter* completer : qt()->findChildren<QCompleter*>())
      if (QWidget* list = completer->popup()) list->installEventFilter(&popupGuard_);
  }

  void apply(const std::string& name, const WSCvariant& value) override {
    if (!widget()) return;
    if (name == "titleString") {
      qt()->setWindowTitle(tk::toQString(value.toText()));
    } else if (name == "modal") {
      qt()->setWindowModality(value.toLong() != 0 ? Qt::ApplicationModal : Qt::NonModal);
    } else {
      tk::PeerOf<QFileDialog>::apply(name, value);
    }
  }

  // Shows the dialog until the user confirms or cancels; true with the
  // confirmed path in `path`.
  bool ask(std::string* path) {
    if (tk::closing()) return false;
    const std::string mask = owner()->getProperty("maskFileName").toText();
    qt()->setNameFilter(mask.empty() ? QStringLiteral("*")
                                     : QStringLiteral("*.") + tk::toQString(mask));
    qt()->setDirectory(tk::toQString(owner()->getProperty("dirName").toText()));
    qt()->selectFile(tk::toQString(owner()->getProperty("fileName").toText()));
    owner()->setVisible(true);
    const int result = loop_.exec();
    if (owner()->getVisible()) owner()->setVisible(false);
    closeOwnPopups();
    const QStringList chosen = qt()->selectedFiles();
    if (result != QDialog::Accepted || chosen.isEmpty()) return false;
    *path = tk::toUtf8(chosen.front());
    return true;
  }

 protected:
  const char* const* followed() const override {
    static const std::vector<const char*> names =
        tk::followedNames(tk::PeerOf<QFileDialog>::followed(), {"titleString", "modal"});
    return names.data();
  }

 private:
  // Nothing the dialog opened outlives it: the name completer's list (a
  // window of its own, without a parent) and any list or menu of its children.
  void closeOwnPopups() {
    for (QCompleter* completer : qt()->findChildren<QCompleter*>())
      if (completer->popup()) completer->popup()->hide();
    for (QWidget* child : qt()->findChildren<QWidget*>())
      if (child->isWindow() && child->isVisible()) child->hide();
  }

  // Hides a popup that comes up while the dialog is not shown.
  class PopupGuard : public QObject {
   public:
    explicit PopupGuard(QWidget* dialog) : dialog_(dialog) {}
    bool eventFilter(QObject* watched, QEvent* e) override {
      if (e->type() == QEvent::Show && !dialog_->isVisible())
        QMetaObject::invokeMethod(watched, "hide", Qt::QueuedConnection);
      return false;
    }

   private:
    QWidget* dialog_;
  };

  PopupGuard popupGuard_{qt()};
  tk::NestedLoop loop_;
};

}  // namespace

std::unique_ptr<tk::Peer> WSCfileSelect::makePeer() {
  tk::attachGuiThread();
  return std::make_unique<FilePeer>(this);
}

bool WSCfileSelect::askPath(std::string* path) {
  auto* p = static_cast<FilePeer*>(peer());
  return p && p->ask(path);
}

std::string WSCfileSelect::workingFolder() {
  return tk::toUtf8(QDir::currentPath());
}
