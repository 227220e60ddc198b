// A radio button: a toggle drawn with a round indicator. Its group rules are
// the toggle's (see WSCvtoggle.h).
// Qt side: toolkit/qt/ButtonPeers.cpp.
#pragma once

#include "toolkit/WSCvtoggle.h"

class WSCvradio : public WSCvtoggle {
 public:
  WSCvradio(WSCbase* parent, const char* name);

 protected:
  std::unique_ptr<tk::Peer> makePeer() override;
};
