// A printable form: a panel whose work area ("workX", "workY", "workWidth",
// "workHeight") can be printed on one page.
//
// prdraw() shows the system print dialog; unless the user cancels it prints
// one page in landscape ("orientation" 0; 1 is portrait) on which the
// drawing areas among the form's children run their expose procedures once
// more, the work area stretched to the printable area of the page (each
// axis scaled on its own). Answers 1 when a page was printed, 0 when
// the dialog was cancelled or nothing could be printed.
//
// For tests and tools, WSdialogAnswers.h can send the next prdraw() to a PDF file
// without the dialog.
//
// Qt side: toolkit/qt/PrintPage.cpp.
#pragma once

#include "toolkit/WSCform.h"

class WSCprform : public WSCform {
 public:
  WSCprform(WSCbase* parent, const char* name);
  ~WSCprform() override;

  long prdraw();

 protected:
  WSCvariant defaultProperty(const std::string& name) const override;

 private:
  // The Qt side, with the printer (toolkit/qt/PrintPage.cpp): prints the
  // work area of workW x workH pixels as prdraw() says; answers 1 when a page
  // was printed.
  long printPage(long workW, long workH);
};
