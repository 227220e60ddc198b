// The main window, built from one table: a row per widget in creation order
// with its kind, parent, name, geometry, label, action code, font, procedure
// and further settings. One loop constructs every row.
#include "app/TessimoWin.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "app/Procedures.h"
#include "toolkit/WSCform.h"
#include "toolkit/WSCmainWindow.h"
#include "toolkit/WSCprform.h"
#include "toolkit/WSCscrForm.h"
#include "toolkit/WSCtform.h"
#include "toolkit/WSCvarrow.h"
#include "toolkit/WSCvbtn.h"
#include "toolkit/WSCvdrawingArea.h"
#include "toolkit/WSCvradio.h"
#include "toolkit/WSCvtoggle.h"
#include "toolkit/WSCworkingDialog.h"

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

namespace {

// What the kind of a widget decides: how it is made and stored in its
// pointer, the trigger its procedure fires on and the property its label goes
// to.
struct Kind {
  WSCbase* (*make)(WSCbase* parent, const char* name);
  long trigger;
  const char* labelProperty;
};

template <class T, T** Pointer>
WSCbase* make(WSCbase* parent, const char* name) {
  *Pointer = new T(parent, name);
  return *Pointer;
}

template <class T>
constexpr long triggerOf() {
  if constexpr (std::is_base_of_v<WSCmainWindow, T>) return WSEV_INITIALIZE;
  if constexpr (std::is_base_of_v<WSCvdrawingArea, T>) return WSEV_EXPOSE;
  if constexpr (std::is_base_of_v<WSCvtoggle, T>) return WSEV_VALUE_CH;
  return WSEV_ACTIVATE;
}

template <class T>
constexpr const char* labelPropertyOf() {
  if constexpr (std::is_base_of_v<WSCmainWindow, T> || std::is_base_of_v<WSCtform, T> ||
                std::is_base_of_v<WSCworkingDialog, T>)
    return "titleString";
  return "labelString";
}

template <class T, T** Pointer>
constexpr Kind kind() {
  return {&make<T, Pointer>, triggerOf<T>(), labelPropertyOf<T>()};
}

constexpr long kNoCode = LONG_MIN;  // userValue not set
constexpr int kNoFont = -1;         // class default font
constexpr unsigned short kDefault = 0;

struct WidgetRow {
  Kind kind;
  const char* parent;  // null for the main window
  const char* name;
  short x, y;
  unsigned short width, height;  // kDefault: the class default
  const char* label;             // null: none
  long code;
  int font;
  const char* binding;  // binding name; null when no procedure is bound
  const char* funcName;
  WSCprocedureFunc func;
  // Further properties, "name=value" separated by blanks.
  const char* settings;
};

#define K(type, pointer) kind<type, &pointer>()
#define PROC(binding, func) binding, #func, func
#define NO_PROC nullptr, nullptr, nullptr
#define TOG(name, parent, label, code, binding, x, y, w, h, more)                     \
  {                                                                                   \
    K(WSCvtoggle, name), parent, #name, x, y, w, h, label, code, 0,                   \
        PROC(binding, ScaleChangeBtnOn),                                              \
        "indicatorSize=10 marginTop=1 marginBottom=1 marginLeft=1 marginRight=1" more \
  }
#define RAD(name, label, x, y, h, more)                                                   \
  {                                                                                       \
    K(WSCvradio, name), "bp_form", #name, x, y, 46, h, label, kNoCode, 0,                 \
        PROC("BpChangeBtnOn", BpChangeBtnOn),                                             \
        "indicatorSize=14 marginTop=1 marginBottom=1 marginLeft=1 marginRight=1 group=1 " \
        "unique=1" more                                                                   \
  }
#define PAGE(r, cc, label, more)                                                                  \
  {                                                                                               \
    K(WSCvbtn, PageSelectBtn_##r##_##cc), "page_form", "PageSelectBtn_" #r "_" #cc,               \
        (1##cc - 101) * 19, (r - 1) * 18, 19, 18, label, r * 1000L + (1##cc - 100) * 10, kNoFont, \
        PROC("PageSelectBtnOn", PageSelectBtnOn), "gradation=1" more                              \
  }
#define MARGINS " marginTop=1 marginBottom=1 marginLeft=1 marginRight=1"
#define ANCHORS4 " anchorTopFlag=1 anchorBottomFlag=1 anchorLeftFlag=1 anchorRightFlag=1"

// clang-format off
const WidgetRow kWidgets[] = {
  {K(WSCmainWindow, tessimo_win), nullptr, "tessimo_win", 100, 100, 768, 500, "Tessimo", kNoCode, kNoFont,
   PROC("InitializeWin", InitializeWin), "shadowType=3"},
  {K(WSCform, tree_form), "tessimo_win", "tree_form", 199, 24, 542, 452, nullptr, kNoCode, kNoFont, NO_PROC,
   "shadowType=-1 anchorTop=24 anchorBottom=24 anchorLeft=199 anchorRight=27" ANCHORS4},
  {K(WSCscrForm, tree_scr), "tree_form", "tree_scr", 0, 0, 542, 452, nullptr, kNoCode, kNoFont, NO_PROC,
   "workWidth=1536 workHeight=1024 vbarValue=270 workBackColor=DEF12 topShadowColor=DEF1" ANCHORS4},
  {K(WSCprform, tree_prfo), "tree_scr", "tree_prfo", 0, 0, 1448, 1024, nullptr, kNoCode, kNoFont, NO_PROC,
   "workX=0 workY=0 workWidth=1448 workHeight=1024 type=2 orientation=0 shadowType=-1"},
  {K(WSCvdrawingArea, view_area), "tree_prfo", "view_area", 0, 0, 1448, 1024, nullptr, kNoCode, kNoFont,
   PROC("ViewReDraw", ViewReDraw),
   "usePixmap=1 foreColor=DEF12 anchorTop=10 anchorBottom=10 anchorLeft=10 anchorRight=10"},
  {K(WSCform, file_form), "tessimo_win", "file_form", 5, 5, 140, 72, nullptr, kNoCode, kNoFont, NO_PROC,
   "shadowType=3 anchorTop=5 anchorLeft=5 anchorTopFlag=1 anchorLeftFlag=1"},
  {K(WSCvbtn, htm_open_btn), "file_form", "htm_open_btn", 5, 5, 80, kDefault, "htmを開く", kNoCode, 1,
   PROC("HtmFileOpen", HtmFileOpen), "downward=prn_out_btn rightward=qeld_open_btn"},
  {K(WSCvbtn, prn_out_btn), "file_form", "prn_out_btn", 5, 38, 50, kDefault, "印刷", kNoCode, 1,
   PROC("TreePrintOut", TreePrintOut), "upward=htm_open_btn"},
  {K(WSCvbtn, qeld_open_btn), "file_form", "qeld_open_btn", 93, 5, 40, kDefault, "QELD", kNoCode, 0,
   PROC("QeldFileOpen", QeldFileOpen), "downward=prn_out_btn leftward=htm_open_btn"},
  {K(WSCvarrow, page_up_arr), "tessimo_win", "page_up_arr", 199, 0, 542, 25, nullptr, 810, kNoFont,
   PROC("TopUpBtnOn", ScaleChangeBtnOn),
   "gradation=5 anchorLeft=199 anchorRight=27 anchorLeftFlag=1 anchorRightFlag=1"
   " downward=page_down_arr leftward=page_left_arr rightward=page_right_arr"},
  {K(WSCvarrow, page_down_arr), "tessimo_win", "page_down_arr", 199, 475, 542, 25, nullptr, 820, kNoFont,
   PROC("TopDownBtnOn", ScaleChangeBtnOn),
   "arrowDirection=4 gradation=5 anchorLeft=199 anchorRight=27 anchorBottomFlag=1 anchorLeftFlag=1"
   " anchorRightFlag=1 upward=page_up_arr leftward=page_left_arr rightward=page_right_arr"},
  {K(WSCvarrow, page_left_arr), "tessimo_win", "page_left_arr", 175, 140, 25, 337, nullptr, 830, kNoFont,
   PROC("LeftToLBtnOn", ScaleChangeBtnOn),
   "arrowDirection=0 gradation=7 anchorTop=140 anchorBottom=23 anchorTopFlag=1 anchorBottomFlag=1"
   " upward=page_up_arr downward=page_down_arr rightward=page_right_arr"},
  {K(WSCvarrow, page_right_arr), "tessimo_win", "page_right_arr", 743, 22, 25, 455, nullptr, 840, kNoFont,
   PROC("LeftToRBtnOn", ScaleChangeBtnOn),
   "arrowDirection=1 gradation=7 anchorTop=22 anchorBottom=23 anchorTopFlag=1 anchorBottomFlag=1"
   " anchorRightFlag=1 upward=page_up_arr downward=page_down_arr leftward=page_left_arr"},
  {K(WSCform, scale_form), "tessimo_win", "scale_form", 58, 286, 111, 32, nullptr, kNoCode, kNoFont, NO_PROC,
   "shadowType=3"},
  {K(WSCvbtn, right_to_r_btn), "scale_form", "right_to_r_btn", 48, 2, 60, 27, "←拡→", 540, kNoFont,
   PROC("RightToRBtnOn", ScaleChangeBtnOn), "upward=bottom_down_btn leftward=right_to_l_btn" MARGINS},
  {K(WSCvbtn, right_to_l_btn), "scale_form", "right_to_l_btn", 2, 2, 45, 27, "→縮←", 530, kNoFont,
   PROC("RightToLBtnOn", ScaleChangeBtnOn), "upward=bottom_down_btn rightward=right_to_r_btn" MARGINS},
  {K(WSCform, view_form), "tessimo_win", "view_form", 5, 138, 128, 147, nullptr, kNoCode, kNoFont, NO_PROC,
   "shadowType=3"},
  {K(WSCvbtn, scale_min_btn), "view_form", "scale_min_btn", 5, 4, 35, 20, "最小", 180, 0,
   PROC("ScaleMinBtnOn", ScaleChangeBtnOn), "downward=scale_small_btn rightward=scale_all_btn"},
  {K(WSCvbtn, scale_all_btn), "view_form", "scale_all_btn", 73, 5, 50, kDefault, "全 体", kNoCode, 1,
   PROC("ScaleAllBtnOn", ScaleChangeBtnOn), "downward=scale_huge_btn leftward=scale_min_btn"},
  {K(WSCvbtn, scale_std_btn), "view_form", "scale_std_btn", 5, 84, 80, 20, "(  標準  )", 100, 0,
   PROC("ScaleStdBtnOn", ScaleChangeBtnOn),
   "upward=scale_flat_btn downward=scale_big_btn rightward=scale_all_btn"},
  {K(WSCvbtn, scale_small_btn), "view_form", "scale_small_btn", 5, 24, 50, 20, "( 小 )", 150, 0,
   PROC("ScaleSmallBtnOn", ScaleChangeBtnOn),
   "upward=scale_min_btn downward=scale_mid_btn rightward=scale_all_btn"},
  {K(WSCvbtn, scale_big_btn), "view_form", "scale_big_btn", 5, 104, 95, 20, "(    大    )", 90, 0,
   PROC("ScaleBigBtnOn", ScaleChangeBtnOn),
   "upward=scale_std_btn downward=scale_huge_btn rightward=scale_all_btn"},
  {K(WSCvbtn, scale_mid_btn), "view_form", "scale_mid_btn", 5, 44, 65, 20, "(  中  )", 120, 0,
   PROC("ScaleMidBtnOn", ScaleChangeBtnOn),
   "upward=scale_small_btn downward=scale_flat_btn rightward=scale_all_btn"},
  {K(WSCvbtn, scale_huge_btn), "view_form", "scale_huge_btn", 5, 124, 110, 20, "(    特大    )", 50, 0,
   PROC("ScaleHugeBtnOn", ScaleChangeBtnOn), "upward=scale_big_btn rightward=scale_all_btn"},
  {K(WSCvbtn, scale_flat_btn), "view_form", "scale_flat_btn", 5, 64, 75, 20, "⊂ 横長 ⊃", 200, 0,
   PROC("ScaleFlatBtnOn", ScaleChangeBtnOn),
   "upward=scale_mid_btn downward=scale_std_btn rightward=scale_all_btn"},
  {K(WSCform, page_form), "tessimo_win", "page_form", 5, 80, 190, 54, nullptr, kNoCode, kNoFont, NO_PROC,
   "shadowType=2"},
  PAGE(1, 01, "1", " emboss=0 twinBlink=1"), PAGE(1, 02, "2", ""), PAGE(1, 03, "3", ""),
  PAGE(1, 04, "4", ""), PAGE(1, 05, "5", ""), PAGE(1, 06, "6", ""), PAGE(1, 07, "7", ""),
  PAGE(1, 08, "8", ""), PAGE(1, 09, "9", ""), PAGE(1, 10, "10", ""),
  PAGE(2, 01, "11", ""), PAGE(2, 02, "12", ""), PAGE(2, 03, "13", ""), PAGE(2, 04, "14", ""),
  PAGE(2, 05, "15", ""), PAGE(2, 06, "16", ""), PAGE(2, 07, "17", ""), PAGE(2, 08, "18", ""),
  PAGE(2, 09, "19", ""), PAGE(2, 10, "20", ""),
  PAGE(3, 01, "21", ""), PAGE(3, 02, "22", ""), PAGE(3, 03, "23", ""), PAGE(3, 04, "24", ""),
  PAGE(3, 05, "25", ""), PAGE(3, 06, "26", ""), PAGE(3, 07, "27", ""), PAGE(3, 08, "28", ""),
  PAGE(3, 09, "29", ""), PAGE(3, 10, "30", ""),
  {K(WSCworkingDialog, tessimo_work), "tessimo_win", "tessimo_work", 200, 250, 330, kDefault, "Loading htm",
   kNoCode, 0, NO_PROC, "labelString= cancel=0 det=0 vis=0"},
  {K(WSCtform, etc_form), "tessimo_win", "etc_form", 0, 455, 169, 46, "etc", kNoCode, 0, NO_PROC, ""},
  {K(WSCvarrow, top_up_arr), "etc_form", "top_up_arr", 25, 13, 15, 15, nullptr, 710, kNoFont,
   PROC("TopUpBtnOn", ScaleChangeBtnOn),
   "downward=top_down_arr leftward=left_to_l_arr rightward=left_to_r_arr"},
  {K(WSCvarrow, left_to_l_arr), "etc_form", "left_to_l_arr", 10, 21, 15, 15, nullptr, 730, kNoFont,
   PROC("LeftToLBtnOn", ScaleChangeBtnOn),
   "arrowDirection=0 upward=top_up_arr downward=top_down_arr rightward=left_to_r_arr"},
  {K(WSCvarrow, left_to_r_arr), "etc_form", "left_to_r_arr", 40, 21, 15, 15, nullptr, 740, kNoFont,
   PROC("LeftToRBtnOn", ScaleChangeBtnOn),
   "arrowDirection=1 upward=top_up_arr downward=top_down_arr leftward=left_to_l_arr"
   " rightward=scale_down_btn"},
  {K(WSCvarrow, top_down_arr), "etc_form", "top_down_arr", 25, 30, 15, 15, nullptr, 720, kNoFont,
   PROC("TopDownBtnOn", ScaleChangeBtnOn),
   "arrowDirection=4 upward=top_up_arr leftward=left_to_l_arr rightward=left_to_r_arr"},
  {K(WSCvbtn, scale_up_btn), "etc_form", "scale_up_btn", 80, 12, 24, 33, "拡大", 570, 0,
   PROC("ScaleUpBtnOn", ScaleChangeBtnOn),
   "autoLineFeeding=1 upward=top_up_arr downward=top_down_arr leftward=scale_down_btn"
   " rightward=eDate_vtog" MARGINS},
  {K(WSCvbtn, scale_down_btn), "etc_form", "scale_down_btn", 59, 8, 20, 32, "縮小", 580, 0,
   PROC("ScaleDownBtnOn", ScaleChangeBtnOn),
   "autoLineFeeding=1 upward=top_up_arr downward=top_down_arr leftward=left_to_r_arr"
   " rightward=scale_up_btn" MARGINS},
  TOG(eDate_vtog, "etc_form", "登録日", 922, "EDateVtogBtnOn", 107, 10, 58, 18,
      " upward=top_up_arr downward=top_down_arr leftward=scale_up_btn"),
  {K(WSCtform, toggle_form), "tessimo_win", "toggle_form", 0, 388, 169, 69, "On/Off", kNoCode, 0, NO_PROC, ""},
  TOG(cno_vtog, "toggle_form", "番号", 910, "CnoVtogBtnOn", 100, 9, 48, 19,
      " downward=active_vtog leftward=enrlvl_vtog"),
  TOG(enrlvl_vtog, "toggle_form", "ﾊﾟｯｸ", 912, "EnrlvlVtogBtnOn", 36, 14, 50, 18,
      " downward=gpv_vtog rightward=cno_vtog"),
  TOG(active_vtog, "toggle_form", "色", 916, "ActiveVtogBtnOn", 85, 28, 80, 19,
      " upward=cno_vtog downward=qv_vtog leftward=enrlvl_vtog"),
  TOG(qv_vtog, "toggle_form", "ﾎﾟｲﾝﾄ", 914, "QvVtogBtnOn", 85, 47, 80, 19,
      " upward=active_vtog leftward=bpCal_vtog"),
  TOG(gpv_vtog, "toggle_form", "GPV", 918, "GpvVtogBtnOn", 10, 48, 38, 18,
      " upward=enrlvl_vtog rightward=bpCal_vtog"),
  TOG(bpCal_vtog, "toggle_form", "BP", 920, "BpCalVtogBtnOn", 49, 48, 32, 18,
      " upward=enrlvl_vtog leftward=gpv_vtog rightward=qv_vtog"),
  {K(WSCtform, change_form), "tessimo_win", "change_form", 52, 317, 117, 74, "Change", kNoCode, 0, NO_PROC, ""},
  TOG(font_vtog, "change_form", "名前拡大", 900, "FontVtogBtnOn", 10, 33, 80, 19,
      " upward=font2_vtog downward=font3_vtog rightward=ones_own_child_btn"),
  TOG(font2_vtog, "change_form", "番号", 905, "Font2VtogBtnOn", 22, 14, 48, 19,
      " downward=font_vtog rightward=ones_own_child_btn"),
  TOG(font3_vtog, "change_form", "ﾎﾟｲﾝﾄ拡大", 907, "Font3VtogBtnOn", 10, 52, 80, 19,
      " upward=font_vtog rightward=ones_own_child_btn"),
  TOG(ones_own_child_btn, "change_form", "実子", 909, "OnesOwnChildBtnOn", 70, 10, 43, 18,
      " autoLineFeeding=1 downward=font_vtog leftward=font2_vtog"),
  {K(WSCform, info_form), "tessimo_win", "info_form", 146, 5, 43, 31, nullptr, kNoCode, kNoFont, NO_PROC,
   "shadowType=-1"},
  {K(WSCvbtn, version_btn), "info_form", "version_btn", 0, 0, 43, kDefault, "情報", kNoCode, 0,
   PROC("VersionInfo", VersionInfo), MARGINS},
  {K(WSCform, scale2_form), "tessimo_win", "scale2_form", 136, 180, 33, 108, nullptr, kNoCode, kNoFont, NO_PROC,
   "shadowType=3"},
  {K(WSCvbtn, bottom_up_btn), "scale2_form", "bottom_up_btn", 1, 1, 30, 45, "↓縮↑", 510, kNoFont,
   PROC("BottomUpBtnOn", ScaleChangeBtnOn),
   "autoLineFeeding=1 downward=bottom_down_btn leftward=right_to_l_btn rightward=right_to_r_btn" MARGINS},
  {K(WSCvbtn, bottom_down_btn), "scale2_form", "bottom_down_btn", 1, 47, 30, 60, "↑拡↓", 520, kNoFont,
   PROC("BottomDownBtnOn", ScaleChangeBtnOn),
   "autoLineFeeding=1 upward=bottom_up_btn downward=right_to_r_btn leftward=right_to_l_btn"
   " rightward=right_to_r_btn" MARGINS},
  {K(WSCtform, bp_form), "tessimo_win", "bp_form", 0, 285, 55, 102, "BP", kNoCode, 0, NO_PROC, ""},
  RAD(bpZ4_vrad, "-4", 7, 12, 18, " id=4 downward=bpZ3_vrad"),
  RAD(bpZ3_vrad, "-3", 7, 29, 18, " id=3 upward=bpZ4_vrad downward=bpZ2_vrad"),
  RAD(bpZ2_vrad, "-2", 7, 46, 18, " id=2 upward=bpZ3_vrad downward=bpZ1_vrad"),
  RAD(bpZ1_vrad, "-1", 7, 63, 18, " id=1 upward=bpZ2_vrad downward=konBp_vrad"),
  RAD(konBp_vrad, "今BP", 7, 80, 20, " status=1 upward=bpZ1_vrad"),
};

// The Tab cycle of the 72 controls; Shift+Tab runs it backwards.
const char* const kTabCycle[] = {
  "htm_open_btn", "qeld_open_btn", "prn_out_btn", "version_btn",
  "PageSelectBtn_1_01", "PageSelectBtn_1_02", "PageSelectBtn_1_03", "PageSelectBtn_1_04",
  "PageSelectBtn_1_05", "PageSelectBtn_1_06", "PageSelectBtn_1_07", "PageSelectBtn_1_08",
  "PageSelectBtn_1_09", "PageSelectBtn_1_10", "PageSelectBtn_2_01", "PageSelectBtn_2_02",
  "PageSelectBtn_2_03", "PageSelectBtn_2_04", "PageSelectBtn_2_05", "PageSelectBtn_2_06",
  "PageSelectBtn_2_07", "PageSelectBtn_2_08", "PageSelectBtn_2_09", "PageSelectBtn_2_10",
  "PageSelectBtn_3_01", "PageSelectBtn_3_02", "PageSelectBtn_3_03", "PageSelectBtn_3_04",
  "PageSelectBtn_3_05", "PageSelectBtn_3_06", "PageSelectBtn_3_07", "PageSelectBtn_3_08",
  "PageSelectBtn_3_09", "PageSelectBtn_3_10",
  "scale_min_btn", "scale_small_btn", "scale_mid_btn", "scale_flat_btn", "scale_std_btn",
  "scale_big_btn", "scale_huge_btn", "scale_all_btn", "bottom_up_btn", "bottom_down_btn",
  "right_to_r_btn", "right_to_l_btn", "bpZ4_vrad", "bpZ3_vrad", "bpZ2_vrad", "bpZ1_vrad",
  "konBp_vrad", "font2_vtog", "ones_own_child_btn", "font_vtog", "font3_vtog", "enrlvl_vtog",
  "gpv_vtog", "bpCal_vtog", "cno_vtog", "active_vtog", "qv_vtog", "top_up_arr",
  "left_to_l_arr", "left_to_r_arr", "top_down_arr", "scale_down_btn", "scale_up_btn",
  "eDate_vtog", "page_up_arr", "page_right_arr", "page_left_arr", "page_down_arr",
};
// clang-format on

#undef K
#undef PROC
#undef NO_PROC
#undef TOG
#undef RAD
#undef PAGE
#undef MARGINS
#undef ANCHORS4

bool isOneOf(std::string_view name, std::initializer_list<std::string_view> names) {
  for (std::string_view n : names)
    if (n == name) return true;
  return false;
}

// A property value typed as the toolkit takes each property.
WSCvariant typedValue(std::string_view property, const std::string& text) {
  if (isOneOf(property, {"x", "y", "workX", "workY", "id"}))
    return static_cast<short>(std::strtol(text.c_str(), nullptr, 10));
  if (isOneOf(property, {"width", "height", "anchorTop", "anchorBottom", "anchorLeft",
                         "anchorRight", "workWidth", "workHeight", "vbarValue"}))
    return static_cast<unsigned short>(std::strtol(text.c_str(), nullptr, 10));
  if (isOneOf(property, {"shadowType", "arrowDirection"}))
    return static_cast<char>(std::strtol(text.c_str(), nullptr, 10));
  if (isOneOf(property, {"userValue"})) return std::strtol(text.c_str(), nullptr, 10);
  if (isOneOf(property,
              {"labelString", "titleString", "workBackColor", "topShadowColor", "foreColor",
               "group", "tab", "backtab", "upward", "downward", "leftward", "rightward"}))
    return text.c_str();
  return static_cast<unsigned char>(std::strtol(text.c_str(), nullptr, 10));
}

void setTyped(WSCbase* widget, std::string_view property, const std::string& text) {
  widget->setPropertyV(std::string(property).c_str(), typedValue(property, text));
}

// Applies "name=value name=value ...".
void applySettings(WSCbase* widget, std::string_view settings) {
  while (!settings.empty()) {
    const std::size_t blank = settings.find(' ');
    const std::string_view item = settings.substr(0, blank);
    settings = blank == std::string_view::npos ? std::string_view() : settings.substr(blank + 1);
    const std::size_t eq = item.find('=');
    if (item.empty() || eq == std::string_view::npos) continue;
    setTyped(widget, item.substr(0, eq), std::string(item.substr(eq + 1)));
  }
}

// The arrow-key links of a page button: its neighbours in the 3 × 10 grid.
void linkPageButton(WSCbase* widget, std::string_view name) {
  const int r = name[14] - '0';
  const int c = (name[16] - '0') * 10 + (name[17] - '0');
  auto link = [&](const char* property, int row, int column) {
    if (row < 1 || row > 3 || column < 1 || column > 10) return;
    const std::string target = "PageSelectBtn_" + std::to_string(row) + (column < 10 ? "_0" : "_") +
                               std::to_string(column);
    widget->setPropertyV(property, target.c_str());
  };
  link("upward", r - 1, c);
  link("downward", r + 1, c);
  link("leftward", r, c - 1);
  link("rightward", r, c + 1);
}

void linkTabCycle(WSCbase* widget, std::string_view name) {
  constexpr int n = static_cast<int>(std::size(kTabCycle));
  for (int i = 0; i < n; ++i) {
    if (name != kTabCycle[i]) continue;
    widget->setPropertyV("tab", kTabCycle[(i + 1) % n]);
    widget->setPropertyV("backtab", kTabCycle[(i + n - 1) % n]);
    return;
  }
}

}  // namespace

WSCmainWindow* _create_win_tessimo_win() {
  std::vector<WSCbase*> built;
  built.reserve(std::size(kWidgets));
  auto find = [&](const char* name) -> WSCbase* {
    for (WSCbase* w : built)
      if (std::strcmp(w->getInstanceName(), name) == 0) return w;
    return nullptr;
  };
  for (const WidgetRow& row : kWidgets) {
    WSCbase* widget = row.kind.make(row.parent ? find(row.parent) : nullptr, row.name);
    built.push_back(widget);
    widget->initialize();
    widget->setPropertyV("name", row.name);
    widget->setPropertyV("x", row.x);
    widget->setPropertyV("y", row.y);
    widget->setPropertyV("width", row.width);
    if (row.height != kDefault) widget->setPropertyV("height", row.height);
    if (row.label) widget->setPropertyV(row.kind.labelProperty, row.label);
    if (row.code != kNoCode) widget->setPropertyV("userValue", row.code);
    if (row.font != kNoFont) widget->setPropertyV("font", static_cast<unsigned char>(row.font));
    if (row.parent) widget->setPropertyV("vis", static_cast<unsigned char>(1));
    applySettings(widget, row.settings);
    if (std::string_view(row.name).starts_with("PageSelectBtn_")) linkPageButton(widget, row.name);
    linkTabCycle(widget, row.name);
    if (row.func) widget->addProcedureV(row.binding, row.funcName, row.func, row.kind.trigger);
  }
  tessimo_win->setVisible(1);
  return tessimo_win;
}
