// The program's run: the main loop, and what closing the main window does to
// it and to the nested event loops (toolkit/qt/EventLoops.h) running in it.
#pragma once

#include <functional>

namespace tk {

// The program's run: `startUp` (the start-up handlers and initialize
// procedures), then the main loop until the last main window closes. Closing
// it during start-up ends the run before the main loop. Answers 0.
int runProgram(const std::function<void()>& startUp);
// Called when a main window was closed: when no other main window is visible,
// every nested loop ends with 0 and so does the main loop (when it runs).
void mainWindowClosed();
// The main loop was ended by closing the main window.
bool closing();

}  // namespace tk
