// The widget pointers of the main window, one per widget, named like the
// widget. They are null until the main window is built.
#include "view/ViewWidgets.h"

class WSCmainWindow;
class WSCform;
class WSCscrForm;
class WSCprform;
class WSCvarrow;
class WSCvradio;
class WSCtform;
class WSCworkingDialog;

WSCmainWindow* tessimo_win = nullptr;
WSCform* tree_form = nullptr;
WSCscrForm* tree_scr = nullptr;
WSCprform* tree_prfo = nullptr;
WSCvdrawingArea* view_area = nullptr;
WSCform* file_form = nullptr;
WSCvbtn* htm_open_btn = nullptr;
WSCvbtn* prn_out_btn = nullptr;
WSCvbtn* qeld_open_btn = nullptr;
WSCvarrow* page_up_arr = nullptr;
WSCvarrow* page_down_arr = nullptr;
WSCvarrow* page_left_arr = nullptr;
WSCvarrow* page_right_arr = nullptr;
WSCform* scale_form = nullptr;
WSCvbtn* right_to_r_btn = nullptr;
WSCvbtn* right_to_l_btn = nullptr;
WSCform* view_form = nullptr;
WSCvbtn* scale_min_btn = nullptr;
WSCvbtn* scale_all_btn = nullptr;
WSCvbtn* scale_std_btn = nullptr;
WSCvbtn* scale_small_btn = nullptr;
WSCvbtn* scale_big_btn = nullptr;
WSCvbtn* scale_mid_btn = nullptr;
WSCvbtn* scale_huge_btn = nullptr;
WSCvbtn* scale_flat_btn = nullptr;
WSCform* page_form = nullptr;
WSCvbtn *PageSelectBtn_1_01 = nullptr, *PageSelectBtn_1_02 = nullptr, *PageSelectBtn_1_03 = nullptr,
        *PageSelectBtn_1_04 = nullptr, *PageSelectBtn_1_05 = nullptr, *PageSelectBtn_1_06 = nullptr,
        *PageSelectBtn_1_07 = nullptr, *PageSelectBtn_1_08 = nullptr, *PageSelectBtn_1_09 = nullptr,
        *PageSelectBtn_1_10 = nullptr;
WSCvbtn *PageSelectBtn_2_01 = nullptr, *PageSelectBtn_2_02 = nullptr, *PageSelectBtn_2_03 = nullptr,
        *PageSelectBtn_2_04 = nullptr, *PageSelectBtn_2_05 = nullptr, *PageSelectBtn_2_06 = nullptr,
        *PageSelectBtn_2_07 = nullptr, *PageSelectBtn_2_08 = nullptr, *PageSelectBtn_2_09 = nullptr,
        *PageSelectBtn_2_10 = nullptr;
WSCvbtn *PageSelectBtn_3_01 = nullptr, *PageSelectBtn_3_02 = nullptr, *PageSelectBtn_3_03 = nullptr,
        *PageSelectBtn_3_04 = nullptr, *PageSelectBtn_3_05 = nullptr, *PageSelectBtn_3_06 = nullptr,
        *PageSelectBtn_3_07 = nullptr, *PageSelectBtn_3_08 = nullptr, *PageSelectBtn_3_09 = nullptr,
        *PageSelectBtn_3_10 = nullptr;
WSCworkingDialog* tessimo_work = nullptr;
WSCtform* etc_form = nullptr;
WSCvarrow* top_up_arr = nullptr;
WSCvarrow* left_to_l_arr = nullptr;
WSCvarrow* left_to_r_arr = nullptr;
WSCvarrow* top_down_arr = nullptr;
WSCvbtn* scale_up_btn = nullptr;
WSCvbtn* scale_down_btn = nullptr;
WSCvtoggle* eDate_vtog = nullptr;
WSCtform* toggle_form = nullptr;
WSCvtoggle* cno_vtog = nullptr;
WSCvtoggle* enrlvl_vtog = nullptr;
WSCvtoggle* active_vtog = nullptr;
WSCvtoggle* qv_vtog = nullptr;
WSCvtoggle* gpv_vtog = nullptr;
WSCvtoggle* bpCal_vtog = nullptr;
WSCtform* change_form = nullptr;
WSCvtoggle* font_vtog = nullptr;
WSCvtoggle* font2_vtog = nullptr;
WSCvtoggle* font3_vtog = nullptr;
WSCvtoggle* ones_own_child_btn = nullptr;
WSCform* info_form = nullptr;
WSCvbtn* version_btn = nullptr;
WSCform* scale2_form = nullptr;
WSCvbtn* bottom_up_btn = nullptr;
WSCvbtn* bottom_down_btn = nullptr;
WSCtform* bp_form = nullptr;
WSCvradio* bpZ4_vrad = nullptr;
WSCvradio* bpZ3_vrad = nullptr;
WSCvradio* bpZ2_vrad = nullptr;
WSCvradio* bpZ1_vrad = nullptr;
WSCvradio* konBp_vrad = nullptr;
