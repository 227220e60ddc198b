// The real file dialog as a user works it: the proposed name is selected on
// every popup, so a typed name replaces it and Return takes what was typed;
// a double-click on an open button opens the dialog once, as a click does.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "app/TessimoMain.h"
#include "app/TessimoWin.h"
#include "data/HtmData.h"
#include "data/QeldData.h"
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

// Every ordinary way of choosing in the file dialog, with the pointer and
// the keys delivered as the window system delivers them, at once after the
// dialog came up: in each open dialog, in a folder the dialog has never
// listed (its listing arrives after the dialog shows) and again in the same
// folder.
//
// In each dialog's folder, in the list's order: the folder "sub", then the
// files A, B and C; the name field proposes a name of none of them.
struct Dialog {
  WSCvbtn** button;
  const char* a;
  const char* b;
  const char* c;
  const char* prefixOfC;  // matches only C
  const char* bytes;      // a fixture each file of the dialog holds
  WSCstring* loadedName;  // where a load keeps the chosen path
};

// The extension of the dialog's files, with its dot.
std::string extensionOf(const Dialog& d) {
  const std::string a = d.a;
  return a.substr(a.rfind('.'));
}

// Japanese names, typed through an input method: a folder of reports and
// one report in it.
const std::string kJaFolder = "会員レポート";
const std::string kJaName = "会員一覧";

std::string makeChoiceFolder(const Dialog& d, int n) {
  const std::string folder = "choices" + std::to_string(n) + "/";
  const std::string bytes = support::readFixture(d.bytes);
  support::writeScratchFile(folder + "sub/" + d.a, bytes);
  support::writeScratchFile(folder + kJaFolder + "/" + kJaName + extensionOf(d), bytes);
  for (const char* name : {d.a, d.b, d.c})
    support::writeScratchFile(folder + name, bytes);
  return support::scratchDir() + "/" + folder.substr(0, folder.size() - 1);
}

// Look: the user looks for an entry in the list, which waits for the
// folder's listing; ArrowsTo: the arrow keys until the name field shows the entry (the list's
// current row when it gets the keyboard is Qt's choice); Pause: the user
// pauses longer than a list's type-ahead time, so keys typed into a list
// start a new search. Compose and Commit: text through an input method, a
// composition under way and text put in; Listed: the listing of a folder
// comes in (the folder shown, or one the name completer looks into);
// FileAppears: a new file is saved into the folder shown while the dialog
// is up, and its listing comes in.
enum class Do {
  Look,
  Click,
  DoubleClick,
  ClickOpen,
  Key,
  ArrowsTo,
  Type,
  Pause,
  Compose,
  Commit,
  Listed,
  FileAppears
};
struct Act {
  Do what;
  std::string arg;  // an entry ("A", "B", "C", "sub"), a key, or text to type
};

// A word typed through an input method as Japanese users type it: its
// reading composed letter by letter, converted, and committed.
std::vector<Act> composed(const std::string& reading, const std::string& word) {
  std::vector<Act> acts;
  for (std::size_t end = 1; end <= reading.size(); ++end)
    if (end == reading.size() || (static_cast<unsigned char>(reading[end]) & 0xC0) != 0x80)
      acts.push_back({Do::Compose, reading.substr(0, end)});
  acts.push_back({Do::Compose, word});
  acts.push_back({Do::Commit, word});
  return acts;
}

// Acts one after the other.
std::vector<Act> then(std::initializer_list<std::vector<Act>> parts) {
  std::vector<Act> acts;
  for (const auto& part : parts)
    acts.insert(acts.end(), part.begin(), part.end());
  return acts;
}

// Longer than the toolkit's type-ahead time of lists (0.4 s).
constexpr std::chrono::milliseconds kTypeAheadTime(500);

