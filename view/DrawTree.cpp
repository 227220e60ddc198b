#include "view/DrawTree.h"

#include "tree/BpCalender.h"
#include "tree/TreeData.h"
#include "view/AssociateBox.h"
#include "view/CalenderBand.h"
#include "view/CellLine.h"
#include "view/GpvBlock.h"
#include "view/PageTable.h"
#include "view/TitleBand.h"
#include "view/ViewCoord.h"
#include "view/ViewState.h"

void DrawTree() {
  DrawCls();
  title_caution_flag = false;
  ClearPageTables();

  const int n = tree.OutDataNum();
  CellItems cell;
  for (int i = n - 1; i >= 0; --i) {
    SetLineCellItems(i, &cell);
    DrawJointLine(cell);
  }
  for (int i = n - 1; i >= 0; --i) {
    SetBoxCellItems(i, &cell);
    DrawAssociateCell(cell);
  }

  DrawMarginCls();
  DrawPageSelectBtn();
  DrawTitle();
  // The title band's day marker reads the calendar texts of the previous run.
  setBpCalender(SelectedBpTitle());
  if (!bp_cal_invisible) DrawBpCalender();
  DrawTitle_Page();
  if (!gpv_invisible) DrawTitle_Gpv();
}
