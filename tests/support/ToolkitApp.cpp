#include "support/ToolkitApp.h"

#include <cstdlib>

#include "toolkit/WSGFdeviceInitialize.h"
#include "toolkit/WSGFloadFontData.h"

namespace support {

const char* const kFontTable[9] = {"13,0,0,0,400,0,0,0,128,3,2,1,1,ＭＳ ゴシック",
                                   "15,0,0,0,400,0,0,0,128,3,2,1,1,ＭＳ ゴシック",
                                   "17,0,0,0,400,0,0,0,128,3,2,1,1,ＭＳ ゴシック",
                                   "19,0,0,0,400,0,0,0,128,3,2,1,1,ＭＳ ゴシック",
                                   "22,0,0,0,400,0,0,0,128,3,2,1,1,ＭＳ ゴシック",
                                   "24,0,0,0,400,0,0,0,128,3,2,1,1,ＭＳ ゴシック",
                                   "26,0,0,0,400,0,0,0,128,3,2,1,1,ＭＳ ゴシック",
                                   "34,0,0,0,400,0,0,0,128,3,2,1,1,ＭＳ ゴシック",
                                   nullptr};

void toolkitApp() {
  static const bool ready = [] {
    // Tests run without a display.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    WSGFdeviceInitialize();
    WSGFloadFontData(kFontTable);
    return true;
  }();
  (void)ready;
}

}  // namespace support
