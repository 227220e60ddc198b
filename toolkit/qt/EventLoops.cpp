#include "toolkit/qt/EventLoops.h"

#include <QApplication>
#include <QTimer>
#include <algorithm>
#include <deque>
#include <vector>

#include "toolkit/WSCwindow.h"
#include "toolkit/private/GuiLock.h"
#include "toolkit/private/ProgramRun.h"
#include "toolkit/private/TestSeamState.h"
#include "toolkit/qt/WidgetPeer.h"

namespace tk {
namespace {

std::vector<NestedLoop*>& activeLoops() {
  static std::vector<NestedLoop*> loops;
  return loops;
}
bool programRuns = false;  // from the start-up handlers to the main loop's end
bool programClosing = false;

}  // namespace

template <class Body>
int NestedLoop::run(bool framed, Body body) {
  if (programClosing) return 0;
  if (pending_) {
    pending_ = false;
    return pendingCode_;
  }
  attachGuiThread();
  activeLoops().push_back(this);
  running_ = true;
  framed_ = framed;
  exitAsked_ = false;
  seam::nestedLoopsChanged();
  const int code = body();
  framed_ = false;
  running_ = false;
  auto& loops = activeLoops();
  loops.erase(std::remove(loops.begin(), loops.end(), this), loops.end());
  seam::nestedLoopsChanged();
  return programClosing ? 0 : code;
}

int NestedLoop::exec() {
  return run(false, [this] { return loop_.exec(); });
}

int NestedLoop::execFrames() {
  return run(true, [this] {
    // About the rate a screen shows frames at.
    constexpr std::chrono::milliseconds kFrame(16);
    for (;;) {
      runDeferredWork();
      if (exitAsked_) break;
      QCoreApplication::processEvents(QEventLoop::AllEvents);
      if (exitAsked_) break;
      waitForFrame(kFrame);
    }
    return exitCode_;
  });
}

void NestedLoop::exit(int code) {
  if (running_ && framed_) {
    exitAsked_ = true;
    exitCode_ = code;
  } else if (running_) {
    // Returns once the loops entered above this one have returned.
    exitAsked_ = true;
    loop_.exit(code);
  } else {
    pending_ = true;
    pendingCode_ = code;
  }
}

bool anyMainWindowShown() {
  for (WSCmainWindow* w : WSCmainWindow::instances())
    if (w->peer() && w->peer()->widget() && w->peer()->widget()->isVisible()) return true;
  return false;
}

int runProgram(const std::function<void()>& startUp) {
  attachGuiThread();
  auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
  if (!app) return 0;
  // The main window decides when the program ends, not the last window.
  app->setQuitOnLastWindowClosed(false);
  programRuns = true;
  startUp();
  if (!programClosing && anyMainWindowShown()) QApplication::exec();
  programRuns = false;
  programClosing = false;
  return 0;
}

void mainWindowClosed() {
  if (anyMainWindowShown()) return;
  if (programRuns) programClosing = true;
  for (NestedLoop* loop : std::vector<NestedLoop*>(activeLoops()))
    loop->exit(0);
  if (programRuns) QCoreApplication::exit(0);
}

bool closing() {
  return programClosing;
}

bool innermostLoopWaitsForUser() {
  return !activeLoops().empty() && activeLoops().back()->waitsForUser();
}

bool noNestedLoop() {
  return activeLoops().empty();
}

}  // namespace tk

// The test seam's steps taken as the user inside running loops.
namespace tk::seam {
namespace {

std::deque<std::function<void()>>& waitingSteps() {
  static std::deque<std::function<void()>> steps;
  return steps;
}

// The user can act: a dialog waits for them, or the main window does.
bool userCanAct() {
  return innermostLoopWaitsForUser() || (programRuns && noNestedLoop());
}

void askForStep();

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
  std::function<void()> step = std::move(waitingSteps().front());
  waitingSteps().pop_front();
  step();
  askForStep();
}

// Asks the running loop to try the front step once it handled what is
// pending; a loop that begins or ends asks again.
void askForStep() {
  if (!waitingSteps().empty())
    QTimer::singleShot(0, QCoreApplication::instance(), [] { runDueStep(0); });
}

}  // namespace

void nestedLoopsChanged() {
  askForStep();
}

void whenIdle(std::function<void()> step) {
  waitingSteps().push_back(std::move(step));
  askForStep();
}

bool runWaitingStep() {
  if (waitingSteps().empty() || !noNestedLoop()) return false;
  std::function<void()> step = std::move(waitingSteps().front());
  waitingSteps().pop_front();
  step();
  return true;
}

}  // namespace tk::seam
