// The 30 page buttons: the sender's page code goes on.
#include "app/Handlers.h"
#include "app/Procedures.h"
#include "toolkit/WSCfunctionRegister.h"

void PageSelectBtnOn(WSCbase* sender) {
  CALL_PageSelectBtnOn(sender->getProperty("userValue"));
}

static WSCfunctionRegister op("PageSelectBtnOn", PageSelectBtnOn);
