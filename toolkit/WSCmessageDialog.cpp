/*
 * popup() and show() first take a snapshot of the dialog's properties as a ShownMessage. If an
 * answer is queued, they record the snapshot and use that answer instead of a window. Otherwise,
 * unless the program is closing, they hand the snapshot to the Qt side. Hiding the dialog closes
 * its windows on the GUI thread. One shared instance is made by WSGIappMessageDialog and never
 * deleted.
 */
#include "toolkit/WSCmessageDialog.h"

#include "toolkit/private/DialogAnswers.h"
#include "toolkit/private/GuiLock.h"
#include "toolkit/private/ProgramRun.h"

namespace {

// The message as the dialog's properties give it now.
tk::answers::ShownMessage messageOf(const WSCbase& dialog) {
  // Properties that were never set come from defaultProperty below, e.g. width 400 and height 130.
  return {dialog.getProperty("titleString").toText(), dialog.getProperty("labelString").toText(),
          dialog.getProperty("width").toLong(), dialog.getProperty("height").toLong(),
          dialog.getProperty("cancel").toLong()};
}

}  // namespace

WSCmessageDialog::WSCmessageDialog(WSCbase* parent, const char* name) : WSCbase(parent, name) {}

WSCmessageDialog::~WSCmessageDialog() = default;

long WSCmessageDialog::popup() {
  // Taken before anything else, so later property changes do not alter what this call shows.
  const tk::answers::ShownMessage message = messageOf(*this);
  const long answer = tk::answers::messageAnswer();
  // A negative answer means none is queued, and a window is shown instead.
  if (answer >= 0) {
    tk::answers::recordMessage(message);
    return answer;
  }
  // While the program is closing, no window opens and the answer is 0.
  if (tk::closing()) return 0;
  return runWindow(message);
}

void WSCmessageDialog::show() {
  const tk::answers::ShownMessage message = messageOf(*this);
  // The queued answer's value is not used here; only whether one is queued matters.
  if (tk::answers::messageAnswer() >= 0) {
    tk::answers::recordMessage(message);
    return;
  }
  if (tk::closing()) return;
  showWindow(message);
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
  // Hiding the dialog closes every window its popups show.
  if (name != "vis" || value.toLong() != 0) return;
  // Posted to the GUI thread; setting "vis" to nonzero does nothing extra.
  tk::runOnGui([this] { closeWindows(); });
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
