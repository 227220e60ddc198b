#include "view/ViewState.h"

WSCstring SelectedBpTitle() {
  const WSCstring* titles[] = {&title_bp, &title_zenbp, &title_z2bp, &title_z3bp, &title_z4bp};
  WSCstring copy = bp_switch_flag >= 0 && bp_switch_flag <= 4 ? *titles[bp_switch_flag] : title_bp;
  copy.setEncoding(WS_EN_UTF8);
  return copy;
}
