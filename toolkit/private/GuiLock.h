// The GUI lock behind WSDappDev::lock: how a thread other than the GUI thread
// gets widget work done without touching a Qt object itself.
//
// A thread that takes the lock asks the GUI thread, through a wake-up file
// descriptor watched by the GUI thread's event loops, to park at a safe
// point. Once parked the GUI thread runs nothing but the work the lock holder
// hands it (runOnGui), until the holder unlocks. All state is guarded by one
// mutex, so every hand-over is ordered for the memory model; the holder never
// calls into Qt.
//
// The GUI thread also parks while it waits in the toolkit (waitOnGui), so a
// holder can always finish while the GUI thread waits for it to end.
//
// A loop that runs frame by frame (waitForFrame between frames) lets holders
// through without a park: between frames the GUI thread stays out of the
// toolkit until the holder unlocks. Widget changes a holder makes are
// deferred (deferToGui): recorded in order, handed over at unlock without
// waiting, and run by the GUI thread at its next frame or safe point.
#pragma once

#include <chrono>
#include <functional>

namespace tk {

// Records the calling thread as the GUI thread and installs the wake-up in
// its event loops. Needs the application object; a second call does nothing.
void attachGuiThread();
bool onGuiThread();

void guiLock();
void guiUnlock();

// Runs `work` on the GUI thread and returns when it is done: at once on the
// GUI thread (or before any GUI thread exists), otherwise handed to the
// parked GUI thread under the caller's lock (taken for the call when the
// caller does not hold it).
void runOnGui(const std::function<void()>& work);

// On the GUI thread: waits until done() answers true, serving lock requests
// meanwhile. Elsewhere: waits until done() answers true.
void waitOnGui(const std::function<bool()>& done);
// On the GUI thread: parks for a holder that is waiting for it, if any, and
// returns once it unlocked; returns at once otherwise.
void serveGuiLock();
// Wakes the waiters of waitOnGui so they ask done() again.
void wakeGuiWaiters();

// From the holder of the lock: queues `work` for the GUI thread, to run after
// the work queued before it; `wake` ends the GUI thread's wait for its next
// frame at the unlock. Anywhere else runs it as runOnGui does.
void deferToGui(const void* owner, std::function<void()> work, bool wake);
// Forgets the deferred work queued for `owner` (which goes away).
void dropDeferred(const void* owner);
// On the GUI thread, when no thread holds the lock: runs the deferred work.
void runDeferredWork();
// On the GUI thread, between two frames of a frame loop: lets holders through
// without a park until the frame is due (or a holder asked to be seen), then
// waits for the holder to unlock and runs the deferred work.
void waitForFrame(std::chrono::milliseconds frame);

}  // namespace tk
