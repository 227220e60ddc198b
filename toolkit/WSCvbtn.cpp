#include "toolkit/WSCvbtn.h"

#include "toolkit/qt/ButtonPeers.h"

WSCvbtn::WSCvbtn(WSCbase* parent, const char* name) : WSCbase(parent, name) {}

std::unique_ptr<tk::WidgetPeer> WSCvbtn::makePeer() {
  return std::make_unique<tk::PushButtonPeer>(this);
}

WSCvariant WSCvbtn::defaultProperty(const std::string& name) const {
  if (name == "labelString") return WSCvariant(getInstanceName());
  if (name == "gradation" || name == "autoLineFeeding" || name == "twinBlink")
    return WSCvariant(0L);
  if (name == "emboss") return WSCvariant(1L);
  if (name == "marginTop" || name == "marginBottom" || name == "marginLeft" ||
      name == "marginRight")
    return WSCvariant(2L);
  return WSCbase::defaultProperty(name);
}

void WSCvbtn::simulateClick() {
  if (peer()) static_cast<QAbstractButton*>(peer()->widget())->click();
}
