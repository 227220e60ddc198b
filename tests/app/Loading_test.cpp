// The loading thread of the lower-case report style: its progress labels, a
// cancel in the middle, and the main window's commands while rows load.
// These tests also run under ThreadSanitizer.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "app/LoadBusy.h"
#include "app/TessimoMain.h"
#include "app/TessimoWin.h"
#include "support/Fixtures.h"
#include "support/ProgramWindow.h"
#include "support/ReportFiles.h"
#include "toolkit/WSCmainWindow.h"
#include "toolkit/WSCvbtn.h"
#include "toolkit/WSCvdrawingArea.h"
#include "toolkit/WSCworkingDialog.h"
#include "toolkit/WSDappDev.h"
#include "toolkit/WSDthread.h"
#include "toolkit/WStestSeam.h"
#include "tree/TreeData.h"
#include "view/ViewState.h"

namespace {

class LoadingTest : public testing::Test {
 protected:
  void SetUp() override { support::freshProgram(); }
};

// The (percent, label) pairs as the dialog showed them, one per label of a
// load of `rows` rows (the dialog starts with the label the last load left).
std::vector<tk::seam::WorkingStep> labelSteps(int rows) {
  std::string ofRows("/");
  ofRows += std::to_string(rows);
  ofRows += ")";
  std::vector<tk::seam::WorkingStep> labels;
  for (const auto& step : tk::seam::takeWorkingSteps())
    if (step.label.ends_with(ofRows) && (labels.empty() || labels.back().label != step.label))
      labels.push_back(step);
  return labels;
}

TEST_F(LoadingTest, ProgressShowsEveryRowAndItsPercentage) {
  const struct {
    int rows;
    std::vector<long> percents;  // empty: i for row i
  } cases[] = {{100, {}}, {3, {0, 33, 66, 100}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rows);
    support::openThrough(htm_open_btn,
                         support::writeScratchFile("rows.htm", support::lowerReport(c.rows)));
    const auto labels = labelSteps(c.rows);
    ASSERT_EQ(labels.size(), static_cast<std::size_t>(c.rows + 1));
    for (int i = 0; i <= c.rows; ++i) {
      std::string label("htmを読み込んでいます... (");
      label += std::to_string(i);
      label += "/";
      label += std::to_string(c.rows);
      label += ")";
      EXPECT_EQ(labels[i].label, label);
      EXPECT_EQ(labels[i].percent, c.percents.empty() ? i : c.percents[i]);
    }
    EXPECT_EQ(tree.OutDataNum(), c.rows);
  }
}

TEST_F(LoadingTest, ClosingTheProgressDialogCancelsWithTheNoDataMessage) {
  support::openThrough(htm_open_btn, support::fixturePath("html_lower.htm"));
  const auto picture = support::pictureHash();
  tk::seam::setWorkingClose(40);
  support::openThrough(htm_open_btn,
                       support::writeScratchFile("cancel.htm", support::lowerReport(100)));
  const auto shown = tk::seam::takeShownMessages();
  ASSERT_EQ(shown.size(), 1u);
  // The worker noticed before a row (the header's count stays) or the row
  // step noticed inside a row (count 0).
  EXPECT_TRUE(std::regex_search(
      shown[0].label, std::regex("データを抽出することが出来ませんでした。\\((0|100)/100\\)$")))
      << shown[0].label;
  EXPECT_EQ(tree.OutDataNum(), 3);
  EXPECT_EQ(dat.OutDataNum(), 3);
  EXPECT_EQ(support::pictureHash(), picture);
}

// A busy window manager maps the progress window only after the program
// asked for it to go (a small report loads in a moment): the window must not
// be left up, blank, over the report.
TEST_F(LoadingTest, AProgressWindowHiddenBeforeTheDesktopShowedItDoesNotStayUp) {
  const std::string path = support::writeScratchFile("small.htm", support::lowerReport(3));
  tk::seam::holdWindowMaps();
  tk::seam::actDuringWork(1, [] {});  // the window is asked for at once
  support::openThrough(htm_open_btn, path);
  EXPECT_EQ(tk::seam::releaseWindowMaps(), std::vector<std::string>{});
  EXPECT_EQ(tree.OutDataNum(), 3);
  const std::vector<std::string> shown = tk::seam::windowsOnScreen();
  EXPECT_EQ(std::count(shown.begin(), shown.end(), "Loading htm"), 0);
  EXPECT_FALSE(tessimo_work->getVisible());
}

// Presses commands from another thread through the GUI lock while the rows
// load, as a user pressing them during the load would.
struct CommandsDuringLoad {
  std::atomic<bool> sawBusy{false};
  // Set once the open has returned: a load that ended before this thread
  // saw it is not waited for.
  std::atomic<bool> openReturned{false};
  long filePopupsDuringLoad = 0;
  long long offsetBefore = 0;
  long long offsetAfter = 0;

  static void* run(WSDthread*, void* arg) {
    auto* self = static_cast<CommandsDuringLoad*>(arg);
    while (!dialog_vis_status.load()) {
      if (self->openReturned.load()) return nullptr;
      std::this_thread::yield();
    }
    WSDappDev* device = WSGIappDev();
    device->lock();
    if (FileLoadBusy()) {
      self->sawBusy = true;
      const long popups = tk::seam::fileDialogPopups();
      self->offsetBefore = offsetx;
      tk::seam::queueFileAnswer(support::fixturePath("html_lower.htm"));
      htm_open_btn->simulateClick();
      scale_std_btn->simulateClick();
      view_area->redraw();
      self->filePopupsDuringLoad = tk::seam::fileDialogPopups() - popups;
      self->offsetAfter = offsetx;
    }
    device->unlock();
    return nullptr;
  }
};

TEST_F(LoadingTest, CommandsWaitWhileRowsLoad) {
  support::openThrough(htm_open_btn, support::fixturePath("html_lower.htm"));
  const std::string path = support::writeScratchFile("busy.htm", support::lowerReport(100));
  for (int attempt = 0; attempt < 20; ++attempt) {
    CommandsDuringLoad commands;
    std::unique_ptr<WSDthread> helper(WSDthread::getNewInstance());
    helper->setFunction(&CommandsDuringLoad::run);
    dialog_vis_status = false;
    helper->createThread(&commands);
    support::openThrough(htm_open_btn, path);
    commands.openReturned = true;
    helper->join();
    ASSERT_EQ(tree.OutDataNum(), 100);
    // The open pressed during the load waits for the window's next events:
    // it runs then, on the answer queued for it, not in a later test.
    tk::seam::grabShown(tessimo_win);
    tk::seam::clearFileAnswers();
    if (!commands.sawBusy) continue;
    EXPECT_EQ(commands.filePopupsDuringLoad, 0);
    EXPECT_EQ(commands.offsetAfter, commands.offsetBefore);
    return;
  }
  GTEST_SKIP() << "no load was caught while busy";
}

}  // namespace
