// The test seam: the toolkit's windows worked and read as the user would,
// for tests and benchmarks only. It is a library of its own (tessimo_seam,
// toolkit/qt/seam/) that only they link: the program carries none of it.
// The answers a test gives the dialogs instead of a user are the toolkit's
// own (toolkit/WSdialogAnswers.h); they are named here too, so a test uses
// one namespace.
//
// Qt side: toolkit/qt/seam/: Input.cpp (pointer, keyboard, focus),
// Widgets.cpp (windows), Grab.cpp (pictures), FocusCount.cpp, Steps.cpp
// (steps), Messages.cpp (message windows), FileDialog.cpp (the file dialog),
// Translations.cpp (the words of Qt's own dialogs), Desktop.cpp (what the
// window system does to windows).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "toolkit/WSdialogAnswers.h"

class WSCbase;

namespace tk::seam {

// The dialogs' answers (toolkit/WSdialogAnswers.h).
using answers::actDuringWork;
using answers::clearFileAnswers;
using answers::clearWorkingActions;
using answers::fileDialogPopups;
using answers::queueFileAnswer;
using answers::ScreenRect;
using answers::setMessageAnswer;
using answers::setPrintToPdf;
using answers::setWorkingClose;
using answers::ShownMessage;
using answers::takeShownMessages;
using answers::takeWorkingSteps;
using answers::WorkingStep;

// Windows and keys as the user would work them, delivered as the window
// system delivers them (to a window, which hands them on to its widgets):
// close a window; activate a widget's window and give the widget the
// keyboard focus (a window passes it on to its own focus widget); the widget
// that has the keyboard (in an open popup, else in a modal dialog that is
// up, else in the active window); press a key there ("Tab", "Backtab", "Up",
// "Down", "Left", "Right", "Return", "Escape", "F2", "Delete", "Menu").
void closeWindow(WSCbase* window);
void setFocus(WSCbase* widget);
WSCbase* focusWidget();
void pressKey(const char* key);

// A point on the screen, in pixels.
struct ScreenPoint {
  long x = 0;
  long y = 0;
};

// Windows coming up: while watching, each time a top-level window is shown
// the name of the widget it belongs to is recorded ("?" for a window of no
// widget of the toolkit).
void watchWindowShows(bool on);
std::vector<std::string> takeShownWindows();

// Widgets as shown: a widget and everything inside it rendered as it would
// be on the screen now (focus, state and children included).
struct ShownImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> rgb;  // 0xRRGGBB, row by row
  // The pixel at (x, y); 0 outside the image.
  std::uint32_t at(int x, int y) const {
    return x < 0 || y < 0 || x >= width || y >= height
               ? 0
               : rgb[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                     static_cast<std::size_t>(x)];
  }
};
ShownImage grabShown(WSCbase* widget);

// Acting as the user while dialogs run their nested loops (GUI thread only).
//
// `step` runs as the user's next action once the innermost running nested
// loop is a dialog waiting for the user (not a progress dialog's loop, not
// one asked to end) and has handled the events pending, or, while the
// program's main loop runs, once no nested loop runs. Steps run one at a
// time, in the order given; a step may itself open a dialog.
void whenIdle(std::function<void()> step);
// Outside every nested loop: runs the front waiting step now. Answers
// whether one ran.
bool runWaitingStep();
// The top-level windows on screen, each as its title, or "(popup)" for a
// popup list or menu.
std::vector<std::string> windowsOnScreen();
// The part of the screen that windows may take (the whole screen but what
// the desktop keeps for its panels).
ScreenRect availableScreen();
// Types `text`, key by key, where the keyboard is (as pressKey()).
void typeText(const std::string& text);
// Text through an input method, as Qt's input context hands it to the
// object that has the keyboard (the keys the input method takes reach no
// window): composeText() makes `preedit` the composition under way (shown
// underlined, not yet in the text; an empty one ends it with nothing put
// in), commitText() puts `text` in and ends the composition. Nothing is
// sent to an object that takes no input-method text.
void composeText(const std::string& preedit);
void commitText(const std::string& text);
// The message dialog's windows on screen, oldest first, each as it shows
// its message.
std::vector<ShownMessage> messageWindows();
// The index-th window of messageWindows(): its OK pressed, or closed through
// the window system.
void pressMessageOk(std::size_t index);
void closeMessageWindow(std::size_t index);

// The file dialog as it stands now: shown or not, the folder it shows, the
// text of its name field and the part of that text selected.
struct FileDialogView {
  bool shown = false;
  std::string folder;
  std::string name;
  std::string selected;
};
FileDialogView fileDialogView();
// Where the file dialog's parts stand on the screen, for the pointer: the
// row of the entry `name` in its list of the folder shown, once every entry
// of the folder is listed and sorted as the list's header shows (all 0 when
// it holds no such entry), and its Open button.
ScreenPoint fileDialogEntry(const std::string& name);
ScreenPoint fileDialogOpenButton();
// Waits until the file dialog's listing of `folder` (a whole path; the
// folder shown, or one its name completer looked into) holds every entry
// the folder has on disk and has come in.
void awaitFileDialogListing(const std::string& folder);

