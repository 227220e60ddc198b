// The dialogs' side of the answers of toolkit/WSdialogAnswers.h.
#pragma once

#include <functional>
#include <string>

#include "toolkit/WSdialogAnswers.h"

namespace tk::answers {

// File dialog: counts the popup and takes the front queued answer, if any.
bool takeFileAnswer(std::string* path);

// Message dialog: the answer to give without showing it, or -1.
long messageAnswer();
void recordMessage(const ShownMessage& message);

// Working dialog: records a step, `stepsThisPopup` steps having been
// recorded, and answers what the user does now: close the dialog as a user
// would, and act (unset when nothing).
struct WorkingDue {
  bool close = false;
  std::function<void()> act;
};
WorkingDue recordWorkingStep(const WorkingStep& step, long stepsThisPopup);
// A close or an action is to come after some step: the dialog's changes are
// shown in step with the thread making them, so the user's act lands where
// that thread is.
bool workingCloseAhead();

// Printing: the PDF file to print to instead of the dialog, or "".
std::string printToPdf();

}  // namespace tk::answers
