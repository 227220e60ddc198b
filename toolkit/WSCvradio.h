// A radio button: a toggle drawn with a round indicator. Its group rules are
// the toggle's (see WSCvtoggle.h).
#pragma once

#include "toolkit/WSCvtoggle.h"

class WSCvradio : public WSCvtoggle {
 public:
  WSCvradio(WSCbase* parent, const char* name);

 protected:
  std::unique_ptr<tk::WidgetPeer> makePeer() override;
};
