// View codes of the scale buttons, arrows, page buttons and display toggles.
// None of these draws; the caller redraws.
#pragma once

#include "view/ViewState.h"

class WSCvtoggle;

// The display toggles that copy their state into a flag, each with the view
// code its procedure sends, in the order a reset switches them off.
// (eDate_vtog, code 922, sets the number info_switch_flag.)
struct ToggleFlag {
  long code;
  WSCvtoggle** toggle;
  bool* flag;
};
constexpr int kToggleFlagCount = 10;
extern const ToggleFlag kToggleFlags[kToggleFlagCount];

// Applies one view code: presets (0, 50..200), stretch and zoom (510..580),
// scrolling (710..840) and the display toggles (900..922). Other codes change
// nothing.
void ChangeScale(long code);
// Shows page r × 1000 + c × 10 (r 1..3, c 1..10) of the current preset.
void PageSelect(long code);
// view_scope with each edge moved by the given percentage of its extent; an
// edge that would meet its opposite keeps both old values.
ViewScope Change_view_scope(long dTop, long dBottom, long dLeft, long dRight);
