// The application device: the program's start-up handlers, its instance
// name, its arguments, the GUI lock and the event loop.
//
// mainLoop(argc, argv) is the entry the program hands control to. It makes
// the application object when none exists, keeps the arguments for
// getArgv(), runs the start-up handlers in the order they were queued (each
// once: the queue is empty afterwards), then every WSEV_INITIALIZE procedure
// of the main windows and their widgets (in creation order, parents before
// children), then the event loop until the last visible main window is
// closed. Answers 0 then; it also answers 0, without the event loop, when
// start-up left no main window visible or closed it.
//
// The GUI lock: a thread other than the GUI thread holds it around every
// call on a widget. lock() returns once the GUI thread stands at a safe point
// (an event loop of the toolkit, or a wait of WSDthread on the GUI thread)
// and keeps it there, out of the toolkit, until unlock(); widget calls made
// while holding it are carried out on the GUI thread. While the GUI thread
// runs the progress dialog's loop it waits between frames outside the
// toolkit, so lock() returns at once; the dialog's changes are stored at once
// and reach its window after unlock(), in order, without the holder waiting. On the GUI thread
// lock() and unlock() do nothing. The lock is not recursive across threads:
// a second thread waits until the first unlocks.
//
// Qt side: toolkit/qt/EventLoops.cpp (the loops) and toolkit/qt/GuiLock.cpp
// (the lock).
#pragma once

#include <string>
#include <vector>

using WSCinitHandler = void (*)();

class WSDappDev {
 public:
  WSDappDev();
  ~WSDappDev();
  WSDappDev(const WSDappDev&) = delete;
  WSDappDev& operator=(const WSDappDev&) = delete;

  void setInitHandler(WSCinitHandler handler);
  void setInstanceName(const char* name);
  const char* getInstanceName() const;

  // The program's arguments as mainLoop received them, ending with a null
  // entry; without arguments the first entry is null.
  const char* const* getArgv() const;
  long getArgc() const;

  long lock();
  long unlock();

  long mainLoop(int argc, char** argv);

 private:
  std::string instanceName_;
  std::vector<WSCinitHandler> handlers_;
  std::vector<std::string> args_;
  std::vector<const char*> argv_;
};

// The application device of the program.
WSDappDev* WSGIappDev();
