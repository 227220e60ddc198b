// Opening files through the real open buttons, the file dialog answered by
// the test: each fixture, the three messages and their
// line-break rule, what a failed read keeps, the radios per file kind, and
// files that are no report at all.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/TessimoMain.h"
#include "app/TessimoWin.h"
#include "support/Fixtures.h"
#include "support/ProgramWindow.h"
#include "support/ReportFiles.h"
#include "toolkit/WSCmainWindow.h"
#include "toolkit/WSCvbtn.h"
#include "toolkit/WSCvdrawingArea.h"
#include "toolkit/WSCvradio.h"
#include "toolkit/WStestSeam.h"
#include "tree/TreeData.h"

namespace {

class FileOpenTest : public testing::Test {
 protected:
  void SetUp() override { support::freshProgram(); }

  // Takes every message shown since the last take and expects exactly one. With none it returns an
  // empty string, so the caller's comparison still runs and fails on its own.
  static std::string onlyMessage() {
    const auto shown = tk::seam::takeShownMessages();
    EXPECT_EQ(shown.size(), 1u);
    return shown.empty() ? std::string() : shown[0].label;
  }
};

// The first record's number as the associate table holds it, read through Out_cNo into a WSCstring
// and returned as UTF-8.
std::string cNo0() {
  WSCstring text;
  dat.Out_cNo(0, &text);
  return text.utf8();
}

// The radio's "det" property as a number; the tests below expect 1 or 0 here.
long det(WSCbase* radio) {
  return radio->getProperty("det").toLong();
}

TEST_F(FileOpenTest, EachFixtureOpensThroughItsButton) {
  // A records value of 0 means the exact count is not checked, only that some rows were read. The
  // language is 0 for the htm button and 1 for the QELD button.
  const struct {
    const char* fixture;
    WSCbase* button;
    int records;
    int language;
  } cases[] = {
      {"html_lower.htm", htm_open_btn, 3, 0},
      {"html_upper.htm", htm_open_btn, 0, 0},
      {"qeld_normal.QELD", qeld_open_btn, 0, 1},
      {"qeld_100_lines.QELD", qeld_open_btn, 100, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fixture);
    // SetUp runs once per test, so each fixture is opened into a program reset here; otherwise the
    // previous fixture's tree would count.
    support::freshProgram();
    support::openThrough(c.button, support::fixturePath(c.fixture));
    EXPECT_TRUE(tk::seam::takeShownMessages().empty());
    EXPECT_GT(tree.OutDataNum(), 0);
    if (c.records > 0) {
      EXPECT_EQ(tree.OutDataNum(), c.records);
    }
    EXPECT_EQ(title_language, c.language);
    // The OR is nonzero when at least one of the two sampled pixels is not zero, so something has
    // been drawn in the view.
    EXPECT_NE(view_area->pixelAt(700, 500) | view_area->pixelAt(100, 40), 0u);
  }
}

// After an export only bpZ1 and konBp carry det 1. After a report all five radios do, so the
// second open must raise bpZ2 to bpZ4 again.
TEST_F(FileOpenTest, RadiosFollowTheFileKind) {
  support::openThrough(qeld_open_btn, support::fixturePath("qeld_normal.QELD"));
  EXPECT_EQ(det(bpZ4_vrad), 0);
  EXPECT_EQ(det(bpZ3_vrad), 0);
  EXPECT_EQ(det(bpZ2_vrad), 0);
  EXPECT_EQ(det(bpZ1_vrad), 1);
  EXPECT_EQ(det(konBp_vrad), 1);
  support::openThrough(htm_open_btn, support::fixturePath("html_lower.htm"));
  for (WSCbase* radio : {bpZ4_vrad, bpZ3_vrad, bpZ2_vrad, bpZ1_vrad, konBp_vrad})
    EXPECT_EQ(det(radio), 1) << radio->getInstanceName();
}

TEST_F(FileOpenTest, CancellingTheDialogChangesNothing) {
  // Set to 0 first, so any change the cancelled open made would show.
  title_language = 0;
  // The dialog answered with an empty name is the cancelled dialog: no file is read and no message
  // appears.
  support::openThrough(qeld_open_btn, "");
  EXPECT_EQ(title_language, 0);
  EXPECT_EQ(tree.OutDataNum(), 0);
  EXPECT_TRUE(tk::seam::takeShownMessages().empty());
}

TEST_F(FileOpenTest, MessagesAndTheirLineBreak) {
  const std::string dir = support::scratchDir();
  // A name of exactly `bytes` bytes: the folder, "/", then x's and ".htm".
  auto nameOf = [&](std::size_t bytes) {
    // The x count is bytes minus the folder minus 5, for the "/" and ".htm". With a 20-byte folder
    // and 37 bytes, that is 12 x's: 20 + 1 + 12 + 4 = 37.
    return dir + "/" + std::string(bytes - dir.size() - 5, 'x') + ".htm";
  };
  // Keeps the subtraction in nameOf from wrapping below zero and leaves at least one x in the
  // 37-byte name.
  ASSERT_LT(dir.size() + 6, 37u);
  const std::string short37 = nameOf(37);
  const std::string long38 = nameOf(38);
  // A 37-byte name is quoted whole, while a 38-byte name is expected broken by a newline after its
  // 19th byte.
  const std::string long38Split = long38.substr(0, 19) + "\n" + long38.substr(19);

  support::openThrough(htm_open_btn, short37);
  EXPECT_EQ(onlyMessage(), "ファイル名: \"" + short37 + "\" を\n開くことが出来ませんでした。");
  support::openThrough(htm_open_btn, long38);
  EXPECT_EQ(onlyMessage(), "ファイル名: \"" + long38Split + "\" を\n開くことが出来ませんでした。");

  const std::string nodata = support::writeScratchFile("n.htm", "<html>nothing</html>");
  support::openThrough(htm_open_btn, nodata);
  EXPECT_EQ(onlyMessage(),
            "ファイル名: \"" + nodata + "\" から\nデータを抽出することが出来ませんでした。(0/100)");

  std::string report = support::lowerReport(3);
  const std::string owner = "<td class=\"body\">JP1000000</td>";
  // Empties the cell holding the sponsor number, so the rows still parse but that number cannot be
  // read.
  report.replace(report.find(owner), owner.size(), "<td class=\"body\"></td>");
  const std::string nosponsor = support::writeScratchFile("s.htm", report);
  support::openThrough(htm_open_btn, nosponsor);
  EXPECT_EQ(onlyMessage(), "ファイル名: \"" + nosponsor +
                               "\" から\nスポンサーコントロール番号を読み込めませんでした。");
  EXPECT_EQ(tree.OutDataNum(), 3);  // a warning only
}

TEST_F(FileOpenTest, AGarbledWaveDashInTheChosenNameIsRepaired) {
  const std::string repaired = support::writeScratchFile("a～b.htm", support::lowerReport(2));
  // The chosen name differs from the written file only in the characters between "a" and "b". The
  // open must still find the file written with "～" and keep its path in dat.fileName.
  support::openThrough(htm_open_btn, support::scratchDir() + "/aｰ}b.htm");
  EXPECT_TRUE(tk::seam::takeShownMessages().empty());
  EXPECT_EQ(dat.fileName.utf8(), repaired);
  EXPECT_EQ(tree.OutDataNum(), 2);
}

TEST_F(FileOpenTest, AFailedExportAfterAReportKeepsThePictureAndItsData) {
  support::openThrough(htm_open_btn, support::fixturePath("html_lower.htm"));
  const auto picture = support::pictureHash();
  const std::string first = cNo0();
  ASSERT_FALSE(first.empty());

  // A header with no rows fails to extract. Only the title language follows the new file; the
  // picture, the tree and the table stay those of the report.
  support::openThrough(qeld_open_btn, support::fixturePath("qeld_header_only.QELD"));
  EXPECT_NE(onlyMessage().find("データを抽出することが出来ませんでした。"), std::string::npos);
  EXPECT_EQ(title_language, 1);
  EXPECT_EQ(support::pictureHash(), picture);
  EXPECT_EQ(tree.OutDataNum(), 3);
  // The tree's pass-through reads still find the data it was built from.
  EXPECT_EQ(cNo0(), first);
  EXPECT_EQ(dat.OutDataNum(), 3);
}

TEST_F(FileOpenTest, FilesThatAreNoReportGetAMessageNeverACrash) {
  namespace fs = std::filesystem;
  const std::string dir = support::scratchDir();
  const std::string huge = dir + "/huge.htm";
  { support::writeScratchFile("huge.htm", ""); }
  // 1 << 30 is 1073741824 bytes. A file this size is expected to be refused at the open, like a
  // missing file.
  fs::resize_file(huge, 1LL << 30);  // sparse: takes no disk space
  fs::create_directories(dir + "/folder.htm");
  const struct {
    const char* what;
    std::string path;
    const char* message;
  } cases[] = {
      {"missing", dir + "/none.htm", "開くことが出来ませんでした。"},
      {"folder", dir + "/folder.htm", "開くことが出来ませんでした。"},
      {"huge", huge, "開くことが出来ませんでした。"},
      {"device", "/dev/zero", "開くことが出来ませんでした。"},
      {"empty", support::writeScratchFile("empty.htm", ""), "データを抽出"},
      {"binary", support::writeScratchFile("binary.htm", std::string("\0\xff\x01<tr>\x80\0", 9)),
       "データを抽出"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Every case goes through both buttons. The tree stays empty because no open in this test ever
    // succeeds.
    for (WSCbase* button : {htm_open_btn, qeld_open_btn}) {
      support::openThrough(button, c.path);
      EXPECT_NE(onlyMessage().find(c.message), std::string::npos);
      EXPECT_EQ(tree.OutDataNum(), 0);
    }
  }
  // Removes the 1 GiB file, which the scratch folder would otherwise keep.
  fs::remove(huge);
}

}  // namespace
