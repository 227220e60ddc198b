#include "view/DrawTree.h"

#include "tree/BpCalender.h"
#include "view/AreaDraw.h"
#include "view/AssociateBox.h"
#include "view/CalenderBand.h"
#include "view/CellLine.h"
#include "view/GpvBlock.h"
#include "view/PageTable.h"
#include "view/TitleBand.h"
#include "view/ViewState.h"

void DrawTree() {
  DrawCls();
  title_caution_flag = false;
  ClearPageTables();

  // Every line lies under every box; the root's box is drawn last, on top.
  DrawLinePass();
  DrawBoxPass();

  DrawMarginCls();
  DrawPageSelectBtn();
  DrawTitle();
  // The title band's day marker reads the calendar texts of the previous run.
  setBpCalender(SelectedBpTitle());
  if (!bp_cal_invisible) DrawBpCalender();
  DrawTitle_Page();
  if (!gpv_invisible) DrawTitle_Gpv();
}
