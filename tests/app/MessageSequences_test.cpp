// Messages shown for real while others are up, and loads under them: the
// presses of a user and the message windows on screen after each. Every
// message stays readable until it is closed, a load ends when its own dialog
// or message is done whatever other windows stand, and commands work
// afterwards. Closing the main window in the middle ends the program with 0.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "app/LoadBusy.h"
#include "app/TessimoMain.h"
#include "app/TessimoStart.h"
#include "app/TessimoWin.h"
#include "support/ProgramWindow.h"
#include "support/ReportFiles.h"
#include "toolkit/WSCfileSelect.h"
#include "toolkit/WSCmainWindow.h"
#include "toolkit/WSCvbtn.h"
#include "toolkit/WSCworkingDialog.h"
#include "toolkit/WSDappDev.h"
#include "toolkit/WStestSeam.h"
#include "tree/TreeData.h"

namespace {

struct Press {
  const char* what;
  std::function<void()> act;
  std::vector<std::string> shown;    // message windows on screen after it, oldest first
  std::function<void()> check = {};  // more to check then
};

// Each message window as what it tells: "info" for the information dialog,
// "file" for a message about a file.
std::vector<std::string> messagesShown() {
  std::vector<std::string> shown;
  for (const tk::seam::ShownMessage& m : tk::seam::messageWindows())
    shown.push_back(m.label.starts_with("ファイル名") ? "file" : "info");
  return shown;
}

// Each press acts once the dialogs up after the one before wait for the
// user (or, under the main loop, once the main window does); what is on
// screen is checked before the next.
void play(const std::vector<Press>& presses) {
  std::size_t next = 0;
  std::function<void()> step = [&] {
    if (next > 0) {
      const Press& done = presses[next - 1];
      EXPECT_EQ(messagesShown(), done.shown) << "after " << done.what;
      if (done.check) done.check();
    }
    if (next == presses.size()) return;
    const Press& press = presses[next++];
    tk::seam::whenIdle(step);
    press.act();
  };
  step();
  // A press that left no dialog up returns here.
  while (tk::seam::runWaitingStep()) {
  }
  EXPECT_EQ(next, presses.size());
}

const auto info = [] { support::press(version_btn); };
const auto okOn = [](std::size_t i) { return [i] { tk::seam::pressMessageOk(i); }; };
const auto closeOn = [](std::size_t i) { return [i] { tk::seam::closeMessageWindow(i); }; };
const std::string kInfo = "Information";

std::string reportOf(int rows) {
  return support::writeScratchFile("rows" + std::to_string(rows) + ".htm",
                                   support::lowerReport(rows));
}

std::string reportWithoutSponsor() {
  return support::writeScratchFile("nosponsor.htm", support::lowerReportWithoutSponsor(3));
}

// Opens `path`; while its rows load the user acts, each action after that
// many changes of the progress dialog were shown.
std::function<void()> openActingDuringRows(
    const std::string& path, std::vector<std::pair<long, std::function<void()>>> actions) {
  return [path, actions] {
    for (const auto& [after, act] : actions)
      tk::seam::actDuringWork(after, act);
    support::openThrough(htm_open_btn, path);
  };
}

const auto closeProgress = [] { tk::seam::closeWindow(tessimo_work); };

// The tree of `rows` associates is drawn with its title and every command
// is taken again.
std::function<void()> loaded(int rows) {
  return [rows] {
    EXPECT_FALSE(FileLoadBusy());
    EXPECT_EQ(tree.OutDataNum(), rows);
    EXPECT_TRUE(tk::seam::windowTitle(tessimo_win).starts_with("Tessimo: BP"));
  };
}

// A further open after a load: it loads while the windows stand.
Press aFurtherOpenLoads(int rows, std::vector<std::string> shown) {
  return {"a further open loads", [rows] { support::openThrough(htm_open_btn, reportOf(rows)); },
          std::move(shown), loaded(rows)};
}

// The three loads that meet an information window opened after they began,
// each cut where closing the main window ends the program.
struct LoadSequence {
  const char* name;
  std::function<std::vector<Press>()> presses;
  std::size_t closeAfter;  // presses played before the main window is closed
  std::vector<std::pair<long, std::function<void()>>> closeDuringRows;  // or closed while rows load
};

const std::vector<LoadSequence>& loadSequences() {
  static const std::vector<LoadSequence> sequences = {
      {"information pressed while rows load",
       [] {
         return std::vector<Press>{
             {"open 100 rows, information at the 10th change",
              openActingDuringRows(reportOf(100), {{10, info}}),
              {"info"},
              loaded(100)},
             aFurtherOpenLoads(3, {"info"}),
             {"OK on the information", okOn(0), {}},
         };
       },
       0,
       {{10, info}, {20, [] { tk::seam::closeWindow(tessimo_win); }}}},
      {"the progress dialog closed while the information stands",
       [] {
         return std::vector<Press>{
             {"open 2 rows",
              [] { support::openThrough(htm_open_btn, reportOf(2)); },
              {},
              loaded(2)},
             {"open 100 rows, information at the 10th change, progress closed at the 20th",
              openActingDuringRows(reportOf(100), {{10, info}, {20, closeProgress}}),
              {"info", "file"},
              [] {
                EXPECT_NE(tk::seam::messageWindows().at(1).label.find(
                              "データを抽出することが出来ませんでした。"),
                          std::string::npos);
              }},
             // The cancelled load ends with its message: the earlier tree stays.
             {"OK on the no-data message", okOn(1), {"info"}, loaded(2)},
             aFurtherOpenLoads(3, {"info"}),
             {"OK on the information", okOn(0), {}},
         };
       },
       2,
       {}},
      {"the no-sponsor warning closed while an information window opened after it stands",
       [] {
         return std::vector<Press>{
             {"open a report without sponsor number",
              [] { support::openThrough(htm_open_btn, reportWithoutSponsor()); },
              {"file"},
              [] { EXPECT_TRUE(FileLoadBusy()); }},
             {"information", info, {"file", "info"}},
             {"OK on the warning", okOn(0), {"info"}, loaded(3)},
             aFurtherOpenLoads(2, {"info"}),
             {"OK on the information", okOn(0), {}},
         };
       },
       2,
       {}},
  };
  return sequences;
}

class MessageSequencesTest : public testing::Test {
 protected:
  void SetUp() override {
    support::freshProgram();
    tk::seam::setMessageAnswer(-1);
  }
  void TearDown() override {
    tk::seam::clearWorkingActions();
    tk::seam::setMessageAnswer(1);
  }
};

TEST_F(MessageSequencesTest, InformationPressedWhileItIsUp) {
  play({
      {"information", info, {"info"}},
      {"information again", info, {"info", "info"}},
      {"close the second", closeOn(1), {"info"}},
      {"information again", info, {"info", "info"}},
      {"OK on the first", okOn(0), {"info"}},
      {"OK on the last", okOn(0), {}},
  });
  EXPECT_TRUE(tk::seam::messageWindows().empty());
}

TEST_F(MessageSequencesTest, ALoadEndsWithItsOwnDialogWhateverMessagesStand) {
  for (const LoadSequence& s : loadSequences()) {
    SCOPED_TRACE(s.name);
    SetUp();
    play(s.presses());
    EXPECT_TRUE(tk::seam::messageWindows().empty());
  }
}

// Every window the program opens belongs to the main window, so that a
// window manager keeps it in front of the main window: the information
// window, the no-sponsor warning, the progress window and the file dialog.
// Answers the titles of the windows up besides the main window, each one
// checked.
std::vector<std::string> windowsBelongingToTheMainWindow() {
  const std::string main = tk::seam::windowTitle(tessimo_win);
  std::vector<std::string> titles;
  for (const tk::seam::OwnedWindow& w : tk::seam::ownedWindows()) {
    if (w.title == main) continue;
    EXPECT_EQ(w.owner, main) << w.title;
    titles.push_back(w.title);
  }
  return titles;
}

TEST_F(MessageSequencesTest, EveryWindowBelongsToTheMainWindow) {
  std::vector<std::string> inLoad;
  std::vector<std::string> inDialog;
  const auto expectOwned = [](std::vector<std::string> titles) {
    return [titles] { EXPECT_EQ(windowsBelongingToTheMainWindow(), titles); };
  };
  const std::string progress = tk::seam::windowTitle(tessimo_work);
  play({
      {"information", info, {"info"}, expectOwned({kInfo})},
      {"open a report without sponsor number",
       [] { support::openThrough(htm_open_btn, reportWithoutSponsor()); },
       {"info", "file"},
       expectOwned({kInfo, kInfo})},
      {"OK on the warning", okOn(1), {"info"}, loaded(3)},
      {"open 100 rows, looking at the 10th change",
       openActingDuringRows(reportOf(100),
                            {{10, [&] { inLoad = windowsBelongingToTheMainWindow(); }}}),
       {"info"},
       loaded(100)},
      {"the file dialog, looked at and cancelled",
       [&] {
         support::typeIntoFileDialog("", [&] { inDialog = windowsBelongingToTheMainWindow(); });
         support::press(htm_open_btn);
       },
       {"info"}},
      {"OK on the information", okOn(0), {}},
  });
  const auto count = [](const std::vector<std::string>& titles, const std::string& title) {
    return std::count(titles.begin(), titles.end(), title);
  };
  EXPECT_EQ(count(inLoad, progress), 1) << "the progress window";
  EXPECT_EQ(count(inDialog, tk::seam::windowTitle(WSGIappFileSelect())), 1) << "the file dialog";
}

// A window the window system minimises (by its iconify button, or with the
// main window) goes on with its work: the load goes on and its tree is there
// on restore; only a close ends the progress window's popup.
TEST_F(MessageSequencesTest, AMinimiseDuringALoadKeepsTheLoad) {
  const auto minimise = [](WSCbase* w) { return [w] { tk::seam::minimiseWindow(w); }; };
  const auto restore = [](WSCbase* w) { return [w] { tk::seam::restoreWindow(w); }; };
  play({
      {"open 100 rows, the progress window minimised at the 10th change, restored at the 20th",
       openActingDuringRows(reportOf(100),
                            {{10, minimise(tessimo_work)}, {20, restore(tessimo_work)}}),
       {},
       loaded(100)},
      {"open 2 rows", [] { support::openThrough(htm_open_btn, reportOf(2)); }, {}, loaded(2)},
      {"open 100 rows, the main window minimised at the 10th change, restored at the 20th",
       openActingDuringRows(reportOf(100),
                            {{10, minimise(tessimo_win)}, {20, restore(tessimo_win)}}),
       {},
       loaded(100)},
      {"open 2 rows", [] { support::openThrough(htm_open_btn, reportOf(2)); }, {}, loaded(2)},
      {"open 100 rows, the progress window minimised at the 10th change and left so",
       openActingDuringRows(reportOf(100), {{10, minimise(tessimo_work)}}),
       {},
       loaded(100)},
      {"open 2 rows", [] { support::openThrough(htm_open_btn, reportOf(2)); }, {}, loaded(2)},
      {"open 100 rows, the progress window minimised at the 10th change, closed at the 20th",
       openActingDuringRows(reportOf(100), {{10, minimise(tessimo_work)}, {20, closeProgress}}),
       {"file"}},
      {"OK on the no-data message", okOn(0), {}, loaded(2)},
  });
}

// Forty information windows: each stays inside the screen with its edge
// showing, so every OK can be reached.
TEST_F(MessageSequencesTest, ManyMessagesStayOnTheScreen) {
  for (int i = 0; i < 40; ++i)
    info();
  const std::vector<tk::seam::ShownMessage> shown = tk::seam::messageWindows();
  ASSERT_EQ(shown.size(), 40u);
  const tk::seam::ScreenRect screen = tk::seam::availableScreen();
  ASSERT_GT(screen.width, 0);
  for (std::size_t i = 0; i < shown.size(); ++i) {
    SCOPED_TRACE(i);
    const tk::seam::ScreenRect& p = shown[i].place;
    EXPECT_GE(p.x, screen.x);
    EXPECT_GE(p.y, screen.y);
    EXPECT_LE(p.x + p.width, screen.x + screen.width);
    EXPECT_LE(p.y + p.height, screen.y + screen.height);
    for (std::size_t j = 0; j < i; ++j)
      EXPECT_FALSE(shown[j].place.x == p.x && shown[j].place.y == p.y) << "same place as " << j;
  }
  while (!tk::seam::messageWindows().empty())
    tk::seam::pressMessageOk(0);
}

// The file dialog hands a mistyped name to the program, whose own message
// names it.
TEST_F(MessageSequencesTest, AMissingNameGetsTheOpenFailedMessage) {
  const std::string missing = support::scratchDir() + "/typo.QELD";
  std::string label;
  std::string title;
  play({
      // A file message sets no title: it keeps the information dialog's.
      {"information", info, {"info"}},
      {"OK", okOn(0), {}},
      {"open a missing name", [&] { support::openThrough(qeld_open_btn, missing); }, {"file"}},
      {"read it, OK",
       [&] {
         label = tk::seam::messageWindows().at(0).label;
         title = tk::seam::messageWindows().at(0).title;
         tk::seam::pressMessageOk(0);
       },
       {}},
  });
  EXPECT_EQ(label, "ファイル名: \"" + missing + "\" を\n開くことが出来ませんでした。");
  EXPECT_EQ(title, kInfo);
  EXPECT_EQ(title_language, 1);
}

// The whole program, run as from its entry in a process of its own, with the
// main window closed in the middle of each load sequence.
const LoadSequence* g_sequence = nullptr;

void playUntilTheClose() {
  static std::vector<Press> presses;
  presses = g_sequence->presses();
  presses.resize(g_sequence->closeAfter);
  if (!g_sequence->closeDuringRows.empty()) {
    presses.push_back({"open 100 rows and close the main window while they load",
                       openActingDuringRows(reportOf(100), g_sequence->closeDuringRows),
                       {}});
  } else {
    presses.push_back({"close the main window", [] { tk::seam::closeWindow(tessimo_win); }, {}});
  }
  // Played from the main loop, press by press.
  static std::size_t next = 0;
  static std::function<void()> step = [] {
    if (next == presses.size()) return;
    tk::seam::whenIdle(step);
    presses[next++].act();
  };
  tk::seam::whenIdle(step);
}

[[noreturn]] void runProgramClosingMidway(const LoadSequence& s) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  g_sequence = &s;
  WSGIappDev()->setInitHandler(playUntilTheClose);
  static char name[] = "tessimo";
  static char* argv[] = {name, nullptr};
  std::exit(TessimoRun(1, argv));
}

TEST(MessageSequencesCloseTest, ClosingTheMainWindowMidwayEndsTheProgramWithZero) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (const LoadSequence& s : loadSequences()) {
    SCOPED_TRACE(s.name);
    EXPECT_EXIT(runProgramClosingMidway(s), testing::ExitedWithCode(0), "");
  }
}

}  // namespace
