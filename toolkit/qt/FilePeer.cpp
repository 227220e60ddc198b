// The Qt side of the shared file dialog: Qt's own file dialog on every
// desktop, run in a nested loop, with these rules of the toolkit's on top:
//
// - The proposed name is selected, with the keyboard, until the user works
//   the dialog: when it shows, and again when a folder's listing comes in.
// - The user has worked the dialog once the name field took their input:
//   text typed, pasted or dropped into it, a composition of an input method
//   (a preedit or a commit string: Japanese is typed through one, and the
//   keys it takes never reach a window), a key or a click on the field; or
//   once they clicked in the dialog, or moved the keyboard out of the field.
//   A listing that comes in later never selects, changes or ends what the
//   user typed or is composing.
// - The one click that may reach the dialog first without being the user's
//   is the second half of the double-click that opened it: a press at the
//   spot where the pointer stood when the dialog came up, within the
//   double-click time and distance. The dialog does not take it.
//
// - It changes no file: read-only, so a drag onto a folder, F2, Delete and
//   the list's context menu move, rename, delete or make nothing.
// - A folder the user entered leaves the name field empty for the next name:
//   one named in the field (however the text came, in any form the dialog
//   takes: "~", "~/x", ".", "..", whole or relative, with a slash at the
//   end, from the name completer; the folder shown itself, which changes no
//   folder, too), or one entered from the list (its field names the file
//   clicked before) or the dialog's other controls. The field is emptied at
//   once, as the dialog enters the folder; a name typed after that is the
//   user's.
//
// Everything else (a click in the list, Return, Open, a double-click) is
// Qt's dialog's own. Keys typed after a click in the list go to the list: as
// in every desktop file dialog they search it, selecting the entry whose
// name starts with them, and the name field shows that entry.
#include <QAbstractItemView>
#include <QCompleter>
#include <QCursor>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWindow>
#include <functional>
#include <utility>

#include "toolkit/WSCfileSelect.h"
#include "toolkit/private/GuiLock.h"
#include "toolkit/private/ProgramRun.h"
#include "toolkit/qt/Convert.h"
#include "toolkit/qt/EventLoops.h"
#include "toolkit/qt/FileDialogLeaks.h"
#include "toolkit/qt/Frames.h"
#include "toolkit/qt/Routed.h"

namespace {

// The user's work in the dialog during one popup: what its name field
// receives, and the clicks that reach its window (the window sees them
// before it hands them to a widget, so before a click moves the focus).
class UserInput : public QObject {
 public:
  // The dialog came up: nothing worked yet, the pointer where it stands now.
  void start() {
    worked_ = false;
    firstPress_ = true;
    droppingClick_ = false;
    pointer_ = QCursor::pos();
    since_.start();
  }
  bool worked() const { return worked_; }
  // The name field took text the user typed, pasted or dropped.
  void edited() { worked_ = true; }

  // Watches `field` for the user's input (once however often called).
  void watchField(QLineEdit* field) {
    if (field_ == field) return;
    field_ = field;
    field->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (watched == field_) {
      fieldInput(e);
      return false;
    }
    switch (e->type()) {
      case QEvent::MouseButtonPress:
        droppingClick_ = std::exchange(firstPress_, false) &&
                         endsOpeningClick(static_cast<QMouseEvent*>(e)->globalPosition());
        if (!droppingClick_) worked_ = true;
        return droppingClick_;
      case QEvent::MouseButtonDblClick:
        return droppingClick_;
      case QEvent::MouseButtonRelease:
        return std::exchange(droppingClick_, false);
      default:
        return false;
    }
  }

 private:
  // What reaches the name field itself: a key the input method left to it,
  // a click, text or a composition from the input method, the keyboard
  // moved on by the user.
  void fieldInput(QEvent* e) {
    switch (e->type()) {
      case QEvent::KeyPress:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
        worked_ = true;
        break;
      case QEvent::InputMethod: {
        const auto* im = static_cast<QInputMethodEvent*>(e);
        if (!im->preeditString().isEmpty() || !im->commitString().isEmpty()) worked_ = true;
        break;
      }
      case QEvent::FocusOut: {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(e)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
            reason == Qt::ShortcutFocusReason)
          worked_ = true;
        break;
      }
      default:
        break;
    }
  }

  bool endsOpeningClick(QPointF at) const {
    const QStyleHints* hints = QGuiApplication::styleHints();
    return since_.elapsed() < hints->mouseDoubleClickInterval() &&
           (at.toPoint() - pointer_).manhattanLength() <= hints->mouseDoubleClickDistance();
  }

  bool worked_ = false;
  bool firstPress_ = false;
  bool droppingClick_ = false;
  QPoint pointer_;
  QElapsedTimer since_;
  QLineEdit* field_ = nullptr;
};

