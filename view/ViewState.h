// The program-wide values the tree view reads: the view geometry, the page
// tables, the display flags, the selected business period and the title and
// calendar texts. They are defined with the shell's other program-wide
// objects; this is the one place that declares them for the view. Here too:
// the five business periods the view can show, and the reset of the view
// state for a newly shown file.
#pragma once

#include "toolkit/WSCstring.h"
#include "tree/BpCalender.h"
#include "tree/TreeData.h"
#include "tree/TreeVolume.h"

// Page 1 of every view shows draw point (left, top) at pixel
// (kLeftMargin, kTitleBandHeight): right of the left margin, below the title
// band, which every page repeats.
constexpr long long kLeftMargin = 45;
constexpr long long kTitleBandHeight = 75;

// The window of draw space shown on the drawing area, in draw units: a draw
// width of right - left spans pix_width pixels, a draw height of
// bottom - top spans pix_height pixels. top and left stay 0.
struct ViewScope {
  long long top = 0;
  long long bottom = 0;
  long long left = 0;
  long long right = 0;
};

extern ViewScope view_scope;
// Pixel position at which draw point (left, top) is shown.
extern long long offsetx;
extern long long offsety;
// The offsets of page 1 under the last scale preset.
extern long long default_offsetx;
extern long long default_offsety;
// Size of the drawing area in pixels.
extern long long pix_width;
extern long long pix_height;
// Size of the laid-out tree in draw units, kept modulo 65536.
extern unsigned short mdev_width;
extern unsigned short mdev_height;

// The selected business period: 0 the current one, 1 to 4 that many back.
extern int bp_switch_flag;
// 0 Japanese captions, 1 English captions.
extern int title_language;

// Display flags, each the state of one toggle of the main window.
extern bool huge_font;
extern bool huge_num;
extern bool huge_ppv;
extern bool ones_own_child;
extern bool cno_invisible;
extern bool enrlvl_invisible;
extern bool qv_invisible;
extern bool active_invisible;
extern bool gpv_invisible;
extern bool bp_cal_invisible;
// 1: boxes show the enrolment date in place of the points.
extern int info_switch_flag;

// Title texts of the loaded report (title_bp is declared with the volumes).
extern WSCstring title_text;
extern WSCstring title_bpdate, title_bp_yyyy, title_bp_xx;
extern WSCstring title_zenbpdate, title_zenbp, title_zenbp_yyyy, title_zenbp_xx;
extern WSCstring title_z2bpdate, title_z2bp, title_z2bp_yyyy, title_z2bp_xx;
extern WSCstring title_z3bpdate, title_z3bp, title_z3bp_yyyy, title_z3bp_xx;
extern WSCstring title_z4bpdate, title_z4bp, title_z4bp_yyyy, title_z4bp_xx;
extern WSCstring title_name, title_cno, title_data_time, title_browse_time, title_date,
    title_date_en;
extern WSCstring title_cm;

// ---- Written by drawing, read by later drawing
// Each drawing of the tree leaves these for the steps after it in the same
// drawing and for the next one; nothing outside the view writes them but the
// resets.

// False once a Master level was drawn since the last reset.
extern bool ma_invisible;
// A box shows a pending-order caution or marker in this drawing.
extern bool title_caution_flag;
// Pages of the tree, indexed [pageX][pageY]: which hold a box, and the
// number each used page gets; title_page_max is the number of used pages.
constexpr int kPageTableSize = 100;
extern bool page_tbl[kPageTableSize][kPageTableSize];
extern int page_btn_num[kPageTableSize][kPageTableSize];
extern int title_page_max;

// ---- Business periods

// One of the five business periods the view can show, 0 the report's own
// and 1 to 4 that many before it: the title texts built for it and the
// members of the tree table that hold its volumes.
struct BusinessPeriod {
  // Its BP text from the report's; null for the report's own period.
  void (*fromCurrent)(WSCstring, WSCstring*);
  WSCstring* title;   // "BP" and its BP text
  WSCstring* dates;   // its first and last day, "M/D～M/D"
  WSCstring* year;    // the year piece of its BP text
  WSCstring* number;  // the period piece of its BP text
  int (TreeDataSet::*pqc)(int) const;
  int (TreeDataSet::*qv)(int) const;
  int (TreeDataSet::*uplineGpv)(int) const;
};
extern const BusinessPeriod kBusinessPeriods[kBusinessPeriodCount];

// The selected period: bp_switch_flag, the report's own period for any value
// outside 0..4.
int SelectedPeriod();
const BusinessPeriod& SelectedBusinessPeriod();
// A copy of the BP title of the selected period, labelled UTF-8.
WSCstring SelectedBpTitle();

// ---- Reset

// Resets the view state for a file about to be shown on an area of
// width × height pixels: page 1 at the margins, view_scope the area's size,
// the tree's size 6144 × 4344 draw units. The main window's widgets are
// switched off by the two steps given (their procedures may draw the tree
// still shown): `switchDisplay` the display toggles and the period radios,
// then no computed GPVs, then `switchDates` the enrolment-date toggle; then
// points in the boxes, no Master level met and empty calendars, whatever
// those drawings left.
void ResetViewState(long long width, long long height, void (*switchDisplay)() = nullptr,
                    void (*switchDates)() = nullptr);
