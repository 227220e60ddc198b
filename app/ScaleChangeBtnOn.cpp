// Scale, stretch, zoom and scroll buttons, arrows and display toggles: the
// sender's action code goes on.
#include "app/Handlers.h"
#include "app/Procedures.h"
#include "toolkit/WSCfunctionRegister.h"

void ScaleChangeBtnOn(WSCbase* sender) {
  CALL_ScaleChangeBtnOn(sender->getProperty("userValue"));
}

static WSCfunctionRegister op("ScaleChangeBtnOn", ScaleChangeBtnOn);
