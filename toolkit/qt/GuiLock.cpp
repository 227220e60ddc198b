#include "toolkit/qt/GuiLock.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

namespace tk {
namespace {

struct LockState {
  std::mutex m;
  std::condition_variable cv;
  bool attached = false;
  std::thread::id gui;
  std::thread::id holder;  // the thread holding the lock, none when free
  int depth = 0;
  bool requested = false;  // the holder wants the GUI thread parked
  bool parked = false;     // the GUI thread is parked for the holder
  // Each taking of the lock has its own ticket; the GUI thread parks for one
  // ticket at a time and goes back to its event loop in between, so events
  // keep flowing while a thread takes the lock again and again.
  unsigned long ticket = 0;
  unsigned long parkedFor = 0;
  const std::function<void()>* work = nullptr;
  bool workDone = false;
  int wakeFd = -1;
};

LockState& state() {
  static LockState s;
  return s;
}

// On the GUI thread with the mutex held: parks for the holder that wants it,
// running the work it hands over, until that holder unlocks.
void serve(std::unique_lock<std::mutex>& l) {
  LockState& s = state();
  if (!s.requested || s.parked) return;
  const unsigned long mine = s.ticket;
  s.parked = true;
  s.parkedFor = mine;
  s.cv.notify_all();
  while (s.requested && s.ticket == mine) {
    s.cv.wait(l, [&] { return s.work != nullptr || !s.requested || s.ticket != mine; });
    if (s.work) {
      const std::function<void()>* work = s.work;
      l.unlock();
      (*work)();
      l.lock();
      s.work = nullptr;
      s.workDone = true;
      s.cv.notify_all();
    }
  }
  s.parked = false;
  s.cv.notify_all();
}

void wakeGui(LockState& s) {
  if (s.wakeFd < 0) return;
  const std::uint64_t one = 1;
  [[maybe_unused]] const ssize_t n = ::write(s.wakeFd, &one, sizeof one);
}

}  // namespace

void attachGuiThread() {
  LockState& s = state();
  {
    std::lock_guard<std::mutex> g(s.m);
    if (s.attached || !QCoreApplication::instance()) return;
    s.attached = true;
    s.gui = std::this_thread::get_id();
    s.wakeFd = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  }
  if (s.wakeFd < 0) return;
  // Lives as long as the application; its event loops watch the descriptor.
  auto* notifier =
      new QSocketNotifier(s.wakeFd, QSocketNotifier::Read, QCoreApplication::instance());
  QObject::connect(notifier, &QSocketNotifier::activated, notifier, [fd = s.wakeFd] {
    std::uint64_t count = 0;
    [[maybe_unused]] const ssize_t n = ::read(fd, &count, sizeof count);
    std::unique_lock<std::mutex> l(state().m);
    serve(l);
  });
}

bool onGuiThread() {
  LockState& s = state();
  std::lock_guard<std::mutex> g(s.m);
  return s.attached && s.gui == std::this_thread::get_id();
}

void guiLock() {
  LockState& s = state();
  const std::thread::id me = std::this_thread::get_id();
  std::unique_lock<std::mutex> l(s.m);
  if (s.attached && s.gui == me) return;
  if (s.holder == me) {
    ++s.depth;
    return;
  }
  s.cv.wait(l, [&] { return s.holder == std::thread::id(); });
  s.holder = me;
  s.depth = 1;
  if (!s.attached) return;  // no GUI thread yet: the lock only orders threads
  const unsigned long mine = ++s.ticket;
  s.requested = true;
  s.cv.notify_all();
  wakeGui(s);
  s.cv.wait(l, [&] { return s.parked && s.parkedFor == mine; });
}

void guiUnlock() {
  LockState& s = state();
  std::lock_guard<std::mutex> g(s.m);
  if (s.holder != std::this_thread::get_id()) return;
  if (--s.depth > 0) return;
  s.holder = std::thread::id();
  s.requested = false;
  s.cv.notify_all();
}

void runOnGui(const std::function<void()>& work) {
  LockState& s = state();
  const std::thread::id me = std::this_thread::get_id();
  std::unique_lock<std::mutex> l(s.m);
  if (!s.attached || s.gui == me) {
    l.unlock();
    work();
    return;
  }
  if (s.holder != me) {
    l.unlock();
    guiLock();
    runOnGui(work);
    guiUnlock();
    return;
  }
  s.work = &work;
  s.workDone = false;
  s.cv.notify_all();
  s.cv.wait(l, [&] { return s.workDone; });
}

void waitOnGui(const std::function<bool()>& done) {
  LockState& s = state();
  std::unique_lock<std::mutex> l(s.m);
  const bool gui = s.attached && s.gui == std::this_thread::get_id();
  while (!done()) {
    if (gui && s.requested && !s.parked) {
      serve(l);
      continue;
    }
    // The timeout only guards against a wake-up lost outside the mutex.
    s.cv.wait_for(l, std::chrono::milliseconds(20));
  }
}

void serveGuiLock() {
  LockState& s = state();
  std::unique_lock<std::mutex> l(s.m);
  if (s.attached && s.gui == std::this_thread::get_id()) serve(l);
}

void wakeGuiWaiters() {
  LockState& s = state();
  std::lock_guard<std::mutex> g(s.m);
  s.cv.notify_all();
}

}  // namespace tk
