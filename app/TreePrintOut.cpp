// The print button.
#include "app/Handlers.h"
#include "app/Procedures.h"
#include "toolkit/WSCfunctionRegister.h"

void TreePrintOut(WSCbase*) {
  CALL_TreePrintOut();
}

// Registers this handler under the name "TreePrintOut" during static initialization, before main
// runs.
static WSCfunctionRegister op("TreePrintOut", TreePrintOut);