// One act of the user in the dialog; `entry` names the entries.
template <class Entry>
void work(const Act& act, const Entry& entry) {
  switch (act.what) {
    case Do::Look:
      tk::seam::fileDialogEntry(entry(act.arg));
      break;
    case Do::ArrowsTo:
      // Up to the top, then down to the entry.
      for (int i = 0; i < 6 && tk::seam::fileDialogView().name != entry(act.arg); ++i)
        tk::seam::pressKey("Up");
      for (int i = 0; i < 6 && tk::seam::fileDialogView().name != entry(act.arg); ++i)
        tk::seam::pressKey("Down");
      break;
    case Do::Pause:
      std::this_thread::sleep_for(kTypeAheadTime);
      break;
    case Do::Click:
      tk::seam::click(tk::seam::fileDialogEntry(entry(act.arg)));
      break;
    case Do::DoubleClick:
      tk::seam::doubleClick(tk::seam::fileDialogEntry(entry(act.arg)));
      break;
    case Do::ClickOpen:
      tk::seam::click(tk::seam::fileDialogOpenButton());
      break;
    case Do::Key:
      tk::seam::pressKey(act.arg.c_str());
      break;
    case Do::Type:
      tk::seam::typeText(entry(act.arg));
      break;
    case Do::Compose:
      tk::seam::composeText(entry(act.arg));
      break;
    case Do::Commit:
      tk::seam::commitText(entry(act.arg));
      break;
    case Do::Listed:
      tk::seam::awaitFileDialogListing(entry(act.arg));
      break;
    case Do::FileAppears: {
      static int saved = 0;
      const tk::seam::FileDialogView shown = tk::seam::fileDialogView();
      const std::string name = "saved" + std::to_string(++saved) + entry(act.arg);
      support::writeScratchFile(
          std::filesystem::relative(shown.folder + "/" + name, support::scratchDir()).string(),
          "<html></html>");
      tk::seam::awaitFileDialogListing(shown.folder);
      break;
    }
  }
}

struct Way {
  const char* name;
  bool doubleClickButton;  // the open button double-clicked, not clicked
  std::vector<Act> acts;
  std::string loaded;   // the entry opened; empty: none
  std::string stays;    // the folder the dialog stays up in; empty: it closes
  std::string field{};  // the name field then
  // Again in the same folder. Not for a way that composes a folder's name
  // and a slash: once that folder has been listed, the name completer brings
  // its list up at the slash, and the input method gets no keys.
  bool again = true;
};

