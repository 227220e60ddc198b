// The steps of toolkit/WStestSeam.h taken as the user inside running loops.
#include <QCoreApplication>
#include <QTimer>
#include <cstddef>
#include <deque>
#include <functional>
#include <utility>
#include <vector>

#include "toolkit/WStestSeam.h"
#include "toolkit/qt/EventLoops.h"

namespace tk::seam {
namespace {

std::deque<std::function<void()>>& waitingSteps() {
  static std::deque<std::function<void()>> steps;
  return steps;
}

// How many nested loops ran when each step now running began, innermost
// last. A step's input handles the events it brings about (as Qt's test
// functions do) without letting the next step in: that one runs in a loop the
// step opened, or after it.
std::vector<std::size_t>& stepsRunning() {
  static std::vector<std::size_t> depths;
  return depths;
}

// The user can act: a dialog waits for them, or the main window does, and
// no step of theirs runs in this loop.
bool userCanAct() {
  if (!stepsRunning().empty() && nestedLoopDepth() <= stepsRunning().back()) return false;
  return innermostLoopWaitsForUser() || (mainLoopRuns() && noNestedLoop());
}

void askForStep();

void runFrontStep() {
  std::function<void()> step = std::move(waitingSteps().front());
  waitingSteps().pop_front();
  stepsRunning().push_back(nestedLoopDepth());
  step();
  stepsRunning().pop_back();
}

// The latest call posted behind what was pending when the user could act;
// earlier ones are dropped.
unsigned long behindPending = 0;

// Runs the front step once the user can act and what was pending then has
// been handled: an ask finds the user able to act and posts a call behind
// the pending events, which runs the step if the user still can.
void runDueStep(unsigned long ticket) {
  if (ticket != 0 && ticket != behindPending) return;
  if (waitingSteps().empty() || !userCanAct()) return;
  if (ticket == 0) {
    const unsigned long mine = ++behindPending;
    QTimer::singleShot(0, QCoreApplication::instance(), [mine] { runDueStep(mine); });
    return;
  }
  runFrontStep();
  askForStep();
}

// Asks the running loop to try the front step once it handled what is
// pending; a loop that begins or ends asks again.
void askForStep() {
  if (!waitingSteps().empty())
    QTimer::singleShot(0, QCoreApplication::instance(), [] { runDueStep(0); });
}

}  // namespace

void whenIdle(std::function<void()> step) {
  watchNestedLoops(&askForStep);
  waitingSteps().push_back(std::move(step));
  askForStep();
}

bool runWaitingStep() {
  if (waitingSteps().empty() || !noNestedLoop()) return false;
  runFrontStep();
  return true;
}

}  // namespace tk::seam
