// The Qt side of the shared file dialog: the toolkit's own file dialog on
// every desktop, run in a nested loop.
#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIdentityProxyModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPixmap>
#include <QWindow>

#include "toolkit/WSCfileSelect.h"
#include "toolkit/WStestSeam.h"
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
      if (QWidget* list = completer->popup()) {
        list->installEventFilter(&popupGuard_);
        list->installEventFilter(&nameKeys_);
      }
    if (QLineEdit* field = nameField()) {
      field->installEventFilter(&nameKeys_);
      // The proposed name stays selected, whatever the dialog writes into
      // the field (the folder listing arrives later and names the file
      // again), until the user works the dialog.
      routeTo(field, &QLineEdit::textEdited, [this] { touched_ = true; });
      routeTo(field, &QLineEdit::textChanged, [this] { keepProposedNameSelected(); });
      routeTo(field, &QLineEdit::selectionChanged, [this] { keepProposedNameSelected(); });
    }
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
    touched_ = false;
    typed_.clear();
    userInput_.start();
    qApp->installEventFilter(&userInput_);
    boundPopupLeftovers();
    owner()->setVisible(true);
    selectProposedName();
    const int result = loop_.exec();
    qApp->removeEventFilter(&userInput_);
    if (owner()->getVisible()) owner()->setVisible(false);
    closeOwnPopups();
    if (result != QDialog::Accepted) return false;
    const QStringList chosen = typed_.isEmpty() ? qt()->selectedFiles() : QStringList{typed_};
    if (chosen.isEmpty()) return false;
    *path = tk::toUtf8(chosen.front());
    return true;
  }

  tk::seam::FileDialogView view() const {
    QLineEdit* field = nameField();
    return {qt()->isVisible(), tk::toUtf8(qt()->directory().absolutePath()),
            field ? tk::toUtf8(field->text()) : std::string(),
            field ? tk::toUtf8(field->selectedText()) : std::string()};
  }

 protected:
  const char* const* followed() const override {
    static const std::vector<const char*> names =
        tk::followedNames(tk::PeerOf<QFileDialog>::followed(), {"titleString", "modal"});
    return names.data();
  }

 private:
  QLineEdit* nameField() const {
    return qt()->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  }

  // The name field has the keyboard with its whole text selected, so that
  // what the user types replaces it.
  void selectProposedName() {
    QLineEdit* field = nameField();
    if (!field || !qt()->isVisible()) return;
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
  }

  // Return in the name field, or in the completer's list over it, takes the
  // name as it stands in the field, whatever entry of the folder list the
  // dialog selected while the user typed: a folder is opened, anything else
  // is the answer.
  bool returnInNameField() {
    QLineEdit* field = nameField();
    if (!field || field->text().isEmpty()) return false;
    for (QCompleter* completer : qt()->findChildren<QCompleter*>())
      if (completer->popup()) completer->popup()->hide();
    const QString text = field->text();
    const QString path = QDir::isAbsolutePath(text) ? text : qt()->directory().filePath(text);
    if (QFileInfo(path).isDir()) {
      qt()->setDirectory(path);
      field->clear();
      return true;
    }
    typed_ = QDir::cleanPath(path);
    static_cast<QDialog*>(qt())->done(QDialog::Accepted);
    return true;
  }

  // Until the user works the dialog, the name field's whole text stays
  // selected: the dialog's own rewrites and focus moves leave no caret.
  void keepProposedNameSelected() {
    QLineEdit* field = nameField();
    if (touched_ || reselecting_ || !field || field->selectedText() == field->text()) return;
    reselecting_ = true;
    selectProposedName();
    reselecting_ = false;
  }

  // Return in the name field, or in the completer's list over it.
  class NameKeys : public QObject {
   public:
    explicit NameKeys(FilePeer* peer) : peer_(peer) {}
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() != QEvent::KeyPress) return false;
      const int key = static_cast<QKeyEvent*>(e)->key();
      return (key == Qt::Key_Return || key == Qt::Key_Enter) && peer_->returnInNameField();
    }

   private:
    FilePeer* peer_;
  };

  // The user's input to the dialog while it is up. Clicks that come within
  // the double-click time after it came up finish the click that opened it
  // (the second half of a double-click on the button now under the dialog):
  // the dialog does not take them. Any other key or click marks the dialog
  // as worked by the user.
  class UserInput : public QObject {
   public:
    explicit UserInput(FilePeer* peer) : peer_(peer) {}
    void start() { since_.start(); }
    bool eventFilter(QObject* watched, QEvent* e) override {
      const QEvent::Type t = e->type();
      const bool click = t == QEvent::MouseButtonPress || t == QEvent::MouseButtonRelease ||
                         t == QEvent::MouseButtonDblClick;
      if (!click && t != QEvent::KeyPress && t != QEvent::InputMethod) return false;
      auto* w = qobject_cast<QWidget*>(watched);
      if (!w || w->window() != peer_->qt()) return false;
      if (click && since_.elapsed() < QApplication::doubleClickInterval()) return true;
      if (t != QEvent::MouseButtonRelease) peer_->touched_ = true;
      return false;
    }

   private:
    FilePeer* peer_;
    QElapsedTimer since_;
  };

  // Bounds what popups would otherwise leave behind one by one.
  //
  // The file-system model answers the detail view's header, asked for its
  // first column's decoration (a blank 16x1 spacer that lines the title up
  // with the names after their icons), with a new image each time. The header
  // makes a new pixmap of it, and the icon engine files a copy in the
  // application's pixmap cache under that pixmap's own key: every paint of
  // the header (one or more per popup) added an entry that no later paint
  // finds, let go only at the cache's limit (10 MB, such an entry counting
  // 1 KB) or a quarter a minute once the program is idle. A proxy between the
  // model and the views hands out one spacer, made once, instead.
  //
  // Qt links a window's focus changes to the application when the window
  // becomes the active one, and unlinks them when another one does; but a
  // window whose platform window is destroyed, as a dialog's is each time it
  // closes, stops being the active one without being unlinked, and its next
  // activation links it once more: one more link per popup, each run on every
  // focus change in the dialog. Before the dialog shows again, while it is
  // surely not the active window, its links to the application are dropped.
  void boundPopupLeftovers() {
    if (!qt()->proxyModel()) qt()->setProxyModel(new SteadyHeaderSpacer(qt()));
    QWindow* window = qt()->windowHandle();
    if (window && window != QGuiApplication::focusWindow())
      QObject::disconnect(window, &QWindow::focusObjectChanged, QCoreApplication::instance(),
                          nullptr);
  }

  // The file-system model as the views see it, with the header's spacer made
  // once (see boundPopupLeftovers()).
  class SteadyHeaderSpacer : public QIdentityProxyModel {
   public:
    explicit SteadyHeaderSpacer(QObject* parent) : QIdentityProxyModel(parent) {
      spacer_.fill(Qt::transparent);
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
      const QVariant answer = QIdentityProxyModel::headerData(section, orientation, role);
      if (role == Qt::DecorationRole && answer.typeId() == QMetaType::QImage) return spacer_;
      return answer;
    }

   private:
    QPixmap spacer_{16, 1};
  };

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
  NameKeys nameKeys_{this};
  UserInput userInput_{this};
  bool touched_ = false;  // the user keyed or clicked in the dialog during this popup
  bool reselecting_ = false;
  QString typed_;  // the path Return took from the name field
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

namespace tk::seam {

FileDialogView fileDialogView() {
  WSCfileSelect* dialog = WSGIappFileSelect();
  auto* p = static_cast<FilePeer*>(dialog->peer());
  return p ? p->view() : FileDialogView{};
}

}  // namespace tk::seam