// Qt's file dialog, told when Return or Open took it into a folder (or kept
// it in the folder shown) in place of choosing a file: the dialog does so
// without a word to its name field, and without its directoryEntered signal.
class OpenDialog : public QFileDialog {
 public:
  using QFileDialog::QFileDialog;
  std::function<void()> onFolderEntered;

  void accept() override {
    const QStringList named = selectedFiles();
    QFileDialog::accept();
    if (isVisible() && !named.isEmpty() && QFileInfo(named.front()).isDir() && onFolderEntered)
      onFolderEntered();
  }
};

// Hides a popup that comes up while the dialog is not shown: the name
// completer may bring its list up again once a folder listing arrives,
// after the dialog is gone.
class PopupGuard : public QObject {
 public:
  explicit PopupGuard(QWidget* dialog) : dialog_(dialog) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::Show && !dialog_->isVisible())
      QMetaObject::invokeMethod(watched, "hide", Qt::QueuedConnection);
    return false;
  }

 private:
  QWidget* dialog_;
};

class FilePeer : public tk::PeerOf<OpenDialog> {
 public:
  explicit FilePeer(WSCbase* owner) : tk::PeerOf<OpenDialog>(owner) {
    // The same dialog on every desktop, and one the tests can run headless.
    qt()->setOption(QFileDialog::DontUseNativeDialog, true);
    // Any name the user confirms is the program's to judge: a missing file
    // gets the program's own message, not the dialog's.
    qt()->setFileMode(QFileDialog::AnyFile);
    qt()->setAcceptMode(QFileDialog::AcceptOpen);
    // A viewer's open dialog changes no file: no move by a drag onto a
    // folder, no rename (F2 or the context menu), no delete, no new folder.
    qt()->setOption(QFileDialog::ReadOnly, true);
    tk::qtfix::steadyHeaderSpacer(qt());
    routeTo(&QFileDialog::finished, [this](int result) { loop_.exit(result); });
    // The model reads a folder on a thread of its own: the listing of a
    // folder not read before (the one shown, or one the name completer
    // looks into) comes in after the dialog shows.
    if (auto* model = qt()->findChild<QFileSystemModel*>())
      routeTo(model, &QFileSystemModel::directoryLoaded, [this] { proposeName(); });
    if (QLineEdit* field = nameField()) {
      input_.watchField(field);
      routeTo(field, &QLineEdit::textEdited, [this] { input_.edited(); });
    }
    // A folder entered leaves the name field to the next name.
    qt()->onFolderEntered = [this] { emptyNameField(); };
    routeTo(&QFileDialog::directoryEntered, [this] { emptyNameField(); });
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
      tk::PeerOf<OpenDialog>::apply(name, value);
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
    tk::qtfix::dropStaleFocusLinks(qt());
    tk::belongToMainWindow(qt());
    owner()->setVisible(true);
    // The dialog is up: the double-click time of a click that ends the
    // opening one counts from now, however long the dialog took to show.
    input_.start();
    // The window is made when the dialog first shows, and again after Qt
    // destroyed it on a close; one filter is kept however often installed.
    if (QWindow* window = qt()->windowHandle()) window->installEventFilter(&input_);
    proposeName();
    const int result = loop_.exec();
    if (owner()->getVisible()) owner()->setVisible(false);
    closeOwnPopups();
    if (result != QDialog::Accepted) return false;
    const QStringList chosen = qt()->selectedFiles();
    if (chosen.isEmpty()) return false;
    *path = tk::toUtf8(chosen.front());
    return true;
  }

 protected:
  const char* const* followed() const override {
    static const std::vector<const char*> names =
        tk::followedNames(tk::PeerOf<OpenDialog>::followed(), {"titleString", "modal"});
    return names.data();
  }

 private:
  QLineEdit* nameField() const {
    return qt()->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  }

  // Until the user works the dialog, the name field has the keyboard with
  // the proposed name wholly selected, so that what the user types replaces
  // it. (Both would end a composition under way: Qt's field hands it to the
  // input method to commit as it stands.)
  void proposeName() {
    QLineEdit* field = nameField();
    if (input_.worked() || !field || !qt()->isVisible()) return;
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
  }

  // The dialog entered a folder, or stayed in the one shown: what named it
  // goes from the name field, and so does the name completer's list of what
  // it named (Qt's completer keeps it up under the field after the Return
  // that entered the folder, and a first click anywhere would only close it).
  void emptyNameField() {
    QLineEdit* field = nameField();
    if (!field || !qt()->isVisible()) return;
    field->clear();
    if (QCompleter* completer = field->completer())
      if (QWidget* list = completer->popup()) list->hide();
  }

  // Nothing the dialog opened outlives it: the name completer's list (a
  // window of its own, without a parent) and any list or menu of its children.
  void closeOwnPopups() {
    for (QCompleter* completer : qt()->findChildren<QCompleter*>())
      if (completer->popup()) completer->popup()->hide();
    for (QWidget* child : qt()->findChildren<QWidget*>())
      if (child->isWindow() && child->isVisible()) child->hide();
  }

  UserInput input_;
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
