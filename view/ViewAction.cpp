/*
 * Turns a view code into changes of view_scope, the offsets and the display flags, trying the
 * whole-tree view, the presets, the stretch steps, the scroll codes and the toggle table in that
 * order. The whole-tree view and each preset set the scale from the area's pixels and the tree's
 * size, then place page 1 and record its offsets in default_offsetx and default_offsety.
 * PageSelect counts pages from those recorded offsets. Toggle codes copy the widget's state into
 * the flag it drives.
 */
#include "view/ViewAction.h"

#include <cstdint>
#include <limits>

#include "toolkit/WSCvtoggle.h"
#include "tree/TreeData.h"
#include "view/ViewCoord.h"
#include "view/ViewWidgets.h"

constinit const ToggleFlag kToggleFlags[kToggleFlagCount] = {
    {905, &font2_vtog, &huge_num},          {900, &font_vtog, &huge_font},
    {907, &font3_vtog, &huge_ppv},          {910, &cno_vtog, &cno_invisible},
    {912, &enrlvl_vtog, &enrlvl_invisible}, {914, &qv_vtog, &qv_invisible},
    {916, &active_vtog, &active_invisible}, {909, &ones_own_child_btn, &ones_own_child},
    {918, &gpv_vtog, &gpv_invisible},       {920, &bpCal_vtog, &bp_cal_invisible},
};

