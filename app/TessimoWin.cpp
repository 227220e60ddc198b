// The main window, built from one table: a row per widget in creation order
// with its kind, parent, name, geometry, label, action code, font, procedure
// and further settings, every one typed as the toolkit takes it. Parents and
// focus links name a widget by its program-wide pointer. One loop constructs
// every row.
#include "app/TessimoWin.h"

#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <string>
#include <type_traits>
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
#include "view/PageTable.h"

// Every widget pointer starts null, and make stores each new widget into its pointer. The table
// rows name widgets by the address of these pointers, so an address, not a value, identifies a row
// even before its widget exists.
WSCmainWindow* tessimo_win = nullptr;
WSCform* tree_form = nullptr;
WSCscrForm* tree_scr = nullptr;
WSCprform* tree_prfo = nullptr;
// Child of tree_prfo, which sits inside tree_scr; its expose event runs ViewReDraw.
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
// pageButtonRows names its rows in this same PageSelectBtn_r_cc pattern and reaches the buttons
// through PageSelectBtnPointer.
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
// The dialog that thread_ProgressBar updates; its row in kAfterPages builds it hidden and
// insensitive.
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
// periodRadioRows takes these radios, with their names, labels and periods, from kPeriodRadios.
WSCvradio* bpZ4_vrad = nullptr;
WSCvradio* bpZ3_vrad = nullptr;
WSCvradio* bpZ2_vrad = nullptr;
WSCvradio* bpZ1_vrad = nullptr;
WSCvradio* konBp_vrad = nullptr;

namespace {

// A widget named by its program-wide pointer: the compiler checks the name,
// and a row may name a widget built after it (a focus link). Null names none.
class WidgetRef {
 public:
  // A default WidgetRef names nothing; every parent or link left out of a row is one of these.
  constexpr WidgetRef() = default;
  // Accepts only the address of a pointer to a toolkit widget class, so a row cannot name anything
  // else. It is implicit, so rows write &tessimo_win directly.
  template <class T>
  requires std::is_base_of_v<WSCbase, T>
  constexpr WidgetRef(T** pointer) : slot_(pointer) {}
  // Erased to const void* so that refs to different widget classes compare with each other and
  // with Kind::slot.
  constexpr const void* slot() const { return slot_; }
  constexpr explicit operator bool() const { return slot_ != nullptr; }

