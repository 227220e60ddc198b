// The toolkit's nested event loops (the dialogs' popup()). The main loop,
// and what closing the main window does to it and to these loops, are
// declared in toolkit/private/ProgramRun.h and defined with them in
// EventLoops.cpp.
//
// Nested loops stack: a loop entered while another runs must return before
// the one below it can, whatever order they were asked to end in. A loop
// asked to end while loops above it run returns as soon as they have.
#pragma once

#include <QEventLoop>
#include <cstddef>

namespace tk {

class NestedLoop {
 public:
  // Runs until exit(); answers its code. Answers 0 at once while the program
  // is closing. An exit() that comes before exec() ends the next exec().
  int exec();
  // The same, frame by frame: the loop handles the events of a frame, then
  // lets threads holding the GUI lock run until the next frame is due.
  int execFrames();
  void exit(int code);
  bool running() const { return running_; }
  // Runs, is not asked to end and is not a frame-by-frame loop: a dialog
  // waiting for the user.
  bool waitsForUser() const { return running_ && !framed_ && !exitAsked_; }

 private:
  // Enters the loop, runs `body` until it answers the loop's code, leaves.
  template <class Body>
  int run(bool framed, Body body);

  QEventLoop loop_;
  bool running_ = false;
  bool framed_ = false;
  bool exitAsked_ = false;
  int exitCode_ = 0;
  bool pending_ = false;
  int pendingCode_ = 0;
};

// The innermost running nested loop waits for the user (false when none runs).
bool innermostLoopWaitsForUser();
// No nested loop runs.
bool noNestedLoop();
// How many nested loops run, one inside the other.
std::size_t nestedLoopDepth();
// The program runs: from its start-up handlers to the end of its main loop.
bool mainLoopRuns();
// Deletes the windows the toolkit made on its own (the message windows) and
// every object waiting for its deleteLater: Qt deletes no widget safely once
// the process exits, so every run ends with this (the program's after its
// main loop).
void endWindows();
// `watcher` (none: nullptr) is called each time a nested loop begins or
// ends, so that whoever acts as the user can act in the loop running now.
void watchNestedLoops(void (*watcher)());

}  // namespace tk
