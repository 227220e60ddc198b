// The shared file dialog: one object for the whole program, made on first
// use, that keeps its folder, mask, name and geometry between uses.
// Properties: "dirName" (folder, UTF-8), "fileName" (name in the folder),
// "maskFileName" (an extension without the dot; only files ending in it are
// listed, folders always), "x", "y", "width", "height", "titleString",
// "modal" (1: the other windows take no input while it is up).
//
// popup() runs a nested event loop until the user confirms or cancels. It
// answers 1 only when the user confirmed a non-empty file name, whether or
// not such a file exists; then "dirName" and "fileName" hold the chosen
// folder and name. Any other end answers 0 and leaves both as they were.
// Nothing the dialog opened (the name completer's list, ...) stays on screen
// after it. A popup() while the dialog is up answers 0 at once.
//
// On every popup the name field holds "fileName" wholly selected, with the
// keyboard, until the user keys or clicks in the dialog, so a name the user
// types replaces it. A click in the list, Return, Open and a double-click
// work as in any file dialog: Return confirms what the field holds (a
// folder's name opens that folder), also while the name completer's list is
// up. The one click the dialog does not take is the second half of the
// double-click that opened it: a press where the pointer stood when the
// dialog came up, within the double-click time and distance.
//
// For tests and tools, WSdialogAnswers.h can queue the answer of the next popup().
//
// Qt side: toolkit/qt/FilePeer.cpp, with toolkit/qt/FileDialogLeaks.cpp.
#pragma once

#include "toolkit/WSCbase.h"
#include "toolkit/WSCstring.h"

class WSCfileSelect : public WSCbase {
 public:
  WSCfileSelect(WSCbase* parent, const char* name);
  ~WSCfileSelect() override;

  // The Qt dialog is made when a popup() first shows it; until then the
  // properties are kept and applied then.
  long initialize() override;
  long popup();

  // "dirName" + "/" + "fileName", every "\" turned into "/", UTF-8.
  WSCstring getFileName() const;

 protected:
  std::unique_ptr<tk::Peer> makePeer() override;
  WSCvariant defaultProperty(const std::string& name) const override;

 private:
  // The Qt side, with the dialog (toolkit/qt/FilePeer.cpp): shows the dialog
  // until the user confirms or cancels, true with the confirmed path in
  // `path`; and the program's working folder, where "dirName" starts.
  bool askPath(std::string* path);
  static std::string workingFolder();

  bool popping_ = false;
};

// The shared file dialog.
WSCfileSelect* WSGIappFileSelect();
