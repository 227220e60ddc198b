#include "toolkit/WSCworkingDialog.h"

#include "toolkit/private/DialogAnswers.h"
#include "toolkit/private/GuiLock.h"

WSCworkingDialog::WSCworkingDialog(WSCbase* parent, const char* name) : WSCbase(parent, name) {}

WSCworkingDialog::~WSCworkingDialog() {
  tk::dropDeferred(this);
}

void WSCworkingDialog::setValue(unsigned short percent) {
  setProperty("value", static_cast<long>(percent > 100 ? 100 : percent));
}

unsigned short WSCworkingDialog::getValue() const {
  return static_cast<unsigned short>(getProperty("value").toLong());
}

WSCvariant WSCworkingDialog::defaultProperty(const std::string& name) const {
  if (name == "vis") return WSCvariant(0L);
  if (name == "width") return WSCvariant(330L);
  if (name == "height") return WSCvariant(110L);
  if (name == "value") return WSCvariant(0L);
  if (name == "cancel") return WSCvariant(1L);
  if (name == "labelString") return WSCvariant("");
  return WSCbase::defaultProperty(name);
}

void WSCworkingDialog::propertyChanged(const std::string& name, const WSCvariant& value) {
  // A thread holding the GUI lock gets its change carried to the GUI thread
  // without waiting for it: the meter and the message show at the next frame,
  // any other change (hiding the dialog) as soon as the thread unlocks.
  // (A test that closes the dialog after a given change has each change
  // shown before the thread goes on, as if the screen kept pace.)
  if (tk::answers::workingCloseAhead()) {
    tk::runOnGui([&] { WSCbase::propertyChanged(name, value); });
    return;
  }
  const bool atOnce = name != "value" && name != "labelString";
  tk::deferToGui(
      this, [this, name, value] { WSCbase::propertyChanged(name, value); }, atOnce);
}
