// Threads and the GUI lock: a worker drives the working dialog the way the
// loading thread does, and every widget change reaches the GUI thread.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "support/ToolkitApp.h"
#include "toolkit/WSCmessageDialog.h"
#include "toolkit/WSCwindow.h"
#include "toolkit/WSCworkingDialog.h"
#include "toolkit/WSDappDev.h"
#include "toolkit/WSDthread.h"
#include "toolkit/WStestSeam.h"

namespace {

// Spin flag that holds the worker's body inside its loop, so the status stays 1 while the test
// tries a second start; the test sets it true to let the body return.
std::atomic<bool> g_release{false};
void* waitForRelease(WSDthread*, void*) {
  while (!g_release.load()) {
  }
  return nullptr;
}

TEST(ShellThreadsTest, StatusIsOneFromStartUntilTheBodyReturns) {
  std::unique_ptr<WSDthread> t(WSDthread::getNewInstance());
  // A start before setFunction gives 0 and leaves the status at 0, so a missing body is refused
  // rather than run.
  EXPECT_EQ(t->createThread(nullptr), 0) << "no body yet";
  EXPECT_EQ(t->getStatus(), 0);
  t->setFunction(waitForRelease);
  g_release = false;
  ASSERT_EQ(t->createThread(nullptr), 1);
  EXPECT_EQ(t->getStatus(), 1);
  EXPECT_EQ(t->createThread(nullptr), 0) << "already running";
  g_release = true;
  t->join();
  EXPECT_EQ(t->getStatus(), 0);
  // The object can run its body again.
  ASSERT_EQ(t->createThread(nullptr), 1);
  // g_release is still true here, so this second run returns at once and join comes back quickly.
  t->join();
  EXPECT_EQ(t->getStatus(), 0);
}

// The loading thread's pattern: meter reset, one step per row, hide at the end
// or when the GUI thread says the dialog went away.
WSCworkingDialog* g_dialog = nullptr;
// Cleared by the GUI thread once popup returns; the worker reads it only after publishing a step,
// so it always shows at least one more change before stopping.
std::atomic<bool> g_dialogUp{false};
long g_rows = 0;
std::atomic<long> g_rowsRead{0};

// Each dialog change is made between lock and unlock, because the worker is not the GUI thread.
// Rows 0 to g_rows are each published, and the break follows the update, so the last label reads
// "row N/N". The percent is integer division: with 3 rows, i of 0, 1, 2, 3 gives 0, 33, 66, 100.
// With zero rows the meter goes straight to 100.
void* loadRows(WSDthread*, void*) {
  WSDappDev* dev = WSGIappDev();
  dev->lock();
  g_dialog->setValue(0);
  dev->unlock();
  for (long i = 0;; ++i) {
    const std::string label = "row " + std::to_string(i) + "/" + std::to_string(g_rows);
    dev->lock();
    g_dialog->setValue(static_cast<unsigned short>(g_rows > 0 ? i * 100 / g_rows : 100));
    g_dialog->setPropertyV("labelString", label.c_str());
    dev->unlock();
    if (!g_dialogUp.load() || i >= g_rows) break;
    // Counts only rows finished before the check, so it ends at g_rows when nothing closes the
    // dialog.
    g_rowsRead = i + 1;
  }
  dev->lock();
  // Hiding from code is what ends the GUI thread's popup with 1.
  g_dialog->setVisible(false);
  dev->unlock();
  return nullptr;
}

struct Loaded {
  long popup;
  std::vector<tk::seam::WorkingStep> steps;
};

// closeAfter goes to the seam's working-close setting, and -1 turns it off again afterwards. The
// first takeWorkingSteps throws away steps left over from earlier tests, so the result holds only
// this load.
Loaded runLoad(long rows, long closeAfter) {
  support::toolkitApp();
  WSCmainWindow win(nullptr, "win");
  win.initialize();
  WSCworkingDialog dialog(&win, "tessimo_work");
  dialog.initialize();
  dialog.setPropertyV("titleString", "Loading htm");
  dialog.setPropertyV("cancel", 0L);
  dialog.setPropertyV("det", 0L);
  g_dialog = &dialog;
  g_rows = rows;
  g_rowsRead = 0;
  tk::seam::takeWorkingSteps();
  tk::seam::setWorkingClose(closeAfter);

  g_dialogUp = true;
  std::unique_ptr<WSDthread> worker(WSDthread::getNewInstance());
  worker->setFunction(loadRows);
  worker->createThread(nullptr);
  Loaded result;
  result.popup = dialog.popup();
  // Cleared before join so the worker leaves its loop at its next check instead of reading every
  // row.
  g_dialogUp = false;
  worker->join();
  tk::seam::setWorkingClose(-1);
  result.steps = tk::seam::takeWorkingSteps();
  EXPECT_FALSE(dialog.getVisible());
  return result;
}

// Collects one percent for each change of label. The value and the label are set as separate
// steps, so runs of steps that share a label count once.
std::vector<long> labelPercents(const std::vector<tk::seam::WorkingStep>& steps) {
  std::vector<long> percents;
  std::string last;
  for (const auto& s : steps) {
    if (s.label != last) percents.push_back(s.percent);
    last = s.label;
  }
  return percents;
}

TEST(ShellThreadsTest, WorkerStepsReachTheDialogInOrderAndItsHideEndsThePopup) {
  const Loaded loaded = runLoad(3, -1);
  EXPECT_EQ(loaded.popup, 1) << "hidden by code";
  EXPECT_EQ(labelPercents(loaded.steps), (std::vector<long>{0, 33, 66, 100}));
  ASSERT_FALSE(loaded.steps.empty());
  EXPECT_EQ(loaded.steps.back().label, "row 3/3");
  EXPECT_EQ(g_rowsRead.load(), 3);
}

TEST(ShellThreadsTest, ClosingTheDialogEndsThePopupAndTheWorkerStopsAtItsNextCheck) {
  // Four changes shown: the reset and the first row and a half.
  const Loaded loaded = runLoad(100, 4);
  EXPECT_EQ(loaded.popup, 0) << "closed by the user";
  EXPECT_LT(g_rowsRead.load(), 100);
}

void* lockAndSet(WSDthread*, void*) {
  WSGIappDev()->lock();
  g_dialog->setPropertyV("labelString", "set while the GUI thread waits");
  WSGIappDev()->unlock();
  return nullptr;
}

TEST(ShellThreadsTest, JoinOnTheGuiThreadLetsAWorkerTakeTheLock) {
  support::toolkitApp();
  WSCmainWindow win(nullptr, "win");
  win.initialize();
  WSCworkingDialog dialog(&win, "work");
  dialog.initialize();
  g_dialog = &dialog;
  for (int round = 0; round < 2; ++round) {
    std::unique_ptr<WSDthread> worker(WSDthread::getNewInstance());
    worker->setFunction(lockAndSet);
    ASSERT_EQ(worker->createThread(nullptr), 1);
    if (round == 0) {
      worker->join();  // no event loop runs: the wait itself serves the lock
    } else {
      // A busy wait with no event loop; the lock must still reach the worker.
      while (worker->getStatus() == 1) {
      }  // neither does polling
    }
    EXPECT_EQ(dialog.getProperty("labelString").toText(), "set while the GUI thread waits");
    dialog.setPropertyV("labelString", "");
  }
}

// Closing the main window while a popup runs its loop: the popup answers 0,
// later popups answer 0 at once, and the main loop ends with 0.
WSCmainWindow* g_main = nullptr;
// -1 marks a popup that never returned, so the checks can tell it apart from an answer of 0.
long g_workingPopup = -1;
long g_messagePopup = -1;

void* closeMain(WSDthread*, void*) {
  WSGIappDev()->lock();
  tk::seam::closeWindow(g_main);
  WSGIappDev()->unlock();
  return nullptr;
}

// Runs on the main window's initialize event, inside mainLoop; the closer thread closes the main
// window while the working popup's loop runs.
void loadWhileClosing(WSCbase*) {
  WSCworkingDialog dialog(g_main, "tessimo_work");
  dialog.initialize();
  std::unique_ptr<WSDthread> closer(WSDthread::getNewInstance());
  closer->setFunction(closeMain);
  closer->createThread(nullptr);
  g_workingPopup = dialog.popup();
  closer->join();
  // Comes after the main window is closed, so it must answer 0 without waiting.
  g_messagePopup = WSGIappMessageDialog()->popup();
}

TEST(ShellThreadsTest, ClosingTheMainWindowEndsEveryLoopWithZero) {
  support::toolkitApp();
  tk::seam::setMessageAnswer(-1);
  WSGIappDev()->setInitHandler([] {
    g_main = new WSCmainWindow(nullptr, "tessimo_win");
    g_main->initialize();
    g_main->addProcedureV("InitializeWin", "load", loadWhileClosing, WSEV_INITIALIZE);
    g_main->setVisible(true);
  });
  EXPECT_EQ(WSGIappDev()->mainLoop(0, nullptr), 0);
  EXPECT_EQ(g_workingPopup, 0);
  EXPECT_EQ(g_messagePopup, 0);
  // mainLoop was given no arguments, so argv holds only its terminating null.
  EXPECT_EQ(WSGIappDev()->getArgv()[0], nullptr);
  delete g_main;
}

}  // namespace
