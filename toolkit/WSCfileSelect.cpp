#include "toolkit/WSCfileSelect.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QFileDialog>
#include <QFileInfo>

#include "toolkit/private/TestSeamState.h"
#include "toolkit/qt/EventLoops.h"
#include "toolkit/qt/Frames.h"
#include "toolkit/qt/GuiLock.h"
#include "toolkit/qt/Routed.h"

namespace {

// A confirmed path: its folder and name become the dialog's.
long takePath(WSCbase* dialog, const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  if (name.empty()) return 0;
  if (slash != std::string::npos) {
    const std::string dir = slash == 0 ? "/" : path.substr(0, slash);
    dialog->setProperty("dirName", dir.c_str());
  }
  dialog->setProperty("fileName", name.c_str());
  return 1;
}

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
      qt()->setWindowTitle(QString::fromStdString(value.toText()));
    } else if (name == "modal") {
      qt()->setWindowModality(value.toLong() != 0 ? Qt::ApplicationModal : Qt::NonModal);
    } else {
      tk::PeerOf<QFileDialog>::apply(name, value);
    }
  }

  long popup() {
    if (tk::closing()) return 0;
    const std::string mask = owner()->getProperty("maskFileName").toText();
    qt()->setNameFilter(mask.empty() ? QStringLiteral("*")
                                     : QStringLiteral("*.") + QString::fromStdString(mask));
    qt()->setDirectory(QString::fromStdString(owner()->getProperty("dirName").toText()));
    qt()->selectFile(QString::fromStdString(owner()->getProperty("fileName").toText()));
    owner()->setVisible(true);
    const int result = loop_.exec();
    if (owner()->getVisible()) owner()->setVisible(false);
    closeOwnPopups();
    const QStringList chosen = qt()->selectedFiles();
    if (result != QDialog::Accepted || chosen.isEmpty()) return 0;
    return takePath(owner(), chosen.front().toStdString());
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

WSCfileSelect::WSCfileSelect(WSCbase* parent, const char* name) : WSCbase(parent, name) {}

WSCfileSelect::~WSCfileSelect() = default;

long WSCfileSelect::initialize() {
  return 1;
}

long WSCfileSelect::popup() {
  std::string answer;
  if (tk::seam::takeFileAnswer(&answer)) return takePath(this, answer);
  // Making the Qt dialog costs a folder scan: only a popup that shows it pays.
  WSCbase::initialize();
  auto* p = static_cast<FilePeer*>(peer());
  return p ? p->popup() : 0;
}

WSCstring WSCfileSelect::getFileName() const {
  std::string path = getProperty("dirName").toText() + "/" + getProperty("fileName").toText();
  for (char& c : path)
    if (c == '\\') c = '/';
  return WSCstring(path.c_str());
}

std::unique_ptr<tk::WidgetPeer> WSCfileSelect::makePeer() {
  tk::attachGuiThread();
  return std::make_unique<FilePeer>(this);
}

WSCvariant WSCfileSelect::defaultProperty(const std::string& name) const {
  if (name == "vis") return WSCvariant(0L);
  if (name == "width") return WSCvariant(460L);
  if (name == "height") return WSCvariant(460L);
  if (name == "modal") return WSCvariant(1L);
  if (name == "dirName") return WSCvariant(QDir::currentPath().toStdString().c_str());
  if (name == "fileName" || name == "maskFileName") return WSCvariant("");
  return WSCbase::defaultProperty(name);
}

WSCfileSelect* WSGIappFileSelect() {
  // Belongs to the toolkit and lives as long as the program.
  static WSCfileSelect* dialog = [] {
    auto* d = new WSCfileSelect(nullptr, "fileSelect");
    d->initialize();
    return d;
  }();
  return dialog;
}
