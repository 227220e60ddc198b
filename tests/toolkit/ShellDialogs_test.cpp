// The shared file and message dialogs, the print form, and the small
// services of the application: file-system check, cursor table, locale.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "support/ToolkitApp.h"
#include "toolkit/WSCfileSelect.h"
#include "toolkit/WSCfileSystem.h"
#include "toolkit/WSClocaleSet.h"
#include "toolkit/WSCmessageDialog.h"
#include "toolkit/WSCprform.h"
#include "toolkit/WSCvdrawingArea.h"
#include "toolkit/WSGFloadMouseCursorData.h"
#include "toolkit/WStestSeam.h"
#include "zlib.h"

namespace {

TEST(ShellDialogsTest, FileDialogConfirmsOnlyANonEmptyNameAndKeepsItsSettings) {
  support::toolkitApp();
  WSCfileSelect* dialog = WSGIappFileSelect();
  ASSERT_EQ(dialog, WSGIappFileSelect());
  struct Case {
    const char* answer;
    long result;
    const char* dir;  // after the popup
    const char* name;
  };
  const std::vector<Case> cases = {
      {"/data/reports/Report Output Genealogy.htm", 1, "/data/reports",
       "Report Output Genealogy.htm"},
      {"", 0, "/data/reports", "Report Output Genealogy.htm"},              // cancelled
      {"/data/other/", 0, "/data/reports", "Report Output Genealogy.htm"},  // no name
      {"/UNILATERAL.QELD", 1, "/", "UNILATERAL.QELD"},
  };
  dialog->setPropertyV("maskFileName", "htm");
  dialog->setPropertyV("titleString", "Tessimo: htm ファイルの選択");
  dialog->setPropertyV("x", static_cast<short>(115));
  dialog->setPropertyV("width", static_cast<unsigned short>(460));
  for (const Case& c : cases) {
    tk::seam::queueFileAnswer(c.answer);
    EXPECT_EQ(dialog->popup(), c.result) << c.answer;
    EXPECT_EQ(dialog->getProperty("dirName").toText(), c.dir) << c.answer;
    EXPECT_EQ(dialog->getProperty("fileName").toText(), c.name) << c.answer;
  }
  EXPECT_EQ(dialog->getProperty("maskFileName").toText(), "htm");
  EXPECT_EQ(dialog->getProperty("titleString").toText(), "Tessimo: htm ファイルの選択");
  EXPECT_EQ(dialog->getProperty("x").toLong(), 115);
  EXPECT_EQ(dialog->getProperty("width").toLong(), 460);
}

TEST(ShellDialogsTest, FileNameJoinsFolderAndNameWithForwardSlashes) {
  support::toolkitApp();
  WSCfileSelect* dialog = WSGIappFileSelect();
  struct Case {
    const char* dir;
    const char* name;
    const char* path;
  };
  const std::vector<Case> cases = {
      {"/home/a", "b.htm", "/home/a/b.htm"},
      {"C:\\reports\\2024", "x.QELD", "C:/reports/2024/x.QELD"},
      {"/home/a", "sub\\b～.htm", "/home/a/sub/b～.htm"},
  };
  for (const Case& c : cases) {
    dialog->setPropertyV("dirName", c.dir);
    dialog->setPropertyV("fileName", c.name);
    EXPECT_STREQ(dialog->getFileName().getString(), c.path);
  }
}

TEST(ShellDialogsTest, MessageDialogKeepsItsPropertiesBetweenUses) {
  support::toolkitApp();
  WSCmessageDialog* dialog = WSGIappMessageDialog();
  tk::seam::setMessageAnswer(1);
  dialog->setPropertyV("titleString", "Information");
  dialog->setPropertyV("height", 300L);
  dialog->setPropertyV("labelString", "first");
  EXPECT_EQ(dialog->popup(), 1);
  // A later use sets the height and text only: the title stays.
  dialog->setPropertyV("height", 130L);
  dialog->setPropertyV("labelString", "second\nline");
  dialog->setPropertyV("cancel", 0L);
  EXPECT_EQ(dialog->popup(), 1);
  tk::seam::setMessageAnswer(-1);
  const std::vector<tk::seam::ShownMessage> shown = tk::seam::takeShownMessages();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].title, "Information");
  EXPECT_EQ(shown[0].height, 300);
  EXPECT_EQ(shown[1].title, "Information");
  EXPECT_EQ(shown[1].height, 130);
  EXPECT_EQ(shown[1].label, "second\nline");
  EXPECT_EQ(shown[1].cancel, 0);
}

