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
#pragma once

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

}  // namespace tk
