// Answers that tests and tools give in place of a user, so the dialogs of
// the toolkit can run without anyone at the screen. Everything here is off
// until a test sets it; the program never calls it.
#pragma once

#include <string>
#include <vector>

class WSCbase;

namespace tk::seam {

// Windows and keys as the user would work them: close a window through the
// window system, give a widget the keyboard focus, press a key on the widget
// that has it ("Tab", "Backtab", "Up", "Down", "Left", "Right", "Return").
void closeWindow(WSCbase* window);
void setFocus(WSCbase* widget);
WSCbase* focusWidget();
void pressKey(const char* key);

// File dialog: the next popup() takes the front queued answer instead of
// showing the dialog. A path "folder/name" confirms that file (the dialog's
// "dirName" and "fileName" then hold its parts); an empty path cancels.
void queueFileAnswer(const std::string& path);
void clearFileAnswers();
// How many popup() of the file dialog ran since the last clearFileAnswers().
long fileDialogPopups();

// Message dialog: while an answer is set (>= 0) popup() records the message
// and returns the answer at once. -1 shows the dialog for real.
struct ShownMessage {
  std::string title;
  std::string label;
  long width;
  long height;
  long cancel;
};
void setMessageAnswer(long answer);
std::vector<ShownMessage> takeShownMessages();

// Working dialog: every change of the meter or the message is recorded as
// (percent, label) after it reached the screen. With closeAfter >= 0 the
// dialog is closed as a user would close it once that many changes were
// recorded during one popup(); -1 never.
struct WorkingStep {
  long percent;
  std::string label;
};
void setWorkingClose(long closeAfter);
std::vector<WorkingStep> takeWorkingSteps();

// Printing: from now on prdraw() writes its page to this PDF file without
// the print dialog (empty: show the dialog again).
void setPrintToPdf(const std::string& path);

// Windows: the title of a window as the window system has it.
std::string windowTitle(WSCbase* window);

}  // namespace tk::seam
