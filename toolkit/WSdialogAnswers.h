// Answers that tests and tools give the toolkit's dialogs in place of a
// user, so that they run without anyone at the screen: the file dialog's
// next choices, the message dialog's answer, when the working dialog is
// closed, and a PDF file for printing. Everything here is off until set; the
// program never sets it. The dialogs read them through
// toolkit/private/DialogAnswers.h.
//
// Driving the real dialogs (the pointer, the keys, steps inside their loops)
// and reading what they show is the test seam's (toolkit/WStestSeam.h), a
// library of its own that only tests and benchmarks link.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tk::answers {

// File dialog: the next popup() takes the front queued answer instead of
// showing the dialog. A path "folder/name" confirms that file (the dialog's
// "dirName" and "fileName" then hold its parts); an empty path cancels.
void queueFileAnswer(const std::string& path);
void clearFileAnswers();
// How many popup() of the file dialog ran since the last clearFileAnswers().
long fileDialogPopups();

// A rectangle on the screen, in pixels.
struct ScreenRect {
  long x = 0;
  long y = 0;
  long width = 0;
  long height = 0;
};

// Message dialog: while an answer is set (>= 0) popup() and show() record
// the message, and popup() returns the answer at once. -1 shows the dialog
// for real.
struct ShownMessage {
  std::string title;
  std::string label;
  long width;
  long height;
  long cancel;
  // Where its window stands on the screen, the frame not included (all 0 for
  // a message recorded without a window).
  ScreenRect place{};
};
void setMessageAnswer(long answer);
std::vector<ShownMessage> takeShownMessages();

// Working dialog: every change of the meter or the message is recorded as
// (percent, label) after it reached the screen; a popup() starts the record
// afresh, so it holds the changes of the latest one. With closeAfter >= 0 the
// dialog is closed as a user would close it once that many changes were
// recorded during one popup(); -1 never.
struct WorkingStep {
  long percent;
  std::string label;
};
void setWorkingClose(long closeAfter);
std::vector<WorkingStep> takeWorkingSteps();
// The user acts while the dialog is up: `act` runs on the GUI thread right
// after the afterSteps-th change of a popup() reached the screen, the thread
// making the changes waiting meanwhile (as with a close). Each action runs
// once; clearWorkingActions() drops those that have not run.
void actDuringWork(long afterSteps, std::function<void()> act);
void clearWorkingActions();

// Printing: from now on prdraw() writes its page to this PDF file without
// the print dialog (empty: show the dialog again).
void setPrintToPdf(const std::string& path);

}  // namespace tk::answers
