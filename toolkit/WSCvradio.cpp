#include "toolkit/WSCvradio.h"

#include "toolkit/qt/ButtonPeers.h"

WSCvradio::WSCvradio(WSCbase* parent, const char* name) : WSCvtoggle(parent, name) {}

std::unique_ptr<tk::WidgetPeer> WSCvradio::makePeer() {
  return std::make_unique<tk::TogglePeer<QRadioButton>>(this);
}