TEST_F(FileDialogUseTest, EveryOrdinaryWayOfChoosingOpensTheChosenFile) {
  const Dialog dialogs[] = {
      {&htm_open_btn, "pix1.htm", "pix2.htm", "pix3.htm", "pix3", "html_lower.htm", &dat.fileName},
      {&qeld_open_btn, "a.QELD", "b.QELD", "c.QELD", "c", "qeld_normal.QELD", &qeld.fileName},
  };
  const Way ways[] = {
      {"types a name, Return", false, {{Do::Type, "C"}, {Do::Key, "Return"}}, "C", ""},
      {"types a whole path, Return", false, {{Do::Type, "/C"}, {Do::Key, "Return"}}, "C", ""},
      {"clicks a file, Return", false, {{Do::Click, "A"}, {Do::Key, "Return"}}, "A", ""},
      {"clicks a file, Open", false, {{Do::Click, "A"}, {Do::ClickOpen, ""}}, "A", ""},
      {"double-clicks a file", false, {{Do::DoubleClick, "A"}}, "A", ""},
      {"clicks a file, Down, Return",
       false,
       {{Do::Click, "A"}, {Do::Key, "Down"}, {Do::Key, "Return"}},
       "B",
       ""},
      // The typed name goes to the list's type-ahead search, which selects
      // C; the name field shows it and Return opens it.
      {"clicks a file, types a name, Return",
       false,
       {{Do::Click, "A"}, {Do::Pause, ""}, {Do::Type, "C"}, {Do::Key, "Return"}},
       "C",
       ""},
      {"clicks a folder, Return", false, {{Do::Click, "sub"}, {Do::Key, "Return"}}, "", "sub"},
      {"double-clicks a folder", false, {{Do::DoubleClick, "sub"}}, "", "sub"},
      {"Shift+Tab to the list, arrows, Return",
       false,
       {{Do::Look, "A"}, {Do::Key, "Backtab"}, {Do::ArrowsTo, "A"}, {Do::Key, "Return"}},
       "A",
       ""},
      {"types a prefix, takes the completer's entry, Return",
       false,
       {{Do::Look, "C"}, {Do::Type, "prefix"}, {Do::Key, "Down"}, {Do::Key, "Return"}},
       "C",
       ""},
      {"Escape", false, {{Do::Key, "Escape"}}, "", ""},
      // A folder entered by typing leaves the name field to the next name.
      {"types a folder's name, Return, a name, Return",
       false,
       {{Do::Type, "sub"}, {Do::Key, "Return"}, {Do::Type, "A"}, {Do::Key, "Return"}},
       "sub/A",
       ""},
      {"types a folder's name with a slash, Return, a name, Return",
       false,
       {{Do::Type, "sub/"}, {Do::Key, "Return"}, {Do::Type, "A"}, {Do::Key, "Return"}},
       "sub/A",
       ""},
      {"types a folder's whole path, Return, a name, Return",
       false,
       {{Do::Type, "/sub"}, {Do::Key, "Return"}, {Do::Type, "A"}, {Do::Key, "Return"}},
       "sub/A",
       ""},
      {"types a folder, Return, .., Return, a name, Return",
       false,
       {{Do::Type, "sub"},
        {Do::Key, "Return"},
        {Do::Type, ".."},
        {Do::Key, "Return"},
        {Do::Type, "C"},
        {Do::Key, "Return"}},
       "C",
       ""},
      {"double-clicks the open button, types a whole path, Return",
       true,
       {{Do::Type, "/C"}, {Do::Key, "Return"}},
       "C",
       ""},
      // Every form of a folder that the dialog enters (or stays in) on
      // Return leaves the field to the next name; the home folder is the
      // folder of every dialog's folder.
      {"types ~/ and a folder's path, Return, a name, Return",
       false,
       {{Do::Type, "~/sub"}, {Do::Key, "Return"}, {Do::Type, "A"}, {Do::Key, "Return"}},
       "sub/A",
       ""},
      {"types ~, Return, a path, Return",
       false,
       {{Do::Type, "~"}, {Do::Key, "Return"}, {Do::Type, "rel/A"}, {Do::Key, "Return"}},
       "A",
       ""},
      {"types ., Return, a name, Return",
       false,
       {{Do::Type, "."}, {Do::Key, "Return"}, {Do::Type, "C"}, {Do::Key, "Return"}},
       "C",
       ""},
      {"types the folder's own whole path, Return, a name, Return",
       false,
       {{Do::Type, "folder"}, {Do::Key, "Return"}, {Do::Type, "C"}, {Do::Key, "Return"}},
       "C",
       ""},
      {"types a path through .., Return, a name, Return",
       false,
       {{Do::Type, "../rel/sub/"}, {Do::Key, "Return"}, {Do::Type, "A"}, {Do::Key, "Return"}},
       "sub/A",
       ""},
      {"takes a folder from the completer, Return, a name, Return",
       false,
       {{Do::Look, "sub"},
        {Do::Type, "su"},
        {Do::Key, "Down"},
        {Do::Key, "Return"},
        {Do::Type, "A"},
        {Do::Key, "Return"}},
       "sub/A",
       ""},
      // The field named the file clicked; the folder from the list leaves
      // it empty, so Return stays in the folder.
      {"clicks a file, double-clicks a folder, Return",
       false,
       {{Do::Click, "A"}, {Do::DoubleClick, "sub"}, {Do::Key, "Return"}},
       "",
       "sub",
       ""},
      // Japanese typed through an input method, as a user who looked at the
      // folder first: the listing of the typed folder (the name completer
      // looks into it), or a file saved into the folder shown, comes in while
      // the user composes, and changes nothing in the field. An extension is
      // typed as keys: a name that starts an entry of the folder brings the
      // completer's list up, and while it is up the keys bypass the input
      // method (Qt's own behaviour).
      // The two ways that compose a folder's name and a slash do not follow
      // each other: the second one found the completer's list up at the
      // slash, its input method cut off.
      {"a file appears in the folder during a composition", false,
       then({{{Do::Listed, "folder"}},
             composed("かいいんれぽーと/", kJaFolder + "/"),
             {{Do::Listed, "/ja"}},
             {{Do::Compose, "か"}, {Do::Compose, "かい"}, {Do::Compose, "かいい"}},
             {{Do::FileAppears, "ext"}},
             composed("かいいんいちらん", kJaName),
             {{Do::Type, "ext"}, {Do::Key, "Return"}}}),
       "ja/A", "", "", false},
      // A click on a file right after a typed folder selects it.
      {"types a folder's name, Return, clicks a file, Return",
       false,
       {{Do::Type, "sub"}, {Do::Key, "Return"}, {Do::Click, "A"}, {Do::Key, "Return"}},
       "sub/A",
       ""},
      {"composes a folder's name, /, a name in it, Return", false,
       then({{{Do::Listed, "folder"}},
             composed("かいいんれぽーと/", kJaFolder + "/"),
             {{Do::Listed, "/ja"}},
             composed("かいいんいちらん", kJaName),
             {{Do::Type, "ext"}, {Do::Key, "Return"}}}),
       "ja/A", "", "", false},
      {"composes a folder's name, Return, a name, Return", false,
       then({{{Do::Listed, "folder"}},
             composed("かいいんれぽーと", kJaFolder),
             {{Do::Key, "Return"}},
             composed("かいいんいちらん", kJaName),
             {{Do::Type, "ext"}, {Do::Key, "Return"}}}),
       "ja/A", ""},
  };
  // "~" names the folder that holds every dialog's folder.
  const char* const home = std::getenv("HOME");
  const std::string ownHome = home ? home : "";
  setenv("HOME", support::scratchDir().c_str(), 1);
  // Every folder is made before the first popup: the dialog's model watches
  // the folders it listed, and a folder made while it watches is listed again
  // as the user points.
  std::vector<std::string> folders;
  for (const Dialog& d : dialogs)
    for (std::size_t i = 0; i < std::size(ways); ++i)
      folders.push_back(makeChoiceFolder(d, static_cast<int>(folders.size())));
  auto nextFolder = folders.begin();
  for (const Dialog& d : dialogs) {
    for (const Way& way : ways) {
      const std::string folder = *nextFolder++;
      const auto entry = [&](const std::string& role) -> std::string {
        if (role == "A") return d.a;
        if (role == "B") return d.b;
        if (role == "C") return d.c;
        if (role == "/C") return folder + "/" + d.c;
        if (role == "/sub") return folder + "/sub";
        if (role == "sub/A") return std::string("sub/") + d.a;
        if (role == "prefix") return d.prefixOfC;
        const std::string rel = folder.substr(folder.rfind('/') + 1);
        if (role == "folder") return folder;
        if (role == "~/sub") return "~/" + rel + "/sub";
        if (role == "rel/A") return rel + "/" + d.a;
        if (role == "../rel/sub/") return "../" + rel + "/sub/";
        if (role == "ext") return extensionOf(d);
        if (role == "/ja") return folder + "/" + kJaFolder;
        if (role == "ja/A") return kJaFolder + "/" + kJaName + extensionOf(d);
        return role;
      };
      // Brings the dialog up through `way`'s open button and works it with
      // `acts`; answers whether the dialog was up when the acts began.
      const auto popup = [&](const std::vector<Act>& acts, tk::seam::FileDialogView* after) {
        support::freshProgram();
        *d.loadedName = "";
        WSGIappFileSelect()->setProperty("dirName", folder.c_str());
        bool up = false;
        tk::seam::whenIdle([&] {
          up = tk::seam::fileDialogView().shown;
          for (const Act& act : acts)
            work(act, entry);
          // What the acts left, once the window system's events are in; a
          // dialog still up is closed.
          tk::seam::whenIdle([after] {
            *after = tk::seam::fileDialogView();
            if (after->shown) tk::seam::pressKey("Escape");
          });
        });
        const tk::seam::ScreenPoint button = tk::seam::middleOf(*d.button);
        if (way.doubleClickButton)
          tk::seam::doubleClick(button);
        else
          tk::seam::click(button);
        while (tk::seam::runWaitingStep()) {
        }
        return up;
      };
      for (const char* when : {"in a new folder", "again"}) {
        if (!way.again && when == std::string("again")) continue;
        SCOPED_TRACE(std::string(entry("A")) + " dialog, " + way.name + ", " + when);
        tk::seam::FileDialogView after;
        // Offscreen, the model shows a folder it lists for the first time in
        // the order the entries came and sorts it as details come in, later
        // than on a desktop, where the listing stands before a user can point
        // at it. A user who works the list has had the folder up before.
        const bool worksTheList = std::any_of(way.acts.begin(), way.acts.end(), [](const Act& a) {
          const bool typing = a.what == Do::Type || a.what == Do::Compose || a.what == Do::Commit ||
                              a.what == Do::Listed || a.what == Do::FileAppears;
          return !typing && !(a.what == Do::Key && (a.arg == "Return" || a.arg == "Escape"));
        });
        if (worksTheList && when == std::string("in a new folder"))
          popup({{Do::Look, "A"}, {Do::Key, "Escape"}}, &after);
        ASSERT_TRUE(popup(way.acts, &after));
        EXPECT_FALSE(tk::seam::fileDialogView().shown);
        EXPECT_EQ(after.shown, !way.stays.empty());
        if (!way.stays.empty()) {
          EXPECT_EQ(after.folder, folder + "/" + way.stays);
          EXPECT_EQ(after.name, way.field);
        }
        EXPECT_TRUE(tk::seam::takeShownMessages().empty());
        if (way.loaded.empty()) {
          EXPECT_EQ(tree.OutDataNum(), 0);
        } else {
          EXPECT_GT(tree.OutDataNum(), 0);
          EXPECT_EQ(d.loadedName->getString(WS_EN_UTF8), folder + "/" + entry(way.loaded));
        }
      }
    }
  }
  if (home)
    setenv("HOME", ownHome.c_str(), 1);
  else
    unsetenv("HOME");
}

