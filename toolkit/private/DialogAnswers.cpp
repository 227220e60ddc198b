/*
 * Keeps the answers tests give the dialogs, and what the dialogs record, in one function-local
 * Answers object guarded by a single mutex, so a test thread and the dialogs may call in from
 * different threads. The dialogs take file answers front first, read the message answer, and for
 * each working-dialog change get a WorkingDue saying whether to close or act. The take functions
 * hand back a recorded list and leave it empty.
 */
#include <deque>
#include <functional>
#include <mutex>
#include <utility>

#include "toolkit/private/DialogAnswers.h"

namespace tk::answers {
namespace {

struct Answers {
  std::mutex m;
  std::deque<std::string> files;
  long filePopups = 0;
  long message = -1;
  std::vector<ShownMessage> messages;
  long workingClose = -1;
  // Each pair is a change count within one popup and the action due at that count; an action is
  // removed when it is handed out, so it runs at most once.
  std::vector<std::pair<long, std::function<void()>>> workingActions;
  std::vector<WorkingStep> steps;
  std::string pdf;
};

Answers& answers() {
  static Answers a;
  return a;
}

}  // namespace

void queueFileAnswer(const std::string& path) {
  std::lock_guard<std::mutex> g(answers().m);
  answers().files.push_back(path);
}

void clearFileAnswers() {
  std::lock_guard<std::mutex> g(answers().m);
  answers().files.clear();
  answers().filePopups = 0;
}

long fileDialogPopups() {
  std::lock_guard<std::mutex> g(answers().m);
  return answers().filePopups;
}

bool takeFileAnswer(std::string* path) {
  std::lock_guard<std::mutex> g(answers().m);
  // Counts every popup, including those that find no queued answer and show the dialog.
  ++answers().filePopups;
  if (answers().files.empty()) return false;
  *path = answers().files.front();
  answers().files.pop_front();
  return true;
}

void setMessageAnswer(long answer) {
  std::lock_guard<std::mutex> g(answers().m);
  answers().message = answer;
}

std::vector<ShownMessage> takeShownMessages() {
  std::lock_guard<std::mutex> g(answers().m);
  return std::exchange(answers().messages, {});
}

long messageAnswer() {
  std::lock_guard<std::mutex> g(answers().m);
  return answers().message;
}

void recordMessage(const ShownMessage& message) {
  std::lock_guard<std::mutex> g(answers().m);
  answers().messages.push_back(message);
}

void setWorkingClose(long closeAfter) {
  std::lock_guard<std::mutex> g(answers().m);
  answers().workingClose = closeAfter;
}

std::vector<WorkingStep> takeWorkingSteps() {
  std::lock_guard<std::mutex> g(answers().m);
  return std::exchange(answers().steps, {});
}

void actDuringWork(long afterSteps, std::function<void()> act) {
  std::lock_guard<std::mutex> g(answers().m);
  answers().workingActions.emplace_back(afterSteps, std::move(act));
}

void clearWorkingActions() {
  std::lock_guard<std::mutex> g(answers().m);
  answers().workingActions.clear();
}

WorkingDue recordWorkingStep(const WorkingStep& step, long stepsThisPopup) {
  std::lock_guard<std::mutex> g(answers().m);
  // Only the latest popup's changes are kept: a program that loads again and
  // again, with nobody taking them, holds one load's worth.
  if (stepsThisPopup == 1) answers().steps.clear();
  answers().steps.push_back(step);
  WorkingDue due;
  // Example: with workingClose 3, only the call whose stepsThisPopup is 3 sets close, and every
  // later popup that reaches 3 changes closes again while the setting stays.
  due.close = answers().workingClose >= 0 && stepsThisPopup == answers().workingClose;
  auto& actions = answers().workingActions;
  // Only the first action registered for this count is handed out; another one with the same count
  // waits for a later popup that reaches the count.
  for (auto a = actions.begin(); a != actions.end(); ++a) {
    if (a->first != stepsThisPopup) continue;
    due.act = std::move(a->second);
    actions.erase(a);
    break;
  }
  return due;
}

bool workingCloseAhead() {
  std::lock_guard<std::mutex> g(answers().m);
  return answers().workingClose >= 0 || !answers().workingActions.empty();
}

void setPrintToPdf(const std::string& path) {
  std::lock_guard<std::mutex> g(answers().m);
  answers().pdf = path;
}

std::string printToPdf() {
  std::lock_guard<std::mutex> g(answers().m);
  return answers().pdf;
}

}  // namespace tk::answers
