// Program-wide objects of the shell. The lower layers declare the objects
// they read or write next to their own code; this header adds the rest.
#pragma once

#include <atomic>

#include "data/HtmData.h"
#include "data/QeldData.h"
#include "toolkit/WSCstring.h"
#include "tree/BpCalender.h"
#include "tree/TreeData.h"
#include "tree/TreeVolume.h"
#include "view/ViewState.h"

extern WSCstring title_vl;
extern bool htmread;
