// The progress dialog: a small top-level window with a message
// ("labelString"), a meter with its percentage text, and a cancel button when
// "cancel" is 1. It is not modal.
//
// popup() shows it and runs a nested event loop until the dialog is hidden,
// by code (setVisible(0), from any thread holding the GUI lock) or by the
// user closing it; it answers 1 when code hid it and 0 when the user closed
// it (window close or cancel button) or the main window was closed.
//
// Every call may come from a thread other than the GUI thread as long as
// that thread holds the GUI lock (WSDappDev::lock): the property is stored at
// once and the window follows on the GUI thread, the meter and message at its
// next frame, any other change as soon as the thread unlocks. The window
// comes up when the loop's first frame is due (16 ms), so a popup that code
// ends sooner shows none. A window that code hides before the window system
// has shown it (or kept it minimised) goes as soon as it has: a window
// manager that serves the show late would map it after the hide and keep it
// up, blank. The popup ends at the hide all the same.
//
// Qt side: toolkit/qt/WorkingPeer.cpp.
#pragma once

#include "toolkit/WSCbase.h"

class WSCworkingDialog : public WSCbase {
 public:
  WSCworkingDialog(WSCbase* parent, const char* name);
  ~WSCworkingDialog() override;

  // Sets the meter and its percentage text (values above 100 read 100).
  void setValue(unsigned short percent);
  unsigned short getValue() const;

  long popup();

 protected:
  std::unique_ptr<tk::Peer> makePeer() override;
  WSCvariant defaultProperty(const std::string& name) const override;
  void propertyChanged(const std::string& name, const WSCvariant& value) override;
};
