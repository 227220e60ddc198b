/*
 * Prepares the toolkit once per process for offscreen tests: it sets the platform, initializes the
 * device and loads the fonts of fon.
 */
#include "support/ToolkitApp.h"

#include <cstdlib>

#include "app/TessimoStart.h"
#include "toolkit/WSGFdeviceInitialize.h"
#include "toolkit/WSGFloadFontData.h"

namespace support {

void toolkitApp() {
  static const bool ready = [] {
    // Tests run without a display.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    WSGFdeviceInitialize();
    WSGFloadFontData(fon);
    return true;
  }();
  (void)ready;
}

}  // namespace support
