// The program's main window; declared with the other top-level windows.
// Qt side: toolkit/qt/WindowPeer.cpp, as for every window.
#pragma once

#include "toolkit/WSCwindow.h"
