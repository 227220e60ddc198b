/*
 * Keeps the nested loops, innermost last, along with one flag for the program's run and one for
 * its closing; NestedLoop, the main loop and the main window's close all share them. run() pushes
 * a loop, runs its body, removes the loop and calls the watcher at each change. exit() ends an
 * exec loop through its QEventLoop, ends a frame loop through a flag checked between frames, or
 * keeps the code for the next run. Closing the main window sets the closing flag and ends every
 * nested loop, so each one answers 0.
 */
#include "toolkit/qt/EventLoops.h"

#include <QApplication>
#include <algorithm>
#include <vector>

#include "toolkit/private/GuiLock.h"
#include "toolkit/private/ProgramRun.h"
#include "toolkit/qt/Frames.h"
#include "toolkit/qt/MessageWindows.h"

namespace tk {
namespace {

std::vector<NestedLoop*>& activeLoops() {
  static std::vector<NestedLoop*> loops;
  return loops;
}
bool programRuns = false;  // from the start-up handlers to the main loop's end
bool programClosing = false;
void (*loopsWatcher)() = nullptr;

void nestedLoopsChanged() {
  if (loopsWatcher) loopsWatcher();
}

}  // namespace

template <class Body>
int NestedLoop::run(bool framed, Body body) {
  if (programClosing) return 0;
  // An exit() that came before this run answers at once without entering the loop, and is used up,
  // so the following run waits again.
  if (pending_) {
    pending_ = false;
    return pendingCode_;
  }
  attachGuiThread();
  activeLoops().push_back(this);
  running_ = true;
  framed_ = framed;
  exitAsked_ = false;
  nestedLoopsChanged();
  const int code = body();
  framed_ = false;
  running_ = false;
  auto& loops = activeLoops();
  loops.erase(std::remove(loops.begin(), loops.end(), this), loops.end());
  nestedLoopsChanged();
  // A loop ended by mainWindowClosed answers 0, whatever code exit() gave it.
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
      // The flag is checked both before and after the events: deferred work or an event handler
      // may call exit(), which for a frame loop only sets the flag.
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

int runProgram(const std::function<void()>& startUp) {
  attachGuiThread();
  auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
  if (!app) return 0;
  // The main window decides when the program ends, not the last window.
  app->setQuitOnLastWindowClosed(false);
  programRuns = true;
  startUp();
  // If start-up already closed the program or left no main window shown, the main loop is skipped
  // and the windows are ended at once.
  if (!programClosing && mainWindowWidget(MainWindowWanted::shown)) QApplication::exec();
  endWindows();
  programRuns = false;
  programClosing = false;
  return 0;
}

void endWindows() {
  if (!QCoreApplication::instance()) return;
  deleteMessageWindows();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void mainWindowClosed() {
  // While a main window is still shown, its closing ends nothing.
  if (mainWindowWidget(MainWindowWanted::shown)) return;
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

std::size_t nestedLoopDepth() {
  return activeLoops().size();
}

bool mainLoopRuns() {
  return programRuns;
}

void watchNestedLoops(void (*watcher)()) {
  loopsWatcher = watcher;
}

}  // namespace tk