namespace {

// Example, code 120 on an area 1000 pixels wide: right = 26 × 1000 / 16 = 1625 draw units across
// 1000 pixels, so the tree is shown smaller, and a tree of at most 36 columns is centred.
struct Preset {
  long code;
  long long bottomNum, bottomDen;  // bottom = bottomNum × PH / bottomDen
  long long rightNum, rightDen;    // right = rightNum × PW / rightDen
  unsigned long long narrowColumns;
  bool enlarged;
};

constexpr Preset kPresets[] = {
    {50, 2, 3, 12, 16, 16, true},     {90, 2, 3, 17, 15, 25, true},
    {100, 1, 1, 1, 1, 22, false},     {120, 1, 1, 26, 16, 36, false},
    {150, 8, 9, 59, 24, 57, false},   {180, 1, 1, 41, 12, 79, false},
    {200, 31, 21, 23, 18, 28, false},
};

struct Stretch {
  long code;
  long dTop, dBottom, dLeft, dRight;
};

constexpr Stretch kStretches[] = {
    {510, 0, 1, 0, 0},  {520, 0, -1, 0, 0},  {530, 0, 0, 0, 1},
    {540, 0, 0, 0, -1}, {570, 0, -5, 0, -5}, {580, 0, 5, 0, 5},
};

long toggleStatus(WSCvtoggle* toggle) {
  return toggle ? static_cast<long>(toggle->getStatus()) : 0;
}

// Switches a toggle with notification, as a click would, and answers its
// state read back. Without the widget the state is the one asked for.
bool switchToggle(WSCvtoggle* toggle, bool on) {
  if (!toggle) return on;
  // The notification runs the widget's procedure, and the state is read back after it.
  toggle->setStatus(on ? 1 : 0, 1);
  return toggle->getStatus() != 0;
}

void switchEnlargedFonts(bool on) {
  huge_num = switchToggle(font2_vtog, on);
  huge_font = switchToggle(font_vtog, on);
  huge_ppv = switchToggle(font3_vtog, on);
}

// offsetx that centres `columns` + 1 columns on the area at the current
// scale; the left margin when the area is too narrow for them.
long long centredOffsetX(unsigned long long columns) {
  // Example: at 1:1 scale on 1000 pixels, 9 columns take 10 × 60 = 600 pixels, leaving 400, so the
  // offset is 200.
  const long long width = static_cast<long long>(columns + 1) * w_draw2pix(60);
  const long long free = pix_width - width;
  return free < 0 ? kLeftMargin : free / 2;
}

void keepAsFirstPage() {
  default_offsetx = offsetx;
  default_offsety = offsety;
}

void applyPreset(const Preset& p) {
  view_scope.top = 0;
  view_scope.left = 0;
  // The scope is set before centredOffsetX so that the centring uses the preset's new scale.
  view_scope.bottom = p.bottomNum * pix_height / p.bottomDen;
  view_scope.right = p.rightNum * pix_width / p.rightDen;
  const unsigned long long m = tree.Out_maximum_of_column();
  offsetx = m <= p.narrowColumns ? centredOffsetX(m) : kLeftMargin;
  offsety = kTitleBandHeight;
  switchEnlargedFonts(p.enlarged);
  keepAsFirstPage();
}

void applyWholeTree() {
  view_scope = ViewScope{0, pix_height, 0, pix_width};
  if (tree.Out_maximum_of_row() > 7) {
    // h_pix2draw reads view_scope.bottom, so bottom is set to mdev_height first: with 4344 on an
    // 800-pixel area, 159 pixels become 863 draw units and bottom becomes 5207.
    view_scope.bottom = mdev_height;
    view_scope.bottom += h_pix2draw(159);
  } else {
    // Bottom still equals pix_height here, so 660 pixels convert to 660 draw units.
    view_scope.bottom = h_pix2draw(660);
  }
  offsety = kTitleBandHeight;
  const unsigned long long m = tree.Out_maximum_of_column();
  if (m > 19) {
    view_scope.right = mdev_width;
    // Right is set first for the same reason, so the margin converts at the new scale.
    view_scope.right += (5 * w_pix2draw(kLeftMargin)) / 2;
    offsetx = kLeftMargin;
  } else {
    view_scope.right = 1320;
    offsetx = centredOffsetX(m);
  }
  switchEnlargedFonts(false);
  keepAsFirstPage();
}

// An edge moved by `percent` steps, held to the 32-bit range in which the
// conversions take it.
long long movedEdge(long long edge, long percent, long long step) {
  const __int128 v = static_cast<__int128>(edge) + static_cast<__int128>(percent) * step;
  if (v > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (v < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<long long>(v);
}

}  // namespace

ViewScope Change_view_scope(long dTop, long dBottom, long dLeft, long dRight) {
  const ViewScope old = view_scope;
  // One percent of the extent, truncated, so an extent under 100 gives a step of 0 and no move.
  // Example: top 0 and bottom 800 give a step of 8, and dBottom -5 gives bottom 760.
  const long long vStep = (old.bottom - old.top) / 100;
  const long long hStep = (old.right - old.left) / 100;
  ViewScope r;
  r.top = movedEdge(old.top, dTop, vStep);
  r.bottom = movedEdge(old.bottom, dBottom, vStep);
  r.left = movedEdge(old.left, dLeft, hStep);
  r.right = movedEdge(old.right, dRight, hStep);
  // A near edge never meets or passes its far edge.
  if (r.bottom <= r.top) {
    r.top = old.top;
    r.bottom = old.bottom;
  }
  if (r.right <= r.left) {
    r.left = old.left;
    r.right = old.right;
  }
  return r;
}

void ChangeScale(long code) {
  if (code == 0) {
    applyWholeTree();
    return;
  }
  for (const Preset& p : kPresets) {
    if (p.code == code) {
      applyPreset(p);
      return;
    }
  }
  for (const Stretch& s : kStretches) {
    if (s.code == code) {
      view_scope = Change_view_scope(s.dTop, s.dBottom, s.dLeft, s.dRight);
      return;
    }
  }
  switch (code) {
    case 710:
      offsety += 10;
      return;
    case 720:
      offsety -= 10;
      return;
    case 730:
      offsetx += 10;
      return;
    case 740:
      offsetx -= 10;
      return;
    case 810:
      // A vertical page is the area less the title band, which every page repeats.
      offsety += pix_height - kTitleBandHeight;
      return;
    case 820:
      offsety -= pix_height - kTitleBandHeight;
      return;
    case 830:
      offsetx += pix_width;
      return;
    case 840:
      offsetx -= pix_width;
      return;
    case 922:
      // Only a status of exactly 1 turns the dates on; a missing widget counts as 0.
      info_switch_flag = toggleStatus(eDate_vtog) == 1 ? 1 : 0;
      return;
    default:
      break;
  }
  for (const ToggleFlag& t : kToggleFlags) {
    // The widget pointer is read through its address at each call because it is null until the
    // main window is built; a missing widget clears the flag.
    if (t.code == code) {
      *t.flag = toggleStatus(*t.toggle) != 0;
      return;
    }
  }
}

void PageSelect(long code) {
  // Example: 2030 is page row 2, column 3, so offsety moves up one page height less the band and
  // offsetx moves left two area widths from page 1's offsets. Codes not ending in 0, or outside
  // rows 1..3 and columns 1..10, change nothing.
  if (code % 10 != 0) return;
  const long r = code / 1000;
  const long c = (code % 1000) / 10;
  if (r < 1 || r > 3 || c < 1 || c > 10) return;
  offsety = default_offsety - (r - 1) * (pix_height - kTitleBandHeight);
  offsetx = default_offsetx - (c - 1) * pix_width;
}
