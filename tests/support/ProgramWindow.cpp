/*
 * Drives the real program window in tests. The windows are built once per process, and each case
 * then resets the test seam's answers, the data tables and the page buttons to their start-up
 * state. Files are opened either by queueing an answer before pressing the open button or by
 * typing into the file dialog from idle steps. Controls are pressed by simulated clicks, and the
 * drawn view is folded into a hash for comparison.
 */
#include "support/ProgramWindow.h"

#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/Handlers.h"
#include "app/TessimoMain.h"
#include "app/TessimoStart.h"
#include "app/TessimoWin.h"
#include "toolkit/WSCfileSelect.h"
#include "toolkit/WSCmainWindow.h"
#include "toolkit/WSCvarrow.h"
#include "toolkit/WSCvbtn.h"
#include "toolkit/WSCvdrawingArea.h"
#include "toolkit/WSCvtoggle.h"
#include "toolkit/WSGFdeviceInitialize.h"
#include "toolkit/WStestSeam.h"
#include "tree/TreeData.h"
#include "view/ViewState.h"

namespace support {

namespace {

// Filled once by the one-time build and not changed afterwards.
std::vector<std::string> shownAtStartUp;

}  // namespace

void freshProgram() {
  // The static initialiser runs the build exactly once; later calls only reset state.
  static const bool built = [] {
    // An overwrite flag of 0 leaves an already set platform in place.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    WSGFdeviceInitialize();
    _font_init_();
    _mouse_init_();
    // Watching only around the build limits the record to windows shown at start-up.
    tk::seam::watchWindowShows(true);
    _create_win_tessimo_win();
    CALL_InitializeWin();
    tk::seam::watchWindowShows(false);
    shownAtStartUp = tk::seam::takeShownWindows();
    return true;
  }();
  (void)built;
  tk::seam::clearFileAnswers();
  tk::seam::setMessageAnswer(1);
  tk::seam::setWorkingClose(-1);
  // Pending messages and working steps are taken and dropped, so each case sees only its own.
  tk::seam::takeShownMessages();
  tk::seam::takeWorkingSteps();
  tk::seam::setPrintToPdf("");
  dat.Format();
  qeld.Format();
  tree.Format();
  title_language = 0;
  // The start-up title: every opened file replaces it.
  tessimo_win->setPropertyV("titleString", title_vl.getString(WS_EN_UTF8));
  Initialize();
  // The page buttons as built: a drawn tree renumbers them.
  WSCvbtn* const pages[30] = {
      PageSelectBtn_1_01, PageSelectBtn_1_02, PageSelectBtn_1_03, PageSelectBtn_1_04,
      PageSelectBtn_1_05, PageSelectBtn_1_06, PageSelectBtn_1_07, PageSelectBtn_1_08,
      PageSelectBtn_1_09, PageSelectBtn_1_10, PageSelectBtn_2_01, PageSelectBtn_2_02,
      PageSelectBtn_2_03, PageSelectBtn_2_04, PageSelectBtn_2_05, PageSelectBtn_2_06,
      PageSelectBtn_2_07, PageSelectBtn_2_08, PageSelectBtn_2_09, PageSelectBtn_2_10,
      PageSelectBtn_3_01, PageSelectBtn_3_02, PageSelectBtn_3_03, PageSelectBtn_3_04,
      PageSelectBtn_3_05, PageSelectBtn_3_06, PageSelectBtn_3_07, PageSelectBtn_3_08,
      PageSelectBtn_3_09, PageSelectBtn_3_10};
  for (int i = 0; i < 30; ++i) {
    pages[i]->setPropertyV("labelString", std::to_string(i + 1).c_str());
    // For example, i = 12 labels the button "13" and sets page_btn_num[2][1] to 13.
    page_btn_num[i % 10][i / 10] = i + 1;
  }
  view_area->redraw();
}

const std::vector<std::string>& windowsShownAtStartUp() {
  freshProgram();
  return shownAtStartUp;
}

void openThrough(WSCbase* openButton, const std::string& path) {
  tk::seam::queueFileAnswer(path);
  press(openButton);
}

void typeIntoFileDialog(const std::string& path, std::function<void()> whenUp) {
  WSCfileSelect* dialog = WSGIappFileSelect();
  // If the dialog is not visible when this step runs, the step does nothing.
  tk::seam::whenIdle([dialog, path, whenUp] {
    if (!dialog->getVisible()) return;
    if (whenUp) whenUp();
    if (path.empty()) {
      tk::seam::closeWindow(dialog);
      return;
    }
    tk::seam::typeText(path);
    tk::seam::pressKey("Return");
    // A dialog that did not take it is closed: the open fails, not hangs.
    tk::seam::whenIdle([dialog] {
      if (dialog->getVisible()) tk::seam::closeWindow(dialog);
    });
  });
}

bool openThroughDialog(WSCbase* openButton, const std::string& path, std::function<void()> whenUp) {
  WSCfileSelect* dialog = WSGIappFileSelect();
  // Scheduled before the press, so the idle step is already queued when the open brings up the
  // dialog.
  typeIntoFileDialog(path, std::move(whenUp));
  press(openButton);
  // Steps left once the dialog was gone.
  while (tk::seam::runWaitingStep()) {
  }
  // An empty path means cancel, so success is the dialog having closed.
  if (path.empty()) return !dialog->getVisible();
  // The open procedure proposes its own name before the popup, so a name
  // equal to `path` now was confirmed by this popup.
  return dialog->getFileName().getString() == path;
}

std::uint64_t pictureHash() {
  std::uint64_t hash = 1469598103934665603ULL;
  // Samples every second pixel in each direction over 1448 × 1024, giving 724 × 512 samples; xor
  // followed by multiply makes the hash depend on each pixel's position as well as its colour.
  for (long y = 0; y < 1024; y += 2)
    for (long x = 0; x < 1448; x += 2) {
      hash ^= view_area->pixelAt(x, y);
      hash *= 1099511628211ULL;
    }
  return hash;
}

// Controls of any other type are left unpressed.
void press(WSCbase* control) {
  if (auto* button = dynamic_cast<WSCvbtn*>(control))
    button->simulateClick();
  else if (auto* toggle = dynamic_cast<WSCvtoggle*>(control))
    toggle->simulateClick();
  else if (auto* arrow = dynamic_cast<WSCvarrow*>(control))
    arrow->press();
}

}  // namespace support
