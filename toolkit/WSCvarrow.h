// An arrow button: runs its WSEV_ACTIVATE procedures when pressed.
// "arrowDirection": 3 up (default), 4 down, 0 left, 1 right. "gradation" is
// the colour gradient of its face (0 none, 1 to 8 as for push buttons); a
// gradient face shows the keyboard focus as a frame in the highlight colour.
//
// Qt side: toolkit/qt/ArrowPeer.cpp.
#pragma once

#include "toolkit/WSCbase.h"

class WSCvarrow : public WSCbase {
 public:
  WSCvarrow(WSCbase* parent, const char* name);
  ~WSCvarrow() override;

  // Presses the button as the pointer would (for tests and tools).
  void press();

 protected:
  std::unique_ptr<tk::Peer> makePeer() override;
  WSCvariant defaultProperty(const std::string& name) const override;
};
