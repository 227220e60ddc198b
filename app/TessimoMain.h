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

extern WSCstring title_text;
extern WSCstring title_vl;
// title_bp, read by the volume step, is declared with it (tree/TreeVolume.h).
extern WSCstring title_bpdate, title_bp_yyyy, title_bp_xx;
extern WSCstring title_zenbpdate, title_zenbp, title_zenbp_yyyy, title_zenbp_xx;
extern WSCstring title_z2bpdate, title_z2bp, title_z2bp_yyyy, title_z2bp_xx;
extern WSCstring title_z3bpdate, title_z3bp, title_z3bp_yyyy, title_z3bp_xx;
extern WSCstring title_z4bpdate, title_z4bp, title_z4bp_yyyy, title_z4bp_xx;
extern WSCstring title_name, title_cno, title_data_time, title_browse_time, title_date,
    title_date_en;
extern WSCstring title_cm;

extern int bp_switch_flag;
extern int title_language;
extern bool htmread;