 private:
  const void* slot_ = nullptr;
};

// What the class of a widget decides: how it is made and stored in its
// pointer, the trigger its procedure fires on and the property its label goes
// to.
struct Kind {
  // Instantiated per class by kind<T>, so one function pointer can make a widget of any class.
  WSCbase* (*make)(WSCbase* parent, const char* name, void* slot) = nullptr;
  // Address of the widget's program-wide pointer: make writes through it, and every lookup in
  // Builder matches rows by it.
  void* slot = nullptr;
  long trigger = WSEV_ACTIVATE;
  const char* labelProperty = nullptr;
};

// Creates T with new from the parent and name, stores it in the program-wide pointer, then returns
// it as a base pointer. The parent is null only for the main window's row.
template <class T>
WSCbase* make(WSCbase* parent, const char* name, void* slot) {
  T* widget = new T(parent, name);
  *static_cast<T**>(slot) = widget;
  return widget;
}

// Chosen at compile time and checked in this order: the main window fires on initialize, the
// drawing area on expose, a toggle on value change, and any other class on activate.
template <class T>
constexpr long triggerOf() {
  if constexpr (std::is_base_of_v<WSCmainWindow, T>) return WSEV_INITIALIZE;
  if constexpr (std::is_base_of_v<WSCvdrawingArea, T>) return WSEV_EXPOSE;
  if constexpr (std::is_base_of_v<WSCvtoggle, T>) return WSEV_VALUE_CH;
  return WSEV_ACTIVATE;
}

// The progress dialog's row label "Loading htm" therefore becomes its title, while its message
// field goes to labelString through setSettings.
template <class T>
constexpr const char* labelPropertyOf() {
  if constexpr (std::is_base_of_v<WSCmainWindow, T> || std::is_base_of_v<WSCtform, T> ||
                std::is_base_of_v<WSCworkingDialog, T>)
    return "titleString";
  return "labelString";
}

// The template argument is deduced from the pointer, so the make function, trigger and label
// property always match the pointer's declared class.
template <class T>
Kind kind(T** pointer) {
  return {&make<T>, pointer, triggerOf<T>(), labelPropertyOf<T>()};
}

// An event procedure under the name the toolkit knows it by.
struct Procedure {
  const char* name;
  WSCprocedureFunc func;
};
// One constant per procedure of Procedures.h, each with the same name its own file registers with
// WSCfunctionRegister.
constexpr Procedure kInitializeWin{"InitializeWin", InitializeWin};
constexpr Procedure kViewReDraw{"ViewReDraw", ViewReDraw};
constexpr Procedure kHtmFileOpen{"HtmFileOpen", HtmFileOpen};
constexpr Procedure kTreePrintOut{"TreePrintOut", TreePrintOut};
constexpr Procedure kQeldFileOpen{"QeldFileOpen", QeldFileOpen};
constexpr Procedure kScaleChangeBtnOn{"ScaleChangeBtnOn", ScaleChangeBtnOn};
constexpr Procedure kPageSelectBtnOn{"PageSelectBtnOn", PageSelectBtnOn};
constexpr Procedure kVersionInfo{"VersionInfo", VersionInfo};
constexpr Procedure kBpChangeBtnOn{"BpChangeBtnOn", BpChangeBtnOn};

// A procedure bound under a binding name (several bindings share a procedure).
struct Binding {
  // Toggle rows set only this name and leave the procedure to toggle(); rows with no name, such as
  // the forms, get no addProcedureV call.
  const char* name = nullptr;  // null: no procedure
  Procedure procedure{};
};

// Because zero means the class default, a row cannot set a height of 0.
constexpr unsigned short kDefault = 0;

// Position and size; a height of kDefault keeps the class default.
struct Box {
  short x = 0, y = 0;
  // width has no such default: build writes it for every row, so a row like htm_open_btn's {5, 5,
  // 80} gives x 5, y 5, width 80 and no height.
  unsigned short width = 0, height = kDefault;
};

// Sides of a widget, as bits.
enum Side : unsigned char { kTop = 1, kBottom = 2, kLeft = 4, kRight = 8 };
// Equals 15, all four Side bits.
constexpr unsigned char kAllSides = kTop | kBottom | kLeft | kRight;

// Distances to the parent's sides, and the sides the widget follows when the
// parent's size changes.
struct Anchors {
  // Each distance is written only when present. Aggregate order is top, bottom, left, right, so
  // tree_form's {24, 24, 199, 27, kAllSides} means top 24, bottom 24, left 199, right 27,
  // following every side.
  std::optional<unsigned short> top{}, bottom{}, left{}, right{};
  // Bits of Side; setSettings sets the matching anchor…Flag property to 1 for each bit and writes
  // nothing for clear bits.
  unsigned char follow = 0;
};

// Where the arrow keys move the focus to.
struct Links {
  // Positional order is up, down, left, right, which pageButtonRows relies on when it fills the
  // four links without designators.
  WidgetRef up{}, down{}, left{}, right{};
};

// One widget of the main window. Fields left out keep the class default; the
// builder sets the fields in the order they are declared here.
struct WidgetRow {
  Kind kind{};
  // Written as the name property, and also the text nameOf answers when another row links here.
  std::string name{};
  // Must be a row built earlier in the table; builtWidget aborts the program otherwise.
  WidgetRef parent{};  // none for the main window
  Box at{};
  std::optional<std::string> label{};
  std::optional<long> code{};  // userValue
  std::optional<unsigned char> font{};
  // Written as vis only for rows with a parent; the main window is made visible once every row is
  // built.
  bool shown = true;  // a child is made visible with its parent, or hidden
  Binding bind{};
  // Scrolled and printable forms.
  std::optional<short> workX{}, workY{};
  std::optional<unsigned short> workWidth{}, workHeight{}, vbarValue{};
  const char* workBackColor = nullptr;
  const char* topShadowColor = nullptr;
  // printType is written to the property named type.
  std::optional<unsigned char> printType{}, orientation{};
  // Drawing area.
  std::optional<unsigned char> usePixmap{};
  const char* foreColor = nullptr;
  // Frames and buttons.
  std::optional<char> arrowDirection{}, shadow{};
  std::optional<unsigned char> gradation{}, emboss{}, twinBlink{};
  Anchors anchors{};
  std::optional<unsigned char> indicatorSize{};
  std::optional<unsigned char> margins{};  // the label's margin on each side
  std::optional<unsigned char> autoLineFeeding{};
  // Radio groups.
  const char* group = nullptr;
  std::optional<unsigned char> unique{};
  std::optional<short> id{};
  std::optional<unsigned char> status{};
  Links links{};
  // The progress dialog.
  const char* message = nullptr;
  std::optional<unsigned char> cancel{};
  // False writes det 0; true writes nothing and keeps the class default.
  bool sensitive = true;
};

// A display toggle: indicator 10, label margins 1, font 0, the scale and
// toggle procedure.
WidgetRow toggle(WidgetRow row) {
  // These fields are overwritten after the row is written, so a toggle row cannot choose its own
  // font, procedure, indicator size or margins; the binding name it gave stays.
  row.font = 0;
  row.bind.procedure = kScaleChangeBtnOn;
  row.indicatorSize = 10;
  row.margins = 1;
  return row;
}

// clang-format off
// The widgets made before the page buttons.
const WidgetRow kBeforePages[] = {
  {.kind = kind(&tessimo_win), .name = "tessimo_win", .at = {100, 100, 768, 500}, .label = "Tessimo",
   .bind = {"InitializeWin", kInitializeWin}, .shadow = 3},
  {.kind = kind(&tree_form), .name = "tree_form", .parent = &tessimo_win, .at = {199, 24, 542, 452},
   .shadow = -1, .anchors = {24, 24, 199, 27, kAllSides}},
  {.kind = kind(&tree_scr), .name = "tree_scr", .parent = &tree_form, .at = {0, 0, 542, 452},
   .workWidth = 1536, .workHeight = 1024, .vbarValue = 270, .workBackColor = "DEF12",
   .topShadowColor = "DEF1", .anchors = {.follow = kAllSides}},
  {.kind = kind(&tree_prfo), .name = "tree_prfo", .parent = &tree_scr, .at = {0, 0, 1448, 1024},
   .workX = 0, .workY = 0, .workWidth = 1448, .workHeight = 1024, .printType = 2, .orientation = 0,
   .shadow = -1},
  {.kind = kind(&view_area), .name = "view_area", .parent = &tree_prfo, .at = {0, 0, 1448, 1024},
   .bind = {"ViewReDraw", kViewReDraw}, .usePixmap = 1, .foreColor = "DEF12",
   .anchors = {10, 10, 10, 10}},
  {.kind = kind(&file_form), .name = "file_form", .parent = &tessimo_win, .at = {5, 5, 140, 72},
   .shadow = 3, .anchors = {.top = 5, .left = 5, .follow = kTop | kLeft}},
  {.kind = kind(&htm_open_btn), .name = "htm_open_btn", .parent = &file_form, .at = {5, 5, 80},
   .label = "htmを開く", .font = 1, .bind = {"HtmFileOpen", kHtmFileOpen},
   .links = {.down = &prn_out_btn, .right = &qeld_open_btn}},
  {.kind = kind(&prn_out_btn), .name = "prn_out_btn", .parent = &file_form, .at = {5, 38, 50},
   .label = "印刷", .font = 1, .bind = {"TreePrintOut", kTreePrintOut},
   .links = {.up = &htm_open_btn}},
  {.kind = kind(&qeld_open_btn), .name = "qeld_open_btn", .parent = &file_form, .at = {93, 5, 40},
   .label = "QELD", .font = 0, .bind = {"QeldFileOpen", kQeldFileOpen},
   .links = {.down = &prn_out_btn, .left = &htm_open_btn}},
  {.kind = kind(&page_up_arr), .name = "page_up_arr", .parent = &tessimo_win, .at = {199, 0, 542, 25},
   .code = 810, .bind = {"TopUpBtnOn", kScaleChangeBtnOn}, .gradation = 5,
   .anchors = {.left = 199, .right = 27, .follow = kLeft | kRight},
   .links = {.down = &page_down_arr, .left = &page_left_arr, .right = &page_right_arr}},
  {.kind = kind(&page_down_arr), .name = "page_down_arr", .parent = &tessimo_win,
   .at = {199, 475, 542, 25}, .code = 820, .bind = {"TopDownBtnOn", kScaleChangeBtnOn},
   .arrowDirection = 4, .gradation = 5,
   .anchors = {.left = 199, .right = 27, .follow = kBottom | kLeft | kRight},
   .links = {.up = &page_up_arr, .left = &page_left_arr, .right = &page_right_arr}},
  {.kind = kind(&page_left_arr), .name = "page_left_arr", .parent = &tessimo_win,
   .at = {175, 140, 25, 337}, .code = 830, .bind = {"LeftToLBtnOn", kScaleChangeBtnOn},
   .arrowDirection = 0, .gradation = 7, .anchors = {.top = 140, .bottom = 23, .follow = kTop | kBottom},
   .links = {.up = &page_up_arr, .down = &page_down_arr, .right = &page_right_arr}},
  {.kind = kind(&page_right_arr), .name = "page_right_arr", .parent = &tessimo_win,
   .at = {743, 22, 25, 455}, .code = 840, .bind = {"LeftToRBtnOn", kScaleChangeBtnOn},
   .arrowDirection = 1, .gradation = 7,
   .anchors = {.top = 22, .bottom = 23, .follow = kTop | kBottom | kRight},
   .links = {.up = &page_up_arr, .down = &page_down_arr, .left = &page_left_arr}},
  {.kind = kind(&scale_form), .name = "scale_form", .parent = &tessimo_win, .at = {58, 286, 111, 32},
   .shadow = 3},
  {.kind = kind(&right_to_r_btn), .name = "right_to_r_btn", .parent = &scale_form, .at = {48, 2, 60, 27},
   .label = "←拡→", .code = 540, .bind = {"RightToRBtnOn", kScaleChangeBtnOn}, .margins = 1,
   .links = {.up = &bottom_down_btn, .left = &right_to_l_btn}},
  {.kind = kind(&right_to_l_btn), .name = "right_to_l_btn", .parent = &scale_form, .at = {2, 2, 45, 27},
   .label = "→縮←", .code = 530, .bind = {"RightToLBtnOn", kScaleChangeBtnOn}, .margins = 1,
   .links = {.up = &bottom_down_btn, .right = &right_to_r_btn}},
  {.kind = kind(&view_form), .name = "view_form", .parent = &tessimo_win, .at = {5, 138, 128, 147},
   .shadow = 3},
  {.kind = kind(&scale_min_btn), .name = "scale_min_btn", .parent = &view_form, .at = {5, 4, 35, 20},
   .label = "最小", .code = 180, .font = 0, .bind = {"ScaleMinBtnOn", kScaleChangeBtnOn},
   .links = {.down = &scale_small_btn, .right = &scale_all_btn}},
  {.kind = kind(&scale_all_btn), .name = "scale_all_btn", .parent = &view_form, .at = {73, 5, 50},
   .label = "全 体", .font = 1, .bind = {"ScaleAllBtnOn", kScaleChangeBtnOn},
   .links = {.down = &scale_huge_btn, .left = &scale_min_btn}},
  {.kind = kind(&scale_std_btn), .name = "scale_std_btn", .parent = &view_form, .at = {5, 84, 80, 20},
   .label = "(  標準  )", .code = 100, .font = 0, .bind = {"ScaleStdBtnOn", kScaleChangeBtnOn},
   .links = {.up = &scale_flat_btn, .down = &scale_big_btn, .right = &scale_all_btn}},
  {.kind = kind(&scale_small_btn), .name = "scale_small_btn", .parent = &view_form, .at = {5, 24, 50, 20},
   .label = "( 小 )", .code = 150, .font = 0, .bind = {"ScaleSmallBtnOn", kScaleChangeBtnOn},
   .links = {.up = &scale_min_btn, .down = &scale_mid_btn, .right = &scale_all_btn}},
  {.kind = kind(&scale_big_btn), .name = "scale_big_btn", .parent = &view_form, .at = {5, 104, 95, 20},
   .label = "(    大    )", .code = 90, .font = 0, .bind = {"ScaleBigBtnOn", kScaleChangeBtnOn},
   .links = {.up = &scale_std_btn, .down = &scale_huge_btn, .right = &scale_all_btn}},
  {.kind = kind(&scale_mid_btn), .name = "scale_mid_btn", .parent = &view_form, .at = {5, 44, 65, 20},
   .label = "(  中  )", .code = 120, .font = 0, .bind = {"ScaleMidBtnOn", kScaleChangeBtnOn},
   .links = {.up = &scale_small_btn, .down = &scale_flat_btn, .right = &scale_all_btn}},
  {.kind = kind(&scale_huge_btn), .name = "scale_huge_btn", .parent = &view_form, .at = {5, 124, 110, 20},
   .label = "(    特大    )", .code = 50, .font = 0, .bind = {"ScaleHugeBtnOn", kScaleChangeBtnOn},
   .links = {.up = &scale_big_btn, .right = &scale_all_btn}},
  {.kind = kind(&scale_flat_btn), .name = "scale_flat_btn", .parent = &view_form, .at = {5, 64, 75, 20},
   .label = "⊂ 横長 ⊃", .code = 200, .font = 0, .bind = {"ScaleFlatBtnOn", kScaleChangeBtnOn},
   .links = {.up = &scale_mid_btn, .down = &scale_std_btn, .right = &scale_all_btn}},
  {.kind = kind(&page_form), .name = "page_form", .parent = &tessimo_win, .at = {5, 80, 190, 54},
   .shadow = 2},
};

// The widgets made after the page buttons, before the period radios. The
// progress dialog is made hidden and insensitive: it comes up only when a
// load pops it up.
const WidgetRow kAfterPages[] = {
  {.kind = kind(&tessimo_work), .name = "tessimo_work", .parent = &tessimo_win, .at = {200, 250, 330},
   .label = "Loading htm", .font = 0, .shown = false, .message = "", .cancel = 0, .sensitive = false},
  {.kind = kind(&etc_form), .name = "etc_form", .parent = &tessimo_win, .at = {0, 455, 169, 46},
   .label = "etc", .font = 0},
  {.kind = kind(&top_up_arr), .name = "top_up_arr", .parent = &etc_form, .at = {25, 13, 15, 15},
   .code = 710, .bind = {"TopUpBtnOn", kScaleChangeBtnOn},
   .links = {.down = &top_down_arr, .left = &left_to_l_arr, .right = &left_to_r_arr}},
  {.kind = kind(&left_to_l_arr), .name = "left_to_l_arr", .parent = &etc_form, .at = {10, 21, 15, 15},
   .code = 730, .bind = {"LeftToLBtnOn", kScaleChangeBtnOn}, .arrowDirection = 0,
   .links = {.up = &top_up_arr, .down = &top_down_arr, .right = &left_to_r_arr}},
  {.kind = kind(&left_to_r_arr), .name = "left_to_r_arr", .parent = &etc_form, .at = {40, 21, 15, 15},
   .code = 740, .bind = {"LeftToRBtnOn", kScaleChangeBtnOn}, .arrowDirection = 1,
   .links = {.up = &top_up_arr, .down = &top_down_arr, .left = &left_to_l_arr, .right = &scale_down_btn}},
  {.kind = kind(&top_down_arr), .name = "top_down_arr", .parent = &etc_form, .at = {25, 30, 15, 15},
   .code = 720, .bind = {"TopDownBtnOn", kScaleChangeBtnOn}, .arrowDirection = 4,
   .links = {.up = &top_up_arr, .left = &left_to_l_arr, .right = &left_to_r_arr}},
  {.kind = kind(&scale_up_btn), .name = "scale_up_btn", .parent = &etc_form, .at = {80, 12, 24, 33},
   .label = "拡大", .code = 570, .font = 0, .bind = {"ScaleUpBtnOn", kScaleChangeBtnOn}, .margins = 1,
   .autoLineFeeding = 1,
   .links = {.up = &top_up_arr, .down = &top_down_arr, .left = &scale_down_btn, .right = &eDate_vtog}},
  {.kind = kind(&scale_down_btn), .name = "scale_down_btn", .parent = &etc_form, .at = {59, 8, 20, 32},
   .label = "縮小", .code = 580, .font = 0, .bind = {"ScaleDownBtnOn", kScaleChangeBtnOn}, .margins = 1,
   .autoLineFeeding = 1,
   .links = {.up = &top_up_arr, .down = &top_down_arr, .left = &left_to_r_arr, .right = &scale_up_btn}},
  toggle({.kind = kind(&eDate_vtog), .name = "eDate_vtog", .parent = &etc_form, .at = {107, 10, 58, 18},
          .label = "登録日", .code = 922, .bind = {"EDateVtogBtnOn"},
          .links = {.up = &top_up_arr, .down = &top_down_arr, .left = &scale_up_btn}}),
  {.kind = kind(&toggle_form), .name = "toggle_form", .parent = &tessimo_win, .at = {0, 388, 169, 69},
   .label = "On/Off", .font = 0},
  toggle({.kind = kind(&cno_vtog), .name = "cno_vtog", .parent = &toggle_form, .at = {100, 9, 48, 19},
          .label = "番号", .code = 910, .bind = {"CnoVtogBtnOn"},
          .links = {.down = &active_vtog, .left = &enrlvl_vtog}}),
  toggle({.kind = kind(&enrlvl_vtog), .name = "enrlvl_vtog", .parent = &toggle_form, .at = {36, 14, 50, 18},
          .label = "ﾊﾟｯｸ", .code = 912, .bind = {"EnrlvlVtogBtnOn"},
          .links = {.down = &gpv_vtog, .right = &cno_vtog}}),
  toggle({.kind = kind(&active_vtog), .name = "active_vtog", .parent = &toggle_form, .at = {85, 28, 80, 19},
          .label = "色", .code = 916, .bind = {"ActiveVtogBtnOn"},
          .links = {.up = &cno_vtog, .down = &qv_vtog, .left = &enrlvl_vtog}}),
  toggle({.kind = kind(&qv_vtog), .name = "qv_vtog", .parent = &toggle_form, .at = {85, 47, 80, 19},
          .label = "ﾎﾟｲﾝﾄ", .code = 914, .bind = {"QvVtogBtnOn"},
          .links = {.up = &active_vtog, .left = &bpCal_vtog}}),
  toggle({.kind = kind(&gpv_vtog), .name = "gpv_vtog", .parent = &toggle_form, .at = {10, 48, 38, 18},
          .label = "GPV", .code = 918, .bind = {"GpvVtogBtnOn"},
          .links = {.up = &enrlvl_vtog, .right = &bpCal_vtog}}),
  toggle({.kind = kind(&bpCal_vtog), .name = "bpCal_vtog", .parent = &toggle_form, .at = {49, 48, 32, 18},
          .label = "BP", .code = 920, .bind = {"BpCalVtogBtnOn"},
          .links = {.up = &enrlvl_vtog, .left = &gpv_vtog, .right = &qv_vtog}}),
  {.kind = kind(&change_form), .name = "change_form", .parent = &tessimo_win, .at = {52, 317, 117, 74},
   .label = "Change", .font = 0},
  toggle({.kind = kind(&font_vtog), .name = "font_vtog", .parent = &change_form, .at = {10, 33, 80, 19},
          .label = "名前拡大", .code = 900, .bind = {"FontVtogBtnOn"},
          .links = {.up = &font2_vtog, .down = &font3_vtog, .right = &ones_own_child_btn}}),
  toggle({.kind = kind(&font2_vtog), .name = "font2_vtog", .parent = &change_form, .at = {22, 14, 48, 19},
          .label = "番号", .code = 905, .bind = {"Font2VtogBtnOn"},
          .links = {.down = &font_vtog, .right = &ones_own_child_btn}}),
  toggle({.kind = kind(&font3_vtog), .name = "font3_vtog", .parent = &change_form, .at = {10, 52, 80, 19},
          .label = "ﾎﾟｲﾝﾄ拡大", .code = 907, .bind = {"Font3VtogBtnOn"},
          .links = {.up = &font_vtog, .right = &ones_own_child_btn}}),
  toggle({.kind = kind(&ones_own_child_btn), .name = "ones_own_child_btn", .parent = &change_form,
          .at = {70, 10, 43, 18}, .label = "実子", .code = 909, .bind = {"OnesOwnChildBtnOn"},
          .autoLineFeeding = 1, .links = {.down = &font_vtog, .left = &font2_vtog}}),
  {.kind = kind(&info_form), .name = "info_form", .parent = &tessimo_win, .at = {146, 5, 43, 31},
   .shadow = -1},
  {.kind = kind(&version_btn), .name = "version_btn", .parent = &info_form, .at = {0, 0, 43},
   .label = "情報", .font = 0, .bind = {"VersionInfo", kVersionInfo}, .margins = 1},
  {.kind = kind(&scale2_form), .name = "scale2_form", .parent = &tessimo_win, .at = {136, 180, 33, 108},
   .shadow = 3},
  {.kind = kind(&bottom_up_btn), .name = "bottom_up_btn", .parent = &scale2_form, .at = {1, 1, 30, 45},
   .label = "↓縮↑", .code = 510, .bind = {"BottomUpBtnOn", kScaleChangeBtnOn}, .margins = 1,
   .autoLineFeeding = 1,
   .links = {.down = &bottom_down_btn, .left = &right_to_l_btn, .right = &right_to_r_btn}},
  {.kind = kind(&bottom_down_btn), .name = "bottom_down_btn", .parent = &scale2_form, .at = {1, 47, 30, 60},
   .label = "↑拡↓", .code = 520, .bind = {"BottomDownBtnOn", kScaleChangeBtnOn}, .margins = 1,
   .autoLineFeeding = 1,
   .links = {.up = &bottom_up_btn, .down = &right_to_r_btn, .left = &right_to_l_btn,
             .right = &right_to_r_btn}},
  {.kind = kind(&bp_form), .name = "bp_form", .parent = &tessimo_win, .at = {0, 285, 55, 102},
   .label = "BP", .font = 0},
};

// The Tab cycle of the 72 controls, the page buttons standing between the
// first two of these parts and the period radios between the last two;
// Shift+Tab runs it backwards.
const WidgetRef kTabBeforePages[] = {&htm_open_btn, &qeld_open_btn, &prn_out_btn, &version_btn};
// Order here is the Tab order, not the screen order. A control left out of every list gets no tab
// or backtab property.
const WidgetRef kTabBeforePeriods[] = {
  &scale_min_btn, &scale_small_btn, &scale_mid_btn, &scale_flat_btn, &scale_std_btn,
  &scale_big_btn, &scale_huge_btn, &scale_all_btn, &bottom_up_btn, &bottom_down_btn,
  &right_to_r_btn, &right_to_l_btn,
};
// The last entry's Tab wraps to htm_open_btn, the first entry of kTabBeforePages, because build
// takes the neighbour's index modulo the cycle's length.
const WidgetRef kTabAfterPeriods[] = {
  &font2_vtog, &ones_own_child_btn, &font_vtog, &font3_vtog, &enrlvl_vtog,
  &gpv_vtog, &bpCal_vtog, &cno_vtog, &active_vtog, &qv_vtog, &top_up_arr,
  &left_to_l_arr, &left_to_r_arr, &top_down_arr, &scale_down_btn, &scale_up_btn,
  &eDate_vtog, &page_up_arr, &page_right_arr, &page_left_arr, &page_down_arr,
};
// clang-format on

// The page buttons at the page table's positions, row by row: 19 × 18 each,
// labelled 1, 2, ... in that order, code r × 1000 + c × 10, the arrow keys
// moving to the neighbours in the grid. The first is flat and twin-blinking.
std::vector<WidgetRow> pageButtonRows() {
  std::vector<WidgetRow> rows;
  int number = 0;
  // Rows continue while PageSelectBtnPointer gives a button for column 1, and columns continue
  // until it gives null, so the grid's shape comes from that function alone.
  for (int r = 1; PageSelectBtnPointer(r, 1); ++r) {
    for (int c = 1; WSCvbtn** button = PageSelectBtnPointer(r, c); ++c) {
      // For r 2, c 7 the name is PageSelectBtn_2_07, the box {114, 18, 19, 18} and the code 2070.
      // From column 10 the name loses its zero, as in PageSelectBtn_1_10. The four links are
      // positional, and a null neighbour sets no link.
      WidgetRow row{
          .kind = kind(button),
          .name = "PageSelectBtn_" + std::to_string(r) + (c < 10 ? "_0" : "_") + std::to_string(c),
          .parent = &page_form,
          .at = {static_cast<short>((c - 1) * 19), static_cast<short>((r - 1) * 18), 19, 18},
          .label = std::to_string(++number),
          .code = r * 1000L + c * 10L,
          .bind = {"PageSelectBtnOn", kPageSelectBtnOn},
          .gradation = 1,
          .links = {PageSelectBtnPointer(r - 1, c), PageSelectBtnPointer(r + 1, c),
                    PageSelectBtnPointer(r, c - 1), PageSelectBtnPointer(r, c + 1)}};
      // number counts across rows, so only the first button made is flat and twin-blinking.
      if (number == 1) {
        row.emboss = 0;
        row.twinBlink = 1;
      }
      rows.push_back(std::move(row));
    }
  }
  return rows;
}

// The period radios of kPeriodRadios down bp_form from y 12, 17 apart: 46
// wide, 18 high (the bottom one 20), indicator 14, label margins 1, font 0,
// in the unique group "1" with their period as id, the current BP's switched
// on. The arrow keys move up and down the column.
std::vector<WidgetRow> periodRadioRows() {
  std::vector<WidgetRow> rows;
  const std::size_t count = std::size(kPeriodRadios);
  for (std::size_t i = 0; i < count; ++i) {
    const PeriodRadio& radio = kPeriodRadios[i];
    // For i = 2 the box is {7, 12 + 17 × 2 = 46, 46, 18}; only the last radio is 20 high. The
    // first radio has no up link and the last has no down link.
    WidgetRow row{.kind = kind(radio.radio),
                  .name = radio.name,
                  .parent = &bp_form,
                  .at = {7, static_cast<short>(12 + 17 * i), 46,
                         static_cast<unsigned short>(i + 1 < count ? 18 : 20)},
                  .label = radio.label,
                  .font = 0,
                  .bind = {"BpChangeBtnOn", kBpChangeBtnOn},
                  .indicatorSize = 14,
                  .margins = 1,
                  .group = "1",
                  .unique = 1,
                  .id = static_cast<short>(radio.period),
                  .links = {.up = i > 0 ? kPeriodRadios[i - 1].radio : WidgetRef(),
                            .down = i + 1 < count ? kPeriodRadios[i + 1].radio : WidgetRef()}};
    // Only the period-0 radio starts switched on, the same state switchDisplayWidgetsOff restores.
    if (radio.period == 0) row.status = 1;
    rows.push_back(std::move(row));
  }
  return rows;
}

// The order matters because builtWidget finds only rows already built. page_form and bp_form sit
// in the earlier parts, ahead of the buttons and radios that name them as parent.
std::vector<WidgetRow> widgetRows() {
  std::vector<WidgetRow> rows(std::begin(kBeforePages), std::end(kBeforePages));
  for (WidgetRow& row : pageButtonRows())
    rows.push_back(std::move(row));
  rows.insert(rows.end(), std::begin(kAfterPages), std::end(kAfterPages));
  for (WidgetRow& row : periodRadioRows())
    rows.push_back(std::move(row));
  return rows;
}

// The page buttons are enumerated exactly as pageButtonRows does, so both see the same buttons. An
// entry that names no row aborts the build when a neighbouring row asks nameOf for its name.
std::vector<WidgetRef> tabCycle() {
  std::vector<WidgetRef> cycle(std::begin(kTabBeforePages), std::end(kTabBeforePages));
  for (int r = 1; PageSelectBtnPointer(r, 1); ++r)
    for (int c = 1; WSCvbtn** button = PageSelectBtnPointer(r, c); ++c)
      cycle.push_back(button);
  cycle.insert(cycle.end(), std::begin(kTabBeforePeriods), std::end(kTabBeforePeriods));
  for (const PeriodRadio& radio : kPeriodRadios)
    cycle.push_back(radio.radio);
  cycle.insert(cycle.end(), std::begin(kTabAfterPeriods), std::end(kTabAfterPeriods));
  return cycle;
}

// A parent or focus link that names a widget outside the table is a fault of
// the table, found the first time the window is built.
[[noreturn]] void missingWidget(const std::string& row, const char* what) {
  // Aborts rather than returning, so nameOf and builtWidget never hand back a null name or parent;
  // [[noreturn]] lets both end without a return statement.
  std::fprintf(stderr, "main window: %s of %s is not in the widget table\n", what, row.c_str());
  std::abort();
}

// Builds rows one at a time against the whole table. Names come from rows_, which includes later
// rows, while parents come from built_, which holds only rows already made.
class Builder {
 public:
  // Keeps a reference, so the row vector must outlive the builder, as it does in
  // _create_win_tessimo_win.
  explicit Builder(const std::vector<WidgetRow>& rows) : rows_(rows) {}

