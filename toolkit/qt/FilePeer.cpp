// The Qt side of the shared file dialog: Qt's own file dialog on every
// desktop, run in a nested loop, with three rules of the toolkit's on top:
//
// - The proposed name is selected, with the keyboard, until the user works
//   the dialog: when it shows, and again when the folder's listing comes in.
// - The user has worked the dialog from the first key or click of theirs
//   that reaches its window. The window sees input before it hands it to a
//   widget, so before a click moves the focus.
// - The one click that may reach the dialog first without being the user's
//   is the second half of the double-click that opened it: a press at the
//   spot where the pointer stood when the dialog came up, within the
//   double-click time and distance. The dialog does not take it.
//
// Everything else (a click in the list, Return, Open, a double-click) is
// Qt's dialog's own.
#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QCursor>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSet>
#include <QStyleHints>
#include <QThread>
#include <QTreeView>
#include <QWindow>

#include "toolkit/WSCfileSelect.h"
#include "toolkit/WStestSeam.h"
#include "toolkit/private/GuiLock.h"
#include "toolkit/private/ProgramRun.h"
#include "toolkit/qt/Convert.h"
#include "toolkit/qt/EventLoops.h"
#include "toolkit/qt/FileDialogLeaks.h"
#include "toolkit/qt/Frames.h"
#include "toolkit/qt/Routed.h"

namespace {

// The user's input as it reaches the dialog's window during one popup.
class UserInput : public QObject {
 public:
  // A popup starts: nothing worked yet, the pointer where it stands now.
  void start() {
    worked_ = false;
    firstPress_ = true;
    droppingClick_ = false;
    pointer_ = QCursor::pos();
    since_.start();
  }
  bool worked() const { return worked_; }

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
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
      case QEvent::KeyPress:
      case QEvent::InputMethod:
        worked_ = true;
        return false;
      default:
        return false;
    }
  }

 private:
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
};

// Return in the name completer's list. Qt's completer closes its list on
// Return and keeps the key from the dialog, so a name typed whole (the list
// shows the one entry it matches) would need a second Return. Here Return
// closes the list and confirms the name as it stands in the field, as
// Return in the field does.
class CompleterReturn : public QObject {
 public:
  explicit CompleterReturn(QFileDialog* dialog) : dialog_(dialog) {}

