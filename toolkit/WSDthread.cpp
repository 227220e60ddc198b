#include "toolkit/WSDthread.h"

#include <atomic>
#include <chrono>
#include <thread>

#include "toolkit/private/GuiLock.h"

struct WSDthread::State {
  Function fn = nullptr;
  std::thread thread;
  std::atomic<bool> running{false};
};

WSDthread::WSDthread() : state_(std::make_unique<State>()) {}

WSDthread::~WSDthread() {
  join();
}

WSDthread* WSDthread::getNewInstance() {
  return new WSDthread();
}

void WSDthread::setFunction(Function fn) {
  state_->fn = fn;
}

long WSDthread::createThread(void* arg) {
  if (!state_->fn || state_->running.load()) return 0;
  // A body that ran before has ended: collect its system thread first.
  if (state_->thread.joinable()) state_->thread.join();
  state_->running.store(true);
  state_->thread = std::thread([this, fn = state_->fn, arg] {
    fn(this, arg);
    state_->running.store(false);
    tk::wakeGuiWaiters();
  });
  return 1;
}

long WSDthread::getStatus() const {
  // A poll on the GUI thread is a safe point: a body waiting for the GUI
  // lock goes on, so polling can see it end.
  if (state_->running.load()) tk::serveGuiLock();
  return state_->running.load() ? 1 : 0;
}

long WSDthread::waitStatus(long milliseconds) const {
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  tk::waitOnGui(
      [&] { return !state_->running.load() || std::chrono::steady_clock::now() >= until; });
  return getStatus();
}

void WSDthread::join() {
  if (!state_->thread.joinable()) return;
  if (state_->thread.get_id() == std::this_thread::get_id()) return;  // a body cannot join itself
  tk::waitOnGui([&] { return !state_->running.load(); });
  state_->thread.join();
}
