// A thread of the program, on std::thread.
//
// getNewInstance() makes a thread object the caller owns. setFunction()
// stores the body; createThread(arg) starts a system thread that runs
// body(this, arg) and answers 1, or 0 when no body is set or the thread is
// already running. getStatus() answers 1 from createThread() until the body
// has returned, 0 before and after. join() waits for the body to return; the
// destructor joins too, so the object always outlives its thread.
//
// Waiting on the GUI thread (join(), or getStatus() polled there) keeps
// serving the GUI lock, so a body that takes the lock (WSDappDev::lock) can
// always finish while the GUI thread waits for it.
#pragma once

#include <memory>

class WSDthread {
 public:
  using Function = void* (*)(WSDthread* self, void* arg);

  static WSDthread* getNewInstance();
  ~WSDthread();
  WSDthread(const WSDthread&) = delete;
  WSDthread& operator=(const WSDthread&) = delete;

  void setFunction(Function fn);
  long createThread(void* arg);
  long getStatus() const;
  // Waits at most `milliseconds` for the body to return, less when it returns
  // sooner, and answers getStatus().
  long waitStatus(long milliseconds) const;
  void join();

 private:
  WSDthread();
  struct State;
  std::unique_ptr<State> state_;
};
