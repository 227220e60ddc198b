// The program's main window; declared with the other top-level windows.
#pragma once

#include "toolkit/WSCwindow.h"
