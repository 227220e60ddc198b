// The GUI lock's header is toolkit/private/GuiLock.h; this name stays for
// the dialogs, the event loops and the test seam until the dialogs' Qt sides
// move here.
#pragma once

#include "toolkit/private/GuiLock.h"
