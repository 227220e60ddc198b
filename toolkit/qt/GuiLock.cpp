#include "toolkit/private/GuiLock.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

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
  // The GUI thread waits between frames, outside the toolkit: a holder gets
  // through without a park.
  bool idle = false;
  bool leaving = false;   // the GUI thread waits to leave that wait
  bool idleWake = false;  // ends the wait between frames early
  bool wakeAtUnlock = false;
  // Widget work holders deferred, in the order they made it.
  std::deque<std::pair<const void*, std::function<void()>>> deferred;
};

LockState& state() {
  static LockState s;
  return s;
}

// On the GUI thread with the mutex held: runs the deferred work when no
// holder is let through, or when the holder is the one the GUI thread serves.
void runDeferred(std::unique_lock<std::mutex>& l) {
  LockState& s = state();
  while (!s.deferred.empty()) {
    std::pair<const void*, std::function<void()>> next = std::move(s.deferred.front());
    s.deferred.pop_front();
    l.unlock();
    next.second();
    l.lock();
  }
}

// On the GUI thread with the mutex held: runs the work the holder handed
// over (after the work it deferred), if any, and answers whether it did.
bool runHandedWork(std::unique_lock<std::mutex>& l) {
  LockState& s = state();
  if (!s.work) return false;
  runDeferred(l);
  const std::function<void()>* work = s.work;
  l.unlock();
  (*work)();
  l.lock();
  s.work = nullptr;
  s.workDone = true;
  s.cv.notify_all();
  return true;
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
    runHandedWork(l);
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
    if (state().holder == std::thread::id()) runDeferred(l);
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
  s.cv.wait(l, [&] { return s.holder == std::thread::id() && !s.leaving; });
  s.holder = me;
  s.depth = 1;
  if (!s.attached) return;  // no GUI thread yet: the lock only orders threads
  if (s.idle) return;       // the GUI thread stays out until the unlock
  const unsigned long mine = ++s.ticket;
  s.requested = true;
  s.cv.notify_all();
  wakeGui(s);
  s.cv.wait(l, [&] { return s.idle || (s.parked && s.parkedFor == mine); });
}

void guiUnlock() {
  LockState& s = state();
  std::lock_guard<std::mutex> g(s.m);
  if (s.holder != std::this_thread::get_id()) return;
  if (--s.depth > 0) return;
  s.holder = std::thread::id();
  s.requested = false;
  if (s.wakeAtUnlock) {
    s.wakeAtUnlock = false;
    s.idleWake = true;
    wakeGui(s);
  } else if (!s.idle && !s.deferred.empty()) {
    wakeGui(s);  // no frame loop picks the deferred work up
  }
  s.cv.notify_all();
}

void deferToGui(const void* owner, std::function<void()> work, bool wake) {
  LockState& s = state();
  std::unique_lock<std::mutex> l(s.m);
  if (!s.attached || s.gui == std::this_thread::get_id() ||
      s.holder != std::this_thread::get_id()) {
    l.unlock();
    runOnGui(work);
    return;
  }
  s.deferred.emplace_back(owner, std::move(work));
  if (wake) s.wakeAtUnlock = true;
}

void dropDeferred(const void* owner) {
  LockState& s = state();
  std::lock_guard<std::mutex> g(s.m);
  std::erase_if(s.deferred, [owner](const auto& d) { return d.first == owner; });
}

void runDeferredWork() {
  LockState& s = state();
  std::unique_lock<std::mutex> l(s.m);
  if (s.attached && s.gui == std::this_thread::get_id() && s.holder == std::thread::id())
    runDeferred(l);
}

void waitForFrame(std::chrono::milliseconds frame) {
  LockState& s = state();
  std::unique_lock<std::mutex> l(s.m);
  if (!s.attached || s.gui != std::this_thread::get_id()) return;
  const auto until = std::chrono::steady_clock::now() + frame;
  s.idle = true;
  s.cv.notify_all();
  // Until the frame is due, a holder asked to be seen at once or handed work
  // over (which may end the loop), the GUI thread stays out of the toolkit.
  s.cv.wait_until(l, until, [&] { return s.idleWake || s.work != nullptr; });
  runHandedWork(l);
  // Then it waits for the holder to unlock; no new one gets through.
  s.leaving = true;
  do {
    s.cv.wait(l, [&] { return s.work != nullptr || s.holder == std::thread::id(); });
  } while (runHandedWork(l));
  s.idle = false;
  s.leaving = false;
  s.idleWake = false;
  s.cv.notify_all();
  runDeferred(l);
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
    if (gui && !s.deferred.empty() && s.holder == std::thread::id()) {
      runDeferred(l);
      continue;
    }
    if (gui && s.requested && !s.parked) {
      serve(l);
      continue;
    }
    // The timeout guards against a wake-up lost outside the mutex, and lets
    // a done() with a deadline see it pass.
    s.cv.wait_for(l, std::chrono::milliseconds(2));
  }
}

void serveGuiLock() {
  LockState& s = state();
  std::unique_lock<std::mutex> l(s.m);
  if (!s.attached || s.gui != std::this_thread::get_id()) return;
  if (s.holder == std::thread::id()) runDeferred(l);
  serve(l);
}

void wakeGuiWaiters() {
  LockState& s = state();
  std::lock_guard<std::mutex> g(s.m);
  s.cv.notify_all();
}

}  // namespace tk