  void build(const WidgetRow& row, const std::vector<WidgetRef>& cycle) {
    // The main window's row has no parent and gets null; any other parent must already be in
    // built_.
    WSCbase* parent = row.parent ? builtWidget(row.parent, row.name) : nullptr;
    WSCbase* widget = row.kind.make(parent, row.name.c_str(), row.kind.slot);
    // Recorded at once so that every later row can name this widget as its parent.
    built_.push_back({row.kind.slot, widget});
    widget->initialize();
    widget->setPropertyV("name", row.name.c_str());
    widget->setPropertyV("x", row.at.x);
    widget->setPropertyV("y", row.at.y);
    widget->setPropertyV("width", row.at.width);
    if (row.at.height != kDefault) widget->setPropertyV("height", row.at.height);
    // labelProperty was chosen per class by labelPropertyOf, titleString or labelString.
    if (row.label) widget->setPropertyV(row.kind.labelProperty, row.label->c_str());
    if (row.code) widget->setPropertyV("userValue", *row.code);
    if (row.font) widget->setPropertyV("font", *row.font);
    // 1 for every child row except the progress dialog, whose shown is false and so gets 0.
    if (row.parent) widget->setPropertyV("vis", static_cast<unsigned char>(row.shown ? 1 : 0));
    setSettings(widget, row);
    // A linear search for this row in the cycle; a row outside it gets no tab properties. The
    // neighbours wrap: in a cycle of n entries, entry 0's backtab is entry (0 + n - 1) % n = n -
    // 1.
    for (std::size_t i = 0; i < cycle.size(); ++i) {
      if (cycle[i].slot() != row.kind.slot) continue;
      widget->setPropertyV("tab", nameOf(cycle[(i + 1) % cycle.size()], row.name, "Tab link"));
      widget->setPropertyV("backtab", nameOf(cycle[(i + cycle.size() - 1) % cycle.size()], row.name,
                                             "Shift+Tab link"));
      break;
    }
    // The trigger comes from the widget's class, so the same procedure fires on activate for a
    // button and on value change for a toggle.
    if (row.bind.name)
      widget->addProcedureV(row.bind.name, row.bind.procedure.name, row.bind.procedure.func,
                            row.kind.trigger);
  }

