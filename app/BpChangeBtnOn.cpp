// The business-period radio buttons.
#include "app/Handlers.h"
#include "app/Procedures.h"
#include "toolkit/WSCfunctionRegister.h"

void BpChangeBtnOn(WSCbase*) {
  CALL_BpChangeBtnOn();
}

// Static, so the name is bound when static objects are built; it matches kBpChangeBtnOn.
static WSCfunctionRegister op("BpChangeBtnOn", BpChangeBtnOn);
