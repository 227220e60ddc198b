/*
 * Fills the two null-ended tables the toolkit loads and queues three init handlers in the order
 * fonts, cursors, main window; between them it makes UTF-8 the default encoding and names the
 * instance. The window builder goes through createMainWindow because it returns the window
 * pointer, while the other handlers return nothing. TessimoRun passes argc and argv to the
 * toolkit's main loop and narrows its result to int.
 */
#include "app/TessimoStart.h"

#include "app/TessimoWin.h"
#include "toolkit/WSClocaleSet.h"
#include "toolkit/WSCstring.h"
#include "toolkit/WSDappDev.h"
#include "toolkit/WSGFdeviceInitialize.h"
#include "toolkit/WSGFloadFontData.h"
#include "toolkit/WSGFloadMouseCursorData.h"

const char* const fon[] = {
    "13,0,0,0,400,0,0,0,128,3,2,1,1,ＭＳ ゴシック",
    "15,0,0,0,400,0,0,0,128,3,2,1,1,ＭＳ ゴシック",
    "17,0,0,0,400,0,0,0,128,3,2,1,1,ＭＳ ゴシック",
    "19,0,0,0,400,0,0,0,128,3,2,1,1,ＭＳ ゴシック",
    "22,0,0,0,400,0,0,0,128,3,2,1,1,ＭＳ ゴシック",
    "24,0,0,0,400,0,0,0,128,3,2,1,1,ＭＳ ゴシック",
    "26,0,0,0,400,0,0,0,128,3,2,1,1,ＭＳ ゴシック",
    "34,0,0,0,400,0,0,0,128,3,2,1,1,ＭＳ ゴシック",
    nullptr,
};

const char* const mou[] = {"0   IDC_ARROW", nullptr};

void _font_init_() {
  WSGFloadFontData(fon);
}

void _mouse_init_() {
  WSGFloadMouseCursorData(mou);
}

namespace {

void createMainWindow() {
  _create_win_tessimo_win();
}

}  // namespace

void TessimoStartup() {
  WSGFdeviceInitialize();
  WSGIappDev()->setInitHandler(_font_init_);
  WSGIappDev()->setInitHandler(_mouse_init_);
  WSGIappLocaleSet()->setDefaultEncoding(WS_EN_UTF8);
  WSGIappDev()->setInstanceName("tessimo");
  WSGIappDev()->setInitHandler(createMainWindow);
}

int TessimoRun(int argc, char** argv) {
  TessimoStartup();
  return static_cast<int>(WSGIappDev()->mainLoop(argc, argv));
}
