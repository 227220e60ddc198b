// The main window: its 88 widgets, one program-wide pointer each, named like
// the widget. The tree view's own widgets are declared in view/ViewWidgets.h;
// this header adds the rest. Every pointer is null until the main window is
// built and never changes afterwards; the widgets belong to the toolkit.
#pragma once

#include <iterator>

#include "tree/TreeData.h"
#include "view/ViewWidgets.h"

class WSCmainWindow;
class WSCform;
class WSCscrForm;
class WSCprform;
class WSCvarrow;
class WSCvradio;
class WSCtform;
class WSCworkingDialog;

extern WSCmainWindow* tessimo_win;
extern WSCform *tree_form, *file_form, *scale_form, *view_form, *page_form, *info_form,
    *scale2_form;
extern WSCscrForm* tree_scr;
extern WSCprform* tree_prfo;
extern WSCtform *etc_form, *toggle_form, *change_form, *bp_form;
extern WSCworkingDialog* tessimo_work;

extern WSCvbtn *htm_open_btn, *prn_out_btn, *qeld_open_btn;
extern WSCvbtn *right_to_r_btn, *right_to_l_btn;
extern WSCvbtn *scale_min_btn, *scale_all_btn, *scale_std_btn, *scale_small_btn, *scale_big_btn,
    *scale_mid_btn, *scale_huge_btn, *scale_flat_btn;
extern WSCvbtn *scale_up_btn, *scale_down_btn, *version_btn, *bottom_up_btn, *bottom_down_btn;
extern WSCvarrow *page_up_arr, *page_down_arr, *page_left_arr, *page_right_arr;
extern WSCvarrow *top_up_arr, *left_to_l_arr, *left_to_r_arr, *top_down_arr;
extern WSCvradio *bpZ4_vrad, *bpZ3_vrad, *bpZ2_vrad, *bpZ1_vrad, *konBp_vrad;

// The business-period radios of bp_form, top to bottom, which is also the
// order they are made, reset and enabled in: each with the period it selects
// (its "id", 0 the current BP, which starts on).
struct PeriodRadio {
  WSCvradio** radio;
  const char* name;
  const char* label;
  int period;
};
inline constexpr PeriodRadio kPeriodRadios[] = {
    {&bpZ4_vrad, "bpZ4_vrad", "-4", 4},     {&bpZ3_vrad, "bpZ3_vrad", "-3", 3},
    {&bpZ2_vrad, "bpZ2_vrad", "-2", 2},     {&bpZ1_vrad, "bpZ1_vrad", "-1", 1},
    {&konBp_vrad, "konBp_vrad", "今BP", 0},
};
// One radio for each period.
static_assert(std::size(kPeriodRadios) == kBusinessPeriodCount && [] {
  bool seen[kBusinessPeriodCount] = {};
  for (const PeriodRadio& r : kPeriodRadios) {
    if (r.period < 0 || r.period >= kBusinessPeriodCount || seen[r.period]) return false;
    seen[r.period] = true;
  }
  return true;
}());

// Builds the 88 widgets in creation order, binds their procedures, shows the
// main window and returns it. The third start-up handler; runs once.
WSCmainWindow* _create_win_tessimo_win();
