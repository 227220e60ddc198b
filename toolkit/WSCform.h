// A plain panel holding other widgets at absolute positions (anchors as
// described in toolkit/WSCwindow.h). "shadowType" is its frame: -1 none,
// 0 out, 1 in, 2 etched out, 3 etched in, 4 border.
//
// Qt side: toolkit/qt/FormPeers.cpp, on toolkit/qt/FormPeer.h.
#pragma once

#include "toolkit/WSCbase.h"

class WSCform : public WSCbase {
 public:
  WSCform(WSCbase* parent, const char* name);
  ~WSCform() override;

 protected:
  std::unique_ptr<tk::Peer> makePeer() override;
};
