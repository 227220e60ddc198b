// The information button.
#include "app/Handlers.h"
#include "app/Procedures.h"
#include "toolkit/WSCfunctionRegister.h"

void VersionInfo(WSCbase*) {
  CALL_VersionInfo();
}

// Registers this handler under the name "VersionInfo" during static initialization, before main
// runs.
static WSCfunctionRegister op("VersionInfo", VersionInfo);
