// The shared message dialog: one object for the whole program, made on first
// use, whose properties persist between uses. Properties: "labelString" (the
// message, lines separated by "\n"), "titleString", "width", "height",
// "defaultPosition" (1: centred on the main window; 0: at "x", "y"),
// "cancel" (1: a cancel button next to OK).
//
// popup() shows the message in a window of its own and runs a nested event
// loop until that window is closed. It is not modal: other windows keep
// taking input meanwhile, so a popup() may come while others run. Each shows
// the properties as they were at its call and stays readable until the user
// closes it. Nested loops return innermost first: a popup whose window was
// closed returns once the popups begun after it have returned. Answers 1 for
// OK, 0 for cancel, closing the window, or the main window being closed.
//
// show() shows the message the same way but returns at once: for a message
// whose answer nobody waits for, it holds no caller below the loops of
// dialogs opened after it.
//
// Placing: a window goes where "defaultPosition" puts it. Over a message
// still on screen it cascades 24 px down and right from the newest one it
// would cover, so the edge of the window it steps from shows. Every window
// stays inside the screen's available area, its frame included (as far as
// the main window's frame tells it): a cascade step that would cross the
// bottom edge goes on at the area's top, one that would cross the right edge
// at its left. Once the cascade has wrapped, a later window may stand wholly
// over an earlier one on a small screen (from about 19 windows on 800 x 600).
//
// Setting "vis" to 0 closes every window of the dialog.
//
// Qt side: toolkit/qt/MessageWindow.cpp.
#pragma once

#include "toolkit/WSCbase.h"

namespace tk::answers {
struct ShownMessage;  // toolkit/WSdialogAnswers.h
}

class WSCmessageDialog : public WSCbase {
 public:
  WSCmessageDialog(WSCbase* parent, const char* name);
  ~WSCmessageDialog() override;

  long popup();
  void show();

 protected:
  std::unique_ptr<tk::Peer> makePeer() override;
  WSCvariant defaultProperty(const std::string& name) const override;
  void propertyChanged(const std::string& name, const WSCvariant& value) override;

 private:
  // The Qt side: shows `message` in a window of its own until it is closed,
  // answering 1 for OK and 0 otherwise; shows it and returns at once; and
  // closes every window of this dialog.
  long runWindow(const tk::answers::ShownMessage& message);
  void showWindow(const tk::answers::ShownMessage& message);
  void closeWindows();
};

// The shared message dialog.
WSCmessageDialog* WSGIappMessageDialog();
