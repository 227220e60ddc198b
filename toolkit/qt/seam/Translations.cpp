// The words Qt's own dialogs show, of toolkit/WStestSeam.h.
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>

#include "toolkit/WSCfileSelect.h"
#include "toolkit/WStestSeam.h"
#include "toolkit/qt/Convert.h"
#include "toolkit/qt/WidgetPeer.h"

namespace tk::seam {
namespace {

// A text as the user reads it: "&" marks the key of a shortcut.
std::string shownText(QString text) {
  // Every '&' is removed, so "&Open" reads "Open".
  return toUtf8(text.remove(QLatin1Char('&')));
}

// The label is looked up by object name among all the dialog's descendants; a name not found gives
// an empty string.
std::string labelText(const QFileDialog* dialog, const char* name) {
  const auto* label = dialog->findChild<QLabel*>(QLatin1String(name));
  return label ? shownText(label->text()) : std::string();
}

// A missing box, or a box without that standard button, both give an empty string.
std::string buttonText(const QDialogButtonBox* box, QDialogButtonBox::StandardButton which) {
  const QPushButton* button = box ? box->button(which) : nullptr;
  return button ? shownText(button->text()) : std::string();
}

}  // namespace

FileDialogWords fileDialogWords() {
  const tk::WidgetPeer* peer = WSGIappFileSelect()->peer();
  const auto* dialog = peer ? qobject_cast<const QFileDialog*>(peer->widget()) : nullptr;
  // A dialog never created or not shown answers with default-constructed words.
  if (!dialog || !dialog->isVisible()) return {};
  const auto* box = dialog->findChild<QDialogButtonBox*>();
  // The fields follow in order: the look-in label, the file-name label, the file-type label, then
  // the Open and Cancel buttons.
  return {labelText(dialog, "lookInLabel"), labelText(dialog, "fileNameLabel"),
          labelText(dialog, "fileTypeLabel"), buttonText(box, QDialogButtonBox::Open),
          buttonText(box, QDialogButtonBox::Cancel)};
}

}  // namespace tk::seam