 private:
  // Writes only present values, so an absent setting keeps the class default; the value keeps its
  // declared type (short, unsigned char and so on) when passed to setPropertyV.
  template <class T>
  static void set(WSCbase* widget, const char* property, const std::optional<T>& value) {
    if (value) widget->setPropertyV(property, *value);
  }
  // Overload for colours, group names and texts given as C strings, where null means absent.
  static void set(WSCbase* widget, const char* property, const char* text) {
    if (text) widget->setPropertyV(property, text);
  }
  // The property name also serves as the label in the abort message when the target is not in the
  // table.
  void link(WSCbase* widget, const char* property, WidgetRef target, const WidgetRow& row) const {
    if (target) widget->setPropertyV(property, nameOf(target, row.name, property));
  }

  // Writes the remaining settings in a fixed order: work area, print, drawing and frame settings,
  // anchor distances and then their follow flags, radio settings, focus links, the progress
  // dialog's text and cancel, and det last.
  void setSettings(WSCbase* widget, const WidgetRow& row) const {
    set(widget, "workX", row.workX);
    set(widget, "workY", row.workY);
    set(widget, "workWidth", row.workWidth);
    set(widget, "workHeight", row.workHeight);
    set(widget, "vbarValue", row.vbarValue);
    set(widget, "workBackColor", row.workBackColor);
    set(widget, "topShadowColor", row.topShadowColor);
    set(widget, "type", row.printType);
    set(widget, "orientation", row.orientation);
    set(widget, "usePixmap", row.usePixmap);
    set(widget, "foreColor", row.foreColor);
    set(widget, "arrowDirection", row.arrowDirection);
    set(widget, "shadowType", row.shadow);
    set(widget, "gradation", row.gradation);
    set(widget, "emboss", row.emboss);
    set(widget, "twinBlink", row.twinBlink);
    set(widget, "anchorTop", row.anchors.top);
    set(widget, "anchorBottom", row.anchors.bottom);
    set(widget, "anchorLeft", row.anchors.left);
    set(widget, "anchorRight", row.anchors.right);
    // Example: page_down_arr follows kBottom | kLeft | kRight = 2 + 4 + 8 = 14, so the bottom,
    // left and right flags are set to 1 and anchorTopFlag is not written.
    const std::pair<Side, const char*> follows[] = {{kTop, "anchorTopFlag"},
                                                    {kBottom, "anchorBottomFlag"},
                                                    {kLeft, "anchorLeftFlag"},
                                                    {kRight, "anchorRightFlag"}};
    for (const auto& [side, property] : follows)
      if (row.anchors.follow & side) widget->setPropertyV(property, static_cast<unsigned char>(1));
    set(widget, "indicatorSize", row.indicatorSize);
    // The single margins value is written to all four margin properties, or to none when absent.
    for (const char* side : {"marginTop", "marginBottom", "marginLeft", "marginRight"})
      set(widget, side, row.margins);
    set(widget, "autoLineFeeding", row.autoLineFeeding);
    set(widget, "group", row.group);
    set(widget, "unique", row.unique);
    set(widget, "id", row.id);
    set(widget, "status", row.status);
    // Each target may be a row built later; only its name is needed here, and nameOf finds it in
    // the whole table.
    link(widget, "upward", row.links.up, row);
    link(widget, "downward", row.links.down, row);
    link(widget, "leftward", row.links.left, row);
    link(widget, "rightward", row.links.right, row);
    set(widget, "labelString", row.message);
    set(widget, "cancel", row.cancel);
    // det 0 is written only for an insensitive row, which is only the progress dialog.
    if (!row.sensitive) widget->setPropertyV("det", static_cast<unsigned char>(0));
  }

