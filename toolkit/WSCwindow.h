// Top-level windows of the toolkit: a window without a parent widget, placed
// by its "x" and "y" on the screen, titled by "titleString".
//
// WSCmainWindow is the program's main window. The application device
// (WSDappDev) runs its event loop until the last visible main window is
// closed; closing it also ends every nested loop of the dialogs, which then
// return as if they had been closed.
//
// Children of a window or form are placed by their "x", "y", "width" and
// "height" in pixels from the parent's top-left corner. A child that sets
// anchor flags ("anchorTopFlag", "anchorBottomFlag", "anchorLeftFlag",
// "anchorRightFlag", 1 = on) follows those edges of its parent when the parent
// is resized, keeping the distances "anchorTop", "anchorBottom", "anchorLeft"
// and "anchorRight" (0 when not set): with both flags of an axis it stretches,
// with one it moves with that edge, with none it stays where it is.
//
// Keyboard focus: a control's "tab" and "backtab" properties name (by instance
// name) the control that Tab and Shift+Tab move to; "upward", "downward",
// "leftward" and "rightward" name the control each arrow key moves to. A key
// whose link is not set leaves the focus where it is.
//
// Qt side: toolkit/qt/WindowPeer.cpp; anchors and focus links in
// toolkit/qt/Frames.cpp.
#pragma once

#include "toolkit/WSCbase.h"

class WSCwindow : public WSCbase {
 public:
  WSCwindow(WSCbase* parent, const char* name);
  ~WSCwindow() override;

 protected:
  std::unique_ptr<tk::Peer> makePeer() override;
  WSCvariant defaultProperty(const std::string& name) const override;
};

class WSCmainWindow : public WSCwindow {
 public:
  WSCmainWindow(WSCbase* parent, const char* name);
  ~WSCmainWindow() override;

  // The main windows made so far, in creation order.
  static const std::vector<WSCmainWindow*>& instances();
};
