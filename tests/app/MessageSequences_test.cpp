// Messages shown for real while others are up: the presses of a user and
// the message windows on screen after each. Every message stays readable
// until it is closed, every handler returns, and commands work afterwards.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/LoadBusy.h"
#include "app/TessimoMain.h"
#include "app/TessimoWin.h"
#include "support/ProgramWindow.h"
#include "support/ReportFiles.h"
#include "toolkit/WSCvbtn.h"
#include "toolkit/WStestSeam.h"
#include "tree/TreeData.h"

namespace {

struct Press {
  const char* what;
  std::function<void()> act;
  std::vector<std::string> titles;  // message windows on screen after it, oldest first
};

std::vector<std::string> messageTitles() {
  std::vector<std::string> titles;
  for (const tk::seam::ShownMessage& m : tk::seam::messageWindows())
    titles.push_back(m.title);
  return titles;
}

// Each press acts once the dialogs up after the one before wait for the
// user; the windows on screen are checked before the next.
void play(const std::vector<Press>& presses) {
  std::size_t next = 0;
  std::function<void()> step = [&] {
    if (next > 0) {
      EXPECT_EQ(messageTitles(), presses[next - 1].titles) << "after " << presses[next - 1].what;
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

class MessageSequencesTest : public testing::Test {
 protected:
  void SetUp() override {
    support::freshProgram();
    tk::seam::setMessageAnswer(-1);
  }
  void TearDown() override { tk::seam::setMessageAnswer(1); }
};

const auto info = [] { support::press(version_btn); };
const auto okOn = [](std::size_t i) { return [i] { tk::seam::pressMessageOk(i); }; };
const auto closeOn = [](std::size_t i) { return [i] { tk::seam::closeMessageWindow(i); }; };
const std::string kInfo = "Information";

TEST_F(MessageSequencesTest, InformationPressedWhileItIsUp) {
  play({
      {"information", info, {kInfo}},
      {"information again", info, {kInfo, kInfo}},
      {"close the second", closeOn(1), {kInfo}},
      {"information again", info, {kInfo, kInfo}},
      {"OK on the first", okOn(0), {kInfo}},
      {"OK on the last", okOn(0), {}},
  });
  EXPECT_TRUE(tk::seam::messageWindows().empty());
}

TEST_F(MessageSequencesTest, InformationDuringTheNoSponsorWarningThenTheLoadEnds) {
  std::string report = support::lowerReport(3);
  const std::string owner = "<td class=\"body\">JP1000000</td>";
  report.replace(report.find(owner), owner.size(), "<td class=\"body\"></td>");
  const std::string path = support::writeScratchFile("nosponsor.htm", report);
  play({
      // The warning keeps the title the information dialog left.
      {"information", info, {kInfo}},
      {"OK", okOn(0), {}},
      {"open a report without sponsor number",
       [&] { support::openThrough(htm_open_btn, path); },
       {kInfo}},
      {"information", info, {kInfo, kInfo}},
      // The warning's window goes; its handler goes on once the
      // information dialog above it has returned.
      {"OK on the warning", okOn(0), {kInfo}},
      {"OK on the information", okOn(0), {}},
  });
  EXPECT_FALSE(FileLoadBusy());
  EXPECT_EQ(tree.OutDataNum(), 3);
  // Commands are taken again: a further open loads.
  tk::seam::setMessageAnswer(1);
  support::openThrough(htm_open_btn, support::writeScratchFile("two.htm", support::lowerReport(2)));
  EXPECT_EQ(tree.OutDataNum(), 2);
}

// The file dialog hands a mistyped name to the program, whose own message
// names it.
TEST_F(MessageSequencesTest, AMissingNameGetsTheOpenFailedMessage) {
  const std::string missing = support::scratchDir() + "/typo.QELD";
  std::string label;
  play({
      // A file message sets no title: it keeps the information dialog's.
      {"information", info, {kInfo}},
      {"OK", okOn(0), {}},
      {"open a missing name", [&] { support::openThrough(qeld_open_btn, missing); }, {kInfo}},
      {"read it, OK",
       [&] {
         label = tk::seam::messageWindows().at(0).label;
         tk::seam::pressMessageOk(0);
       },
       {}},
  });
  EXPECT_EQ(label, "ファイル名: \"" + missing + "\" を\n開くことが出来ませんでした。");
  EXPECT_EQ(title_language, 1);
}

}  // namespace