// Popups that begin while others run: each keeps its own window with the
// message it was given, and the loops return innermost first.
TEST(ShellDialogsTest, MessagePopupsWhileOthersRunKeepTheirOwnWindows) {
  support::toolkitApp();
  tk::seam::setMessageAnswer(-1);
  WSCmessageDialog* dialog = WSGIappMessageDialog();
  std::vector<std::pair<std::string, long>> returned;
  auto popup = [&](const char* text) {
    dialog->setPropertyV("labelString", text);
    returned.emplace_back(text, dialog->popup());
  };
  auto labels = [] {
    std::vector<std::string> shown;
    for (const tk::seam::ShownMessage& m : tk::seam::messageWindows())
      shown.push_back(m.label);
    return shown;
  };
  tk::seam::whenIdle([&] {
    EXPECT_EQ(labels(), std::vector<std::string>{"first"});
    tk::seam::whenIdle([&] {
      EXPECT_EQ(labels(), (std::vector<std::string>{"first", "second"}));
      tk::seam::whenIdle([&] {
        // The first window is gone; its popup waits for the second.
        EXPECT_EQ(labels(), std::vector<std::string>{"second"});
        EXPECT_TRUE(returned.empty());
        tk::seam::closeMessageWindow(0);
      });
      tk::seam::pressMessageOk(0);
    });
    popup("second");
  });
  popup("first");
  EXPECT_EQ(returned, (std::vector<std::pair<std::string, long>>{{"second", 0}, {"first", 1}}));
  EXPECT_TRUE(tk::seam::messageWindows().empty());
  EXPECT_FALSE(dialog->getVisible());
}

// The real file dialog, typed into as a user would: any confirmed name comes
// back, and nothing the dialog opened stays on screen after Return.
TEST(ShellDialogsTest, FileDialogTakesATypedNameAndLeavesNothingBehind) {
  support::toolkitApp();
  const auto dir = std::filesystem::temp_directory_path() / "tessimo_shell_typed";
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "report.htm") << "x";
  std::ofstream(dir / "report2.htm") << "x";
  const struct {
    const char* what;
    std::string typed;
    const char* name;
    long lists;  // completer lists up while the name is typed
  } cases[] = {
      {"existing", (dir / "report.htm").string(), "report.htm", 1},
      {"missing", (dir / "none.htm").string(), "none.htm", 0},
  };
  tk::seam::clearFileAnswers();
  const std::vector<std::string> before = tk::seam::windowsOnScreen();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A dialog of its own, so the keys go where a first popup puts them.
    WSCfileSelect own(nullptr, "typedInto");
    own.initialize();
    WSCfileSelect* dialog = &own;
    dialog->setPropertyV("dirName", dir.string().c_str());
    dialog->setPropertyV("fileName", "");
    dialog->setPropertyV("maskFileName", "htm");
    // Return closes the completer's list when it is up, and then the dialog.
    std::function<void()> pressReturn = [&] {
      if (!dialog->getVisible()) return;
      tk::seam::whenIdle(pressReturn);
      tk::seam::pressKey("Return");
    };
    tk::seam::whenIdle([&] {
      tk::seam::setFocus(dialog);
      tk::seam::typeText(c.typed);
      // The completer lists the names beginning with what was typed.
      const std::vector<std::string> shown = tk::seam::windowsOnScreen();
      EXPECT_EQ(std::count(shown.begin(), shown.end(), "(popup)"), c.lists);
      tk::seam::whenIdle(pressReturn);
    });
    EXPECT_EQ(dialog->popup(), 1);
    while (tk::seam::runWaitingStep()) {
    }
    EXPECT_EQ(dialog->getProperty("fileName").toText(), c.name);
    EXPECT_EQ(tk::seam::windowsOnScreen(), before);
  }
  std::filesystem::remove_all(dir);
}

