/*
 * Only forwards parent and name to WSCvtoggle, which holds all the state.
 */
#include "toolkit/WSCvradio.h"

WSCvradio::WSCvradio(WSCbase* parent, const char* name) : WSCvtoggle(parent, name) {}