  // Searches the whole table rather than built_, because a link may point forward. The returned
  // text lives inside rows_ and stays valid as long as that vector does.
  const char* nameOf(WidgetRef target, const std::string& row, const char* what) const {
    for (const WidgetRow& r : rows_)
      if (r.kind.slot == target.slot()) return r.name.c_str();
    missingWidget(row, what);
  }

  // Searches only widgets already made, in creation order.
  WSCbase* builtWidget(WidgetRef target, const std::string& row) const {
    for (const auto& [slot, widget] : built_)
      if (slot == target.slot()) return widget;
    missingWidget(row, "the parent");
  }

  const std::vector<WidgetRow>& rows_;
  // Pairs of pointer address and made widget, appended in creation order.
  std::vector<std::pair<const void*, WSCbase*>> built_;
};

}  // namespace

// Builds the row list and the Tab cycle, then constructs every row in table order, so each parent
// exists before its children; createMainWindow calls it as a start-up handler.
WSCmainWindow* _create_win_tessimo_win() {
  const std::vector<WidgetRow> rows = widgetRows();
  const std::vector<WidgetRef> cycle = tabCycle();
  Builder builder(rows);
  for (const WidgetRow& row : rows)
    builder.build(row, cycle);
  // Shown only after all children exist; the main window's own row never writes vis.
  tessimo_win->setVisible(1);
  return tessimo_win;
}
