// The main window's start-up procedure.
#include "app/Handlers.h"
#include "app/Procedures.h"
#include "toolkit/WSCfunctionRegister.h"

void InitializeWin(WSCbase*) {
  CALL_InitializeWin();
}

static WSCfunctionRegister op("InitializeWin", InitializeWin);
