// The saved-report open button.
#include "app/FileOpen.h"
#include "app/Procedures.h"
#include "toolkit/WSCfunctionRegister.h"

void HtmFileOpen(WSCbase*) {
  CALL_HtmFileOpen();
}

// Registered under the same name that kHtmFileOpen carries in the main window's widget table.
static WSCfunctionRegister op("HtmFileOpen", HtmFileOpen);
