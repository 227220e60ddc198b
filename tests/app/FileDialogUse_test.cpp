// The real file dialog as a user works it: the proposed name is selected on
// every popup, so a typed name replaces it and Return takes what was typed;
// a double-click on an open button opens the dialog once, as a click does.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "app/TessimoMain.h"
#include "app/TessimoWin.h"
#include "support/Fixtures.h"
#include "support/ProgramWindow.h"
#include "support/ReportFiles.h"
#include "toolkit/WSCfileSelect.h"
#include "toolkit/WSCvbtn.h"
#include "toolkit/WStestSeam.h"
#include "tree/TreeData.h"

namespace {

class FileDialogUseTest : public testing::Test {
 protected:
  void SetUp() override { support::freshProgram(); }
  void TearDown() override { tk::seam::takeShownMessages(); }
};

// A folder of reports as a user keeps them: the proposed name among several
// others that match the mask. Report "pix<n>.htm" holds n + 1 associates.
std::string reportFolder() {
  static const std::string folder = [] {
    std::string path;
    for (int n = 1; n <= 5; ++n)
      path = support::writeScratchFile("pix" + std::to_string(n) + ".htm",
                                       support::lowerReport(n + 1));
    support::writeScratchFile("Report Output Genealogy.htm", support::lowerReport(7));
    return path.substr(0, path.rfind('/'));
  }();
  return folder;
}

// What the user finds when the dialog comes up: the folder it shows and the
// proposed name, selected.
struct Found {
  std::string folder;
  std::string name;
  bool selected;
  bool operator==(const Found&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Found& f) {
  return out << f.folder << " '" << f.name << "'" << (f.selected ? " selected" : " not selected");
}

Found foundInDialog() {
  const tk::seam::FileDialogView v = tk::seam::fileDialogView();
  EXPECT_TRUE(v.shown);
  return {v.folder, v.name, !v.name.empty() && v.selected == v.name};
}

// Presses `button`, types `typed` into the dialog that comes up and presses
// Return; answers what the dialog showed when it came up.
Found openTyping(WSCbase* button, const std::string& typed) {
  Found found;
  support::openThroughDialog(button, typed, [&found] { found = foundInDialog(); });
  return found;
}

TEST_F(FileDialogUseTest, TenTypedOpensInARowEachLoadWhatWasTyped) {
  const std::string folder = reportFolder();
  for (int i = 0; i < 10; ++i) {
    const int n = i % 5 + 1;
    const std::string name = "pix" + std::to_string(n) + ".htm";
    // A whole path now and then, else the name in the folder the dialog
    // shows.
    const std::string typed = i % 3 == 0 ? folder + "/" + name : name;
    SCOPED_TRACE(typed);
    const Found found = openTyping(htm_open_btn, typed);
    EXPECT_TRUE(found.selected) << found;
    EXPECT_TRUE(tk::seam::takeShownMessages().empty());
    EXPECT_EQ(tree.OutDataNum(), n + 1);
    EXPECT_EQ(dat.fileName.getString(WS_EN_UTF8), folder + "/" + name);
  }
}

// The real file dialog typed into as a user would, from one folder, then
// another and back: each confirmed path opens, a mistyped one gets the
// program's own message, and a dialog closed without a choice keeps what was
// open.
TEST_F(FileDialogUseTest, TypedPathsFromTwoFoldersOpenAndAClosedDialogKeepsTheTree) {
  const std::string report = support::writeScratchFile("typed.htm", support::lowerReport(3));
  const std::string other =
      support::writeScratchFile("other/typed.QELD", support::readFixture("qeld_100_lines.QELD"));
  const std::string missing = support::scratchDir() + "/nowhere/typo.htm";
  const struct {
    WSCbase* button;
    std::string path;  // empty: the dialog's window is closed
    int records;
    std::size_t messages;
  } cases[] = {
      {htm_open_btn, report, 3, 0},  {qeld_open_btn, other, 100, 0}, {htm_open_btn, report, 3, 0},
      {htm_open_btn, missing, 3, 1}, {qeld_open_btn, "", 3, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_TRUE(support::openThroughDialog(c.button, c.path));
    const auto shown = tk::seam::takeShownMessages();
    ASSERT_EQ(shown.size(), c.messages);
    if (c.messages > 0) {
      // The open-failed message names the typed path (split over two lines
      // when it is long).
      std::string label = shown[0].label;
      std::erase(label, '\n');
      EXPECT_EQ(label, "ファイル名: \"" + c.path + "\" を開くことが出来ませんでした。");
    }
    EXPECT_EQ(tree.OutDataNum(), c.records);
  }
}

// A double-click on an open button: the dialog comes up once, in the
// folder and with the name a single click gives, the second click does not
// act inside it (the dialog stands over the button), and a typed path loads.
TEST_F(FileDialogUseTest, ADoubleClickOnAnOpenButtonOpensTheDialogOnce) {
  const struct {
    WSCvbtn** button;
    std::string path;
    std::string proposed;
    int rows;
  } cases[] = {
      {&htm_open_btn, reportFolder() + "/pix2.htm", "Report Output Genealogy.htm", 3},
      {&qeld_open_btn, support::fixturePath("qeld_normal.QELD"), "UNILATERAL.QELD", 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    openTyping(*c.button, c.path);
    const Found single = openTyping(*c.button, c.path);
    EXPECT_EQ(single.name, c.proposed);
    tree.Format();

    Found found;
    std::vector<std::string> windows;
    tk::seam::clearFileAnswers();
    support::typeIntoFileDialog(c.path, [&] {
      windows = tk::seam::windowsOnScreen();
      found = foundInDialog();
    });
    tk::seam::doubleClick(*c.button);
    while (tk::seam::runWaitingStep()) {
    }
    EXPECT_EQ(found, single);
    EXPECT_EQ(
        std::count(windows.begin(), windows.end(), tk::seam::windowTitle(WSGIappFileSelect())), 1);
    EXPECT_EQ(tk::seam::fileDialogPopups(), 1);
    EXPECT_TRUE(tk::seam::takeShownMessages().empty());
    EXPECT_EQ(tree.OutDataNum(), c.rows);
  }
}

}  // namespace
