// The file dialog as the test seam of toolkit/WStestSeam.h sees it: what it
// shows, and where its entries and its Open button stand for the pointer.
#include <QAbstractItemView>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QThread>
#include <QTreeView>

#include "toolkit/WSCfileSelect.h"
#include "toolkit/WStestSeam.h"
#include "toolkit/qt/Convert.h"
#include "toolkit/qt/WidgetPeer.h"

namespace tk::seam {
namespace {

QFileDialog* fileDialog() {
  const tk::WidgetPeer* peer = WSGIappFileSelect()->peer();
  return peer ? qobject_cast<QFileDialog*>(peer->widget()) : nullptr;
}

QFileDialog* shownFileDialog() {
  QFileDialog* dialog = fileDialog();
  return dialog && dialog->isVisible() ? dialog : nullptr;
}

// The view showing the folder's entries (a list or the details).
QAbstractItemView* entriesView(QFileDialog* dialog) {
  for (const char* name : {"listView", "treeView"}) {
    auto* view = dialog->findChild<QAbstractItemView*>(QLatin1String(name));
    if (view && view->isVisible()) return view;
  }
  return nullptr;
}

int shownEntries(QAbstractItemView* view) {
  return view->model()->rowCount(view->rootIndex());
}

QModelIndex shownEntry(QAbstractItemView* view, const QString& name) {
  const QModelIndex root = view->rootIndex();
  for (int row = 0; row < shownEntries(view); ++row) {
    const QModelIndex entry = view->model()->index(row, 0, root);
    if (entry.data().toString() == name) return entry;
  }
  return {};
}

// The entries the folder shown holds, as the dialog lists them: every
// folder, and the files its name filter takes.
int folderEntries(QFileDialog* dialog) {
  return static_cast<int>(
      dialog->directory()
          .entryList(dialog->nameFilters(), QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot)
          .size());
}

ScreenPoint screenPoint(QPoint p) {
  return {p.x(), p.y()};
}

}  // namespace

FileDialogView fileDialogView() {
  QFileDialog* dialog = fileDialog();
  if (!dialog) return {};
  auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  return {dialog->isVisible(), toUtf8(dialog->directory().absolutePath()),
          field ? toUtf8(field->text()) : std::string(),
          field ? toUtf8(field->selectedText()) : std::string()};
}

// The model reads a folder on a thread of its own and shows the entries in
// the order they came; on a desktop the details that come in next sort them
// before a user can point at one, offscreen only a later click does, which
// moves them under the pointer. So once every entry is in, the listing is
// sorted here as its header shows it.
ScreenPoint fileDialogEntry(const std::string& name) {
  QFileDialog* dialog = shownFileDialog();
  QAbstractItemView* view = dialog ? entriesView(dialog) : nullptr;
  if (!view) return {};
  for (int round = 0; round < 400 && shownEntries(view) < folderEntries(dialog); ++round) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QThread::msleep(5);
  }
  if (auto* details = qobject_cast<QTreeView*>(view)) {
    const QHeaderView* header = details->header();
    const Qt::SortOrder order = header->sortIndicatorOrder();
    const int column = header->sortIndicatorSection();
    view->model()->sort(column,
                        order == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder);
    view->model()->sort(column, order);
  }
  QCoreApplication::processEvents();
  const QModelIndex entry = shownEntry(view, toQString(name));
  if (!entry.isValid()) return {};
  view->scrollTo(entry);
  return screenPoint(view->viewport()->mapToGlobal(view->visualRect(entry).center()));
}

void awaitFileDialogListing(const std::string& folder) {
  QFileDialog* dialog = shownFileDialog();
  auto* model = dialog ? dialog->findChild<QFileSystemModel*>() : nullptr;
  if (!model) return;
  const QString path = toQString(folder);
  const QModelIndex index = model->index(path);
  const int entries = static_cast<int>(
      QDir(path)
          .entryList(dialog->nameFilters(), QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot)
          .size());
  for (int round = 0; round < 400 && model->rowCount(index) < entries; ++round) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QThread::msleep(5);
  }
  // The model tells the listing is in after its last entries.
  for (int round = 0; round < 10; ++round) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QThread::msleep(5);
  }
}

ScreenPoint fileDialogOpenButton() {
  QFileDialog* dialog = shownFileDialog();
  auto* box = dialog ? dialog->findChild<QDialogButtonBox*>() : nullptr;
  QPushButton* open = box ? box->button(QDialogButtonBox::Open) : nullptr;
  return open ? screenPoint(open->mapToGlobal(open->rect().center())) : ScreenPoint{};
}

}  // namespace tk::seam
