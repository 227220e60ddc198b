// A push button: its procedures of WSEV_ACTIVATE run when it is pressed.
//
// Properties followed: "labelString" (the text on the face), "font"
// (application font number) and "gradation", the colour gradient of the face:
// 0 none, 1 top-left to bottom-right, 2 top-right to bottom-left,
// 3 bottom-left to top-right, 4 bottom-right to top-left, 5 top to bottom,
// 6 bottom to top, 7 left to right, 8 right to left (light to dark).
#pragma once

#include "toolkit/WSCbase.h"

class WSCvbtn : public WSCbase {
 public:
  WSCvbtn(WSCbase* parent, const char* name);

  // Presses the button as the pointer would (for tests and tools).
  void simulateClick();
  // The pixel of the face as drawn now, 0xRRGGBB (0 outside), for tests.
  unsigned long facePixelAt(long x, long y) const;

 protected:
  std::unique_ptr<tk::WidgetPeer> makePeer() override;
  WSCvariant defaultProperty(const std::string& name) const override;
};
