// The Qt side of the shared file dialog: the toolkit's own file dialog on
// every desktop, run in a nested loop.
#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>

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
      // again), until the user edits it.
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
    clickGuard_.start();
    qApp->installEventFilter(&clickGuard_);
    owner()->setVisible(true);
    selectProposedName();
    const int result = loop_.exec();
    qApp->removeEventFilter(&clickGuard_);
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

  // Until the user touches the name field, its whole text stays selected:
  // the dialog's own rewrites and focus moves do not leave a caret behind.
  void keepProposedNameSelected() {
    QLineEdit* field = nameField();
    if (touched_ || reselecting_ || !field || field->selectedText() == field->text()) return;
    reselecting_ = true;
    selectProposedName();
    reselecting_ = false;
  }

  // Keys in the name field and the completer's list over it; a key or a
  // click there is the user's own.
  class NameKeys : public QObject {
   public:
    explicit NameKeys(FilePeer* peer) : peer_(peer) {}
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::MouseButtonPress) peer_->touched_ = true;
      if (e->type() != QEvent::KeyPress) return false;
      const int key = static_cast<QKeyEvent*>(e)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) return peer_->returnInNameField();
      peer_->touched_ = true;
      return false;
    }

   private:
    FilePeer* peer_;
  };

  // The clicks that come within the double-click time after the dialog came
  // up finish the click that opened it (the second half of a double-click
  // on the button now under the dialog): the dialog does not take them.
  class ClickGuard : public QObject {
   public:
    explicit ClickGuard(QWidget* dialog) : dialog_(dialog) {}
    void start() { since_.start(); }
    bool eventFilter(QObject* watched, QEvent* e) override {
      const QEvent::Type t = e->type();
      if (t != QEvent::MouseButtonPress && t != QEvent::MouseButtonRelease &&
          t != QEvent::MouseButtonDblClick)
        return false;
      auto* w = qobject_cast<QWidget*>(watched);
      if (!w || w->window() != dialog_) return false;
      return since_.isValid() && since_.elapsed() < QApplication::doubleClickInterval();
    }

   private:
    QWidget* dialog_;
    QElapsedTimer since_;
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
  ClickGuard clickGuard_{qt()};
  bool touched_ = false;  // the user keyed or clicked in the name field during this popup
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