// A window system activates the file dialog each time it comes up; however
// often it came up, a change of focus in it is announced once.
TEST(ShellDialogsTest, FileDialogAnnouncesAFocusChangeOnceAfterManyPopups) {
  support::toolkitApp();
  tk::seam::clearFileAnswers();
  WSCfileSelect own(nullptr, "poppedUp");
  own.initialize();
  constexpr int kPopups = 5;
  std::vector<long> announced;
  for (int popup = 0; popup < kPopups; ++popup) {
    tk::seam::whenIdle([&] {
      tk::seam::setFocus(&own);
      announced.push_back(tk::seam::focusAnnouncements([] { tk::seam::pressKey("Tab"); }));
      tk::seam::closeWindow(&own);
    });
    EXPECT_EQ(own.popup(), 0);
  }
  EXPECT_EQ(announced, std::vector<long>(kPopups, 1));
}

std::vector<std::string> g_exposed;
void drawFrame(WSCbase* sender) {
  auto* area = static_cast<WSCvdrawingArea*>(sender);
  g_exposed.push_back(area->inExpose() ? "in expose" : "outside");
  area->setForeColor("#ff0000");
  area->drawRect(10, 10, 1428, 1004);
}

std::string readAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every deflated stream of a PDF, inflated, one after the other.
std::string inflatedStreams(const std::string& pdf) {
  std::string out;
  const std::regex stream(R"(stream\r?\n)");
  for (auto it = std::sregex_iterator(pdf.begin(), pdf.end(), stream); it != std::sregex_iterator();
       ++it) {
    const std::size_t from = static_cast<std::size_t>(it->position() + it->length());
    const std::size_t to = pdf.find("endstream", from);
    if (to == std::string::npos) break;
    std::vector<unsigned char> buffer(1 << 20);
    uLongf size = buffer.size();
    if (uncompress(buffer.data(), &size, reinterpret_cast<const Bytef*>(pdf.data() + from),
                   static_cast<uLong>(to - from)) == Z_OK)
      out.append(reinterpret_cast<const char*>(buffer.data()), size);
  }
  return out;
}

// A matrix "a 0 0 d e f cm" of a page's drawing: x' = a x + e, y' = d y + f.
struct Scaling {
  double a, d, e, f;
  double x(double v) const { return a * v + e; }
  double y(double v) const { return d * v + f; }
};

// The matrices set on a page's drawing before `figure`, the page's own first.
std::vector<Scaling> scalingsBefore(const std::string& content, const std::string& figure) {
  const std::regex cm(R"((\S+) 0 0 (\S+) (\S+) (\S+) cm)");
  std::vector<Scaling> out;
  const auto end = content.begin() + static_cast<long>(content.find(figure));
  for (auto it = std::sregex_iterator(content.begin(), end, cm); it != std::sregex_iterator(); ++it)
    out.push_back(
        {std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]), std::stod((*it)[4])});
  return out;
}

