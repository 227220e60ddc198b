// Definitions of the program-wide objects. They live in this one file so that
// they are constructed in the order written here and destroyed in reverse.
#include "app/TessimoMain.h"

HtmDataSet dat;
QeldDataSet qeld;
TreeDataSet tree;
WSCstring title_text;
WSCstring title_vl;
WSCstring title_bpdate, title_bp, title_bp_yyyy, title_bp_xx;
WSCstring title_zenbpdate, title_zenbp, title_zenbp_yyyy, title_zenbp_xx;
WSCstring title_z2bpdate, title_z2bp, title_z2bp_yyyy, title_z2bp_xx;
WSCstring title_z3bpdate, title_z3bp, title_z3bp_yyyy, title_z3bp_xx;
WSCstring title_z4bpdate, title_z4bp, title_z4bp_yyyy, title_z4bp_xx;
WSCstring title_name, title_cno, title_data_time, title_browse_time, title_date, title_date_en;
WSCstring calender_month[28];
WSCstring calender_day[28];
WSCstring next_bp_cal_month[28];
WSCstring next_bp_cal_day[28];
WSCstring calender_bp;
WSCstring calender_jibp;
WSCstring title_cm;

bool ma_invisible = true;
// The view starts at the default offsets: the left margin across and the title band's height down.
long long offsetx = kLeftMargin;
long long offsety = kTitleBandHeight;
long long default_offsetx = kLeftMargin;
long long default_offsety = kTitleBandHeight;
ViewScope view_scope;
long long pix_width = 0;
long long pix_height = 0;
unsigned short mdev_width = 0;
unsigned short mdev_height = 0;
int bp_switch_flag = 0;
// One flag per business period, all false at start.
bool calc_gpv_flag[kBusinessPeriodCount] = {};
int info_switch_flag = 0;
bool huge_font = false;
bool huge_num = false;
bool huge_ppv = false;
bool ones_own_child = false;
bool cno_invisible = false;
bool enrlvl_invisible = false;
bool qv_invisible = false;
bool active_invisible = false;
bool gpv_invisible = false;
bool bp_cal_invisible = false;
bool title_caution_flag = false;
bool page_tbl[kPageTableSize][kPageTableSize] = {};
// Indexed [column][row]: CALL_InitializeWin fills three rows of ten, so column 2 of row 1 gets 1 ×
// 10 + 2 + 1 = 13.
int page_btn_num[kPageTableSize][kPageTableSize] = {};
int title_page_max = 0;
int title_language = 0;
// Points at the text being read only while ReadReportText runs, and is null otherwise.
WSCstring* html = nullptr;
// Result of the last read; a cancelled row read leaves it false.
bool htmread = false;
// Atomic because the loading thread reads it in its progress callback while the GUI thread sets it
// around the progress dialog.
std::atomic<bool> dialog_vis_status{false};
