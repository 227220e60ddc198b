#include "support/ProgramWindow.h"

#include <cstdlib>

#include "app/Handlers.h"
#include "app/TessimoMain.h"
#include "app/TessimoStart.h"
#include "app/TessimoWin.h"
#include "toolkit/WSCvarrow.h"
#include "toolkit/WSCvbtn.h"
#include "toolkit/WSCvdrawingArea.h"
#include "toolkit/WSCvtoggle.h"
#include "toolkit/WSGFdeviceInitialize.h"
#include "toolkit/WStestSeam.h"
#include "tree/TreeData.h"

namespace support {

void freshProgram() {
  static const bool built = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    WSGFdeviceInitialize();
    _font_init_();
    _mouse_init_();
    _create_win_tessimo_win();
    CALL_InitializeWin();
    return true;
  }();
  (void)built;
  tk::seam::clearFileAnswers();
  tk::seam::setMessageAnswer(1);
  tk::seam::setWorkingClose(-1);
  tk::seam::takeShownMessages();
  tk::seam::takeWorkingSteps();
  tk::seam::setPrintToPdf("");
  dat.Format();
  qeld.Format();
  tree.Format();
  title_language = 0;
  Initialize();
  view_area->redraw();
}

void openThrough(WSCbase* openButton, const std::string& path) {
  tk::seam::queueFileAnswer(path);
  press(openButton);
}

std::uint64_t pictureHash() {
  std::uint64_t hash = 1469598103934665603ULL;
  for (long y = 0; y < 1024; y += 2)
    for (long x = 0; x < 1448; x += 2) {
      hash ^= view_area->pixelAt(x, y);
      hash *= 1099511628211ULL;
    }
  return hash;
}

void press(WSCbase* control) {
  if (auto* button = dynamic_cast<WSCvbtn*>(control))
    button->simulateClick();
  else if (auto* toggle = dynamic_cast<WSCvtoggle*>(control))
    toggle->simulateClick();
  else if (auto* arrow = dynamic_cast<WSCvarrow*>(control))
    arrow->press();
}

}  // namespace support