// The pointer as the window system moves it and presses its left button:
// each press and release goes to the window that stands at that point of
// the screen then (an open popup takes every press; Qt keeps a window that a
// modal dialog blocks from acting on it), and the pointer stays there.
ScreenPoint middleOf(WSCbase* widget);
void click(ScreenPoint at);
// A double-click: the first click at once, the second one when the event
// loop next runs (a click that opens a dialog runs its loop before it
// returns), to whatever window stands there then.
void doubleClick(ScreenPoint at);
void doubleClick(WSCbase* widget);

// Windows: the title of a window as the window system has it.
std::string windowTitle(WSCbase* window);

// The end of a run of tests: the windows the toolkit made on its own are
// deleted, as the program's run ends (Qt deletes no widget safely once the
// process exits).
void endWindows();

// Focus: how many times the application announced a new focus object (to
// the input method, ...) while `action` ran.
long focusAnnouncements(const std::function<void()>& action);

}  // namespace tk::seam

// ---------------------------------------------------------------------------
// Languages (Qt side: toolkit/qt/seam/Translations.cpp).
namespace tk::seam {

// The words of the shared file dialog's labels and buttons as it shows them
// now, the marks of their keyboard shortcuts dropped: "Look in", "File
// name", "Files of type", Open and Cancel, in the language Qt's translations
// give them. All empty while the dialog is not shown.
struct FileDialogWords {
  std::string lookIn;
  std::string fileName;
  std::string fileType;
  std::string open;
  std::string cancel;
};
FileDialogWords fileDialogWords();

}  // namespace tk::seam

// What the window system does to the program's windows
// (toolkit/qt/seam/Desktop.cpp).
namespace tk::seam {

// Each top-level window on screen but popup lists and menus, as its title,
// with the title of the window it belongs to (its transient parent: the
// window system keeps it in front of that one); "" for none.
struct OwnedWindow {
  std::string title;
  std::string owner;
};
std::vector<OwnedWindow> ownedWindows();

// The window of `widget` minimised, or restored, as the window system does
// it (by its iconify button, or with the window it belongs to): the
// program is told the window's new state and does not ask for it.
void minimiseWindow(WSCbase* widget);
void restoreWindow(WSCbase* widget);

}  // namespace tk::seam

// ---------------------------------------------------------------------------
// The drawing area at a device pixel ratio (Qt side: toolkit/qt/seam/Scale.cpp).

class WSCvdrawingArea;

namespace tk::seam {

// The area's expose run composed as on a screen of `ratio` device pixels per
// pixel of the area (1, 1.5, 2, ...), in those device pixels. It stays the
// area's picture, as after redraw(), until the area is shown or redrawn.
ShownImage composeAtRatio(WSCvdrawingArea* area, double ratio);
// The same run, its picture not read back (for benchmarks).
void composeOnlyAtRatio(WSCvdrawingArea* area, double ratio);
// The repaints asked for so far done now, as the window system has them
// done: each window's widgets painted and the window sent to the screen.
void showRepaints();

}  // namespace tk::seam

// ---------------------------------------------------------------------------
// The desktop's font (Qt side: toolkit/qt/seam/DesktopFont.cpp).
namespace tk::seam {

// The desktop's font as a platform theme hands it to the application:
// `description` as the theme's settings store it (family, point size and the
// rest, comma-separated: "Sans Serif,14,-1,5,400,0,0,0,0,0,0,0,0,0,0,1"), for
// every widget or, with `widgetClass`, for Qt's widgets of that class only
// ("QPushButton"), as some themes set them. An empty description gives back
// the font the application started with, to every class set before.
void setDesktopFont(const std::string& description, const std::string& widgetClass = "");

// The face the text of `widget` shows in: the installed family and its
// height in pixels.
struct ShownFont {
  std::string family;
  int pixelHeight = 0;
};
ShownFont shownFont(WSCbase* widget);

}  // namespace tk::seam

// ---------------------------------------------------------------------------
// A busy window manager (Qt side: toolkit/qt/seam/LateMaps.cpp).
namespace tk::seam {

// From holdWindowMaps() on, the window manager serves the program's requests
// to show a window late: a window shown meanwhile is not on the screen yet.
// releaseWindowMaps() serves them, in order: each window the program still
// shows comes up; each one it hid meanwhile comes up all the same (its hide
// came before the window was mapped, and such a manager loses it) and stays
// up. Answers the titles of those.
void holdWindowMaps();
std::vector<std::string> releaseWindowMaps();

}  // namespace tk::seam
