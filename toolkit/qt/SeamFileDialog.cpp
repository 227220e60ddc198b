// The file dialog's name field as the user works it, of toolkit/WStestSeam.h.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileDialog>
#include <QLineEdit>

#include "toolkit/WStestSeam.h"
#include "toolkit/qt/WidgetPeer.h"

namespace tk::seam {

void selectFileName(WSCbase* fileDialog) {
  auto* dialog = fileDialog && fileDialog->peer()
                     ? qobject_cast<QFileDialog*>(fileDialog->peer()->widget())
                     : nullptr;
  if (!dialog || !dialog->isVisible()) return;
  // The name field is the dialog's one text field.
  auto* name = dialog->findChild<QLineEdit*>();
  if (!name) return;
  // A window system activates a window asynchronously: its answer is waited
  // for (a second at most) before the focus moves, or the field would have
  // the focus only within its window, and the dialog, taking it for
  // unfocused, would rewrite it while it is typed into.
  dialog->activateWindow();
  const QDeadlineTimer deadline(1000);
  do {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  } while (!dialog->isActiveWindow() && !deadline.hasExpired());
  name->setFocus(Qt::MouseFocusReason);
  name->selectAll();
}

}  // namespace tk::seam
