// The widgets of the main window that the tree view reads or writes. The
// pointers are null until the main window is built.
#pragma once

class WSCvdrawingArea;
class WSCvbtn;
class WSCvtoggle;

extern WSCvdrawingArea* view_area;

// Page button of page row r (1..3) and page column cc (01..10).
extern WSCvbtn *PageSelectBtn_1_01, *PageSelectBtn_1_02, *PageSelectBtn_1_03, *PageSelectBtn_1_04,
    *PageSelectBtn_1_05, *PageSelectBtn_1_06, *PageSelectBtn_1_07, *PageSelectBtn_1_08,
    *PageSelectBtn_1_09, *PageSelectBtn_1_10;
extern WSCvbtn *PageSelectBtn_2_01, *PageSelectBtn_2_02, *PageSelectBtn_2_03, *PageSelectBtn_2_04,
    *PageSelectBtn_2_05, *PageSelectBtn_2_06, *PageSelectBtn_2_07, *PageSelectBtn_2_08,
    *PageSelectBtn_2_09, *PageSelectBtn_2_10;
extern WSCvbtn *PageSelectBtn_3_01, *PageSelectBtn_3_02, *PageSelectBtn_3_03, *PageSelectBtn_3_04,
    *PageSelectBtn_3_05, *PageSelectBtn_3_06, *PageSelectBtn_3_07, *PageSelectBtn_3_08,
    *PageSelectBtn_3_09, *PageSelectBtn_3_10;

// The display toggles.
extern WSCvtoggle* font_vtog;           // enlarged names
extern WSCvtoggle* font2_vtog;          // enlarged control numbers
extern WSCvtoggle* font3_vtog;          // enlarged points
extern WSCvtoggle* ones_own_child_btn;  // pink lines to own children
extern WSCvtoggle* cno_vtog;            // hide control numbers
extern WSCvtoggle* enrlvl_vtog;         // hide level badges
extern WSCvtoggle* qv_vtog;             // hide points
extern WSCvtoggle* active_vtog;         // hide activity outlines
extern WSCvtoggle* gpv_vtog;            // hide the GPV block
extern WSCvtoggle* bpCal_vtog;          // hide the calendar band
extern WSCvtoggle* eDate_vtog;          // enrolment dates in place of points