TEST(ShellDialogsTest, PrintFormWritesOneLandscapePageThroughTheDrawingArea) {
  support::toolkitApp();
  const auto pdf = std::filesystem::temp_directory_path() / "tessimo_shell_print.pdf";
  std::filesystem::remove(pdf);
  WSCprform form(nullptr, "tree_prfo");
  form.initialize();
  form.setPropertyV("width", 1448L);
  form.setPropertyV("height", 1024L);
  form.setPropertyV("workWidth", 1448L);
  form.setPropertyV("workHeight", 1024L);
  form.setPropertyV("orientation", 0L);
  auto* area = new WSCvdrawingArea(&form, "view_area");
  area->initialize();
  area->setPropertyV("width", 1448L);
  area->setPropertyV("height", 1024L);
  area->addProcedureV("ViewReDraw", "drawFrame", drawFrame, WSEV_EXPOSE);

  tk::seam::setPrintToPdf(pdf.string());
  g_exposed.clear();
  EXPECT_EQ(form.prdraw(), 1);
  tk::seam::setPrintToPdf("");
  EXPECT_EQ(g_exposed, std::vector<std::string>{"in expose"});

  const std::string bytes = readAll(pdf);
  ASSERT_EQ(bytes.rfind("%PDF", 0), 0u);
  const std::regex page(R"(/Type\s*/Page[^s])");
  EXPECT_EQ(
      std::distance(std::sregex_iterator(bytes.begin(), bytes.end(), page), std::sregex_iterator()),
      1);
  std::smatch box;
  ASSERT_TRUE(
      std::regex_search(bytes, box, std::regex(R"(/MediaBox\s*\[\s*0\s+0\s+(\d+)\S*\s+(\d+))")));
  EXPECT_GT(std::stol(box[1]), std::stol(box[2])) << "landscape";

  // The work area is stretched to the printable area: its corners land on
  // the page's margins, the same on opposite sides, on both axes (to within
  // the printer's pixel, 0.06 points).
  const std::string content = inflatedStreams(bytes);
  const std::vector<Scaling> cms = scalingsBefore(content, "10 10 1428 1004 re");
  ASSERT_EQ(cms.size(), 2u) << content;
  const Scaling& sheet = cms[0];
  const Scaling& work = cms[1];
  const double width = std::stod(box[1]);
  const double height = std::stod(box[2]);
  EXPECT_NEAR(sheet.x(work.x(0)), sheet.e, 0.1);
  EXPECT_NEAR(sheet.x(work.x(1448)), width - sheet.e, 0.1);
  EXPECT_NEAR(sheet.y(work.y(0)), sheet.f, 0.1);
  EXPECT_NEAR(sheet.y(work.y(1024)), height - sheet.f, 0.1);
  std::filesystem::remove(pdf);
}

TEST(ShellDialogsTest, FileSystemCheckTellsFoldersFromFiles) {
  const auto dir = std::filesystem::temp_directory_path() / "tessimo_shell_check";
  std::filesystem::create_directories(dir);
  const auto file = dir / "a.htm";
  std::ofstream(file) << "x";
  struct Case {
    std::string path;
    long bits;
  };
  const std::vector<Case> cases = {
      {dir.string(), 1 | 2}, {file.string(), 1 | 4}, {(dir / "missing").string(), 0}, {"", 0}};
  for (const Case& c : cases)
    EXPECT_EQ(WSGIappFileSystem()->check(c.path.c_str()), c.bits) << c.path;
  EXPECT_EQ(WSGIappFileSystem()->check(nullptr), 0);
  std::filesystem::remove_all(dir);
}

TEST(ShellDialogsTest, CursorTableAndDefaultEncoding) {
  const char* const table[] = {"0   IDC_ARROW", nullptr};
  EXPECT_EQ(WSGFloadMouseCursorData(table), 1);
  EXPECT_STREQ(WSGFmouseCursorName(0), "IDC_ARROW");
  const char* const bad[] = {"1 IDC_NOSUCH", "IDC_ARROW", nullptr};
  EXPECT_EQ(WSGFloadMouseCursorData(bad), 0);
  EXPECT_STREQ(WSGFmouseCursorName(1), "");

  EXPECT_EQ(WSGIappLocaleSet()->getDefaultEncoding(), 16);
  WSGIappLocaleSet()->setDefaultEncoding(16);
  EXPECT_EQ(WSGIappLocaleSet()->getDefaultEncoding(), 16);
}

}  // namespace
