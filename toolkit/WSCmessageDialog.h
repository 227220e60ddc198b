// The shared message dialog: one object for the whole program, made on first
// use, whose properties persist between uses. Properties: "labelString" (the
// message, lines separated by "\n"), "titleString", "width", "height",
// "defaultPosition" (1: centred on the main window; 0: at "x", "y"),
// "cancel" (1: a cancel button next to OK).
//
// popup() shows it and runs a nested event loop until it is closed. It is
// not modal: other windows keep taking input meanwhile. Answers 1 for OK,
// 0 for cancel, closing the window, or the main window being closed.
#pragma once

#include "toolkit/WSCbase.h"

class WSCmessageDialog : public WSCbase {
 public:
  WSCmessageDialog(WSCbase* parent, const char* name);
  ~WSCmessageDialog() override;

  long popup();

 protected:
  std::unique_ptr<tk::WidgetPeer> makePeer() override;
  WSCvariant defaultProperty(const std::string& name) const override;
  void propertyChanged(const std::string& name, const WSCvariant& value) override;
};

// The shared message dialog.
WSCmessageDialog* WSGIappMessageDialog();
