// The export open button.
#include "app/FileOpen.h"
#include "app/Procedures.h"
#include "toolkit/WSCfunctionRegister.h"

void QeldFileOpen(WSCbase*) {
  CALL_QeldFileOpen();
}

// Registered under the same name that kQeldFileOpen carries in the main window's widget table.
static WSCfunctionRegister op("QeldFileOpen", QeldFileOpen);
