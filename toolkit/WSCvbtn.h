// A push button: its procedures of WSEV_ACTIVATE run when it is pressed.
//
// Properties followed: "labelString" (the text on the face), "font"
// (application font number) and "gradation", the colour gradient of the face:
// 0 none, 1 top-left to bottom-right, 2 top-right to bottom-left,
// 3 bottom-left to top-right, 4 bottom-right to top-left, 5 top to bottom,
// 6 bottom to top, 7 left to right, 8 right to left (light to dark).
// "marginTop", "marginBottom", "marginLeft", "marginRight" (default 2): blank
// pixels between the face's frame and the label; "autoLineFeeding" 1: the
// label wraps onto further lines where it is wider than that box, at blanks
// where it can, else between any two characters. "emboss" (default 1): the
// face is raised; 0 a flat face. "twinBlink" 1: twin-blink mode, shown as a
// second, dark frame line inside the face. A face painted by the toolkit
// shows the keyboard focus as a frame in the highlight colour.
//
// Qt side: toolkit/qt/ButtonPeers.cpp.
#pragma once

#include "toolkit/WSCbase.h"

class WSCvbtn : public WSCbase {
 public:
  WSCvbtn(WSCbase* parent, const char* name);

  // Presses the button as the pointer would (for tests and tools).
  void simulateClick();

 protected:
  std::unique_ptr<tk::Peer> makePeer() override;
  WSCvariant defaultProperty(const std::string& name) const override;
};
