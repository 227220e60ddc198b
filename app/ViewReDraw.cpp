// The drawing area's expose procedure.
#include "app/Handlers.h"
#include "app/Procedures.h"
#include "toolkit/WSCfunctionRegister.h"

void ViewReDraw(WSCbase*) {
  CALL_ViewReDraw();
}

static WSCfunctionRegister op("ViewReDraw", ViewReDraw);
