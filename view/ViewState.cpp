/*
 * Defines the table of the five business periods and picks the selected one from bp_switch_flag.
 * It also resets the geometry, the display flags and the calendar texts when a new file is shown,
 * running the caller's widget steps in between.
 */
#include "view/ViewState.h"

#include "tree/BpDate.h"

// Row 0 is the report's own period, so it has no conversion from the current BP text. Rows 1 to 4
// pair each earlier period's title texts with the tree members holding its volumes.
constinit const BusinessPeriod kBusinessPeriods[kBusinessPeriodCount] = {
    {nullptr, &title_bp, &title_bpdate, &title_bp_yyyy, &title_bp_xx, &TreeDataSet::Out_pqc,
     &TreeDataSet::Out_qv, &TreeDataSet::Out_uplineGpv},
    {Bp2ZenBp, &title_zenbp, &title_zenbpdate, &title_zenbp_yyyy, &title_zenbp_xx,
     &TreeDataSet::Out_z1pqc, &TreeDataSet::Out_z1qv, &TreeDataSet::Out_z1UplineGpv},
    {Bp2Z2Bp, &title_z2bp, &title_z2bpdate, &title_z2bp_yyyy, &title_z2bp_xx,
     &TreeDataSet::Out_z2pqc, &TreeDataSet::Out_z2qv, &TreeDataSet::Out_z2UplineGpv},
    {Bp2Z3Bp, &title_z3bp, &title_z3bpdate, &title_z3bp_yyyy, &title_z3bp_xx,
     &TreeDataSet::Out_z3pqc, &TreeDataSet::Out_z3qv, &TreeDataSet::Out_z3UplineGpv},
    {Bp2Z4Bp, &title_z4bp, &title_z4bpdate, &title_z4bp_yyyy, &title_z4bp_xx,
     &TreeDataSet::Out_z4pqc, &TreeDataSet::Out_z4qv, &TreeDataSet::Out_z4UplineGpv},
};

int SelectedPeriod() {
  return bp_switch_flag >= 0 && bp_switch_flag < kBusinessPeriodCount ? bp_switch_flag : 0;
}

const BusinessPeriod& SelectedBusinessPeriod() {
  return kBusinessPeriods[SelectedPeriod()];
}

WSCstring SelectedBpTitle() {
  WSCstring copy = *SelectedBusinessPeriod().title;
  copy.setEncoding(WS_EN_UTF8);
  return copy;
}

void ResetViewState(long long width, long long height, void (*switchDisplay)(),
                    void (*switchDates)()) {
  // The geometry is set before switchDisplay because that step's widget procedures may draw the
  // tree still shown.
  offsety = kTitleBandHeight;
  offsetx = kLeftMargin;
  default_offsety = kTitleBandHeight;
  default_offsetx = kLeftMargin;
  mdev_width = 6144;
  mdev_height = 4344;
  pix_width = width;
  pix_height = height;
  // A scope equal to the area's size gives a 1:1 scale.
  view_scope = {0, pix_height, 0, pix_width};
  if (switchDisplay) switchDisplay();
  for (bool& flag : calc_gpv_flag)
    flag = false;
  if (switchDates) switchDates();
  // These are set after both steps so that whatever their drawings left is overwritten.
  info_switch_flag = 0;
  ma_invisible = true;
  for (int i = 0; i < 28; ++i) {
    calender_day[i].clear();
    calender_month[i].clear();
    next_bp_cal_day[i].clear();
    next_bp_cal_month[i].clear();
  }
}