// Every file and folder under `folder`, sorted.
std::vector<std::string> filesUnder(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    names.push_back(entry.path().string());
  std::sort(names.begin(), names.end());
  return names;
}

// The dialog changes no file on disk: F2 after a click on a file, then a new
// name, leaves the folder as it was (the dialog then opens the clicked file).
TEST_F(FileDialogUseTest, TheDialogChangesNoFile) {
  const Dialog d = {&htm_open_btn, "pix1.htm",       "pix2.htm",   "pix3.htm",
                    "pix3",        "html_lower.htm", &dat.fileName};
  const struct {
    const char* name;
    std::vector<Act> acts;
  } cases[] = {
      {"F2 after a click, a new name, Return",
       {{Do::Look, "A"},
        {Do::Click, "A"},
        {Do::Key, "F2"},
        {Do::Type, "renamed.htm"},
        {Do::Key, "Return"}}},
  };
  int n = 200;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string folder = makeChoiceFolder(d, n++);
    const std::vector<std::string> before = filesUnder(folder);
    const auto entry = [&](const std::string& role) -> std::string {
      if (role == "A") return d.a;
      return role;
    };
    support::freshProgram();
    WSGIappFileSelect()->setProperty("dirName", folder.c_str());
    tk::seam::whenIdle([&] {
      for (const Act& act : c.acts)
        work(act, entry);
      tk::seam::whenIdle([] {
        if (tk::seam::fileDialogView().shown) tk::seam::pressKey("Escape");
      });
    });
    tk::seam::click(tk::seam::middleOf(htm_open_btn));
    while (tk::seam::runWaitingStep()) {
    }
    EXPECT_FALSE(tk::seam::fileDialogView().shown);
    EXPECT_EQ(filesUnder(folder), before);
  }
}

}  // namespace