 protected:
  bool eventFilter(QObject* list, QEvent* e) override {
    if (e->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(e)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    static_cast<QWidget*>(list)->hide();
    static_cast<QDialog*>(dialog_)->accept();  // the file dialog's own accept
    return true;
  }

 private:
  QFileDialog* dialog_;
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

class FilePeer : public tk::PeerOf<QFileDialog> {
 public:
  explicit FilePeer(WSCbase* owner) : tk::PeerOf<QFileDialog>(owner) {
    // The same dialog on every desktop, and one the tests can run headless.
    qt()->setOption(QFileDialog::DontUseNativeDialog, true);
    // Any name the user confirms is the program's to judge: a missing file
    // gets the program's own message, not the dialog's.
    qt()->setFileMode(QFileDialog::AnyFile);
    qt()->setAcceptMode(QFileDialog::AcceptOpen);
    tk::qtfix::steadyHeaderSpacer(qt());
    routeTo(&QFileDialog::finished, [this](int result) { loop_.exit(result); });
    // The model reads a folder on a thread of its own: the listing of a
    // folder not read before comes in after the dialog shows.
    if (auto* model = qt()->findChild<QFileSystemModel*>())
      routeTo(model, &QFileSystemModel::directoryLoaded, [this](const QString& folder) {
        listed_.insert(folder);
        proposeName();
      });
    for (QCompleter* completer : qt()->findChildren<QCompleter*>())
      if (QWidget* list = completer->popup()) {
        list->installEventFilter(&popupGuard_);
        list->installEventFilter(&completerReturn_);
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
    tk::qtfix::dropStaleFocusLinks(qt());
    input_.start();
    owner()->setVisible(true);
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

  tk::seam::FileDialogView view() const {
    QLineEdit* field = nameField();
    return {qt()->isVisible(), tk::toUtf8(qt()->directory().absolutePath()),
            field ? tk::toUtf8(field->text()) : std::string(),
            field ? tk::toUtf8(field->selectedText()) : std::string()};
  }

  // Where the entry `name` of the folder shown stands on the screen, once
  // the folder's listing is in, as a user sees it before pointing at an
  // entry; a null point when it holds no such entry. The model reads a
  // folder on a thread of its own and shows the entries in the order they
  // came; on a desktop the details that come in next sort them at once,
  // offscreen only a later click does, which moves them under the pointer.
  // So the listing is sorted here as its header shows it.
  QPoint entryPlace(const QString& name) const {
    const QString folder = qt()->directory().absolutePath();
    for (int round = 0; round < 400 && !listed_.contains(folder); ++round) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
      QThread::msleep(5);
    }
    QAbstractItemView* view = entriesView();
    if (auto* details = qobject_cast<QTreeView*>(view)) {
      const QHeaderView* header = details->header();
      const Qt::SortOrder order = header->sortIndicatorOrder();
      const int column = header->sortIndicatorSection();
      view->model()->sort(column,
                          order == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder);
      view->model()->sort(column, order);
    }
    QCoreApplication::processEvents();
    const QModelIndex entry = shownEntry(name);
    return entry.isValid() ? placeOf(entry) : QPoint();
  }

  QPoint openButtonPlace() const {
    auto* box = qt()->findChild<QDialogButtonBox*>();
    QPushButton* open = box ? box->button(QDialogButtonBox::Open) : nullptr;
    return open ? open->mapToGlobal(open->rect().center()) : QPoint();
  }

 protected:
  const char* const* followed() const override {
    static const std::vector<const char*> names =
        tk::followedNames(tk::PeerOf<QFileDialog>::followed(), {"titleString", "modal"});
    return names.data();
  }

 private:
  // The view showing the folder's entries (a list or the details).
  QAbstractItemView* entriesView() const {
    for (const char* viewName : {"listView", "treeView"}) {
      auto* view = qt()->findChild<QAbstractItemView*>(QLatin1String(viewName));
      if (view && view->isVisible()) return view;
    }
    return nullptr;
  }

  QModelIndex shownEntry(const QString& name) const {
    QAbstractItemView* view = entriesView();
    if (!view) return {};
    const QModelIndex root = view->rootIndex();
    for (int row = 0; row < view->model()->rowCount(root); ++row) {
      const QModelIndex entry = view->model()->index(row, 0, root);
      if (entry.data().toString() == name) return entry;
    }
    return {};
  }

  QPoint placeOf(const QModelIndex& entry) const {
    QAbstractItemView* view = entriesView();
    view->scrollTo(entry);
    return view->viewport()->mapToGlobal(view->visualRect(entry).center());
  }

  QLineEdit* nameField() const {
    return qt()->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  }

  // Until the user works the dialog, the name field has the keyboard with
  // the proposed name wholly selected, so that what the user types replaces
  // it.
  void proposeName() {
    QLineEdit* field = nameField();
    if (input_.worked() || !field || !qt()->isVisible()) return;
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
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
  // The folders whose listing came in, for entryPlace(); the model keeps a
  // node for each of them anyway.
  QSet<QString> listed_;
  CompleterReturn completerReturn_{qt()};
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

namespace tk::seam {
namespace {

FilePeer* shownDialog() {
  auto* p = static_cast<FilePeer*>(WSGIappFileSelect()->peer());
  return p && p->widget() && p->widget()->isVisible() ? p : nullptr;
}

ScreenPoint screenPoint(QPoint p) {
  return {p.x(), p.y()};
}

}  // namespace

FileDialogView fileDialogView() {
  auto* p = static_cast<FilePeer*>(WSGIappFileSelect()->peer());
  return p ? p->view() : FileDialogView{};
}

ScreenPoint fileDialogEntry(const std::string& name) {
  FilePeer* p = shownDialog();
  return p ? screenPoint(p->entryPlace(tk::toQString(name))) : ScreenPoint{};
}

ScreenPoint fileDialogOpenButton() {
  FilePeer* p = shownDialog();
  return p ? screenPoint(p->openButtonPlace()) : ScreenPoint{};
}

}  // namespace tk::seam
