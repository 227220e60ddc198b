#include "app/Handlers.h"

#include "app/LoadBusy.h"
#include "app/TessimoMain.h"
#include "app/TessimoWin.h"
#include "toolkit/WSCmainWindow.h"
#include "toolkit/WSCmessageDialog.h"
#include "toolkit/WSCprform.h"
#include "toolkit/WSCvdrawingArea.h"
#include "toolkit/WSCvradio.h"
#include "toolkit/WSCvtoggle.h"
#include "tree/TreeData.h"
#include "view/DrawTree.h"
#include "view/ViewAction.h"
#include "view/ViewState.h"

namespace {

const char kVersionLabel[] = " 1.0";
const char kCredit[] = "Tessimo downline viewer";
const char* const kFurtherCredits[] = {
    "Reads saved genealogy reports and tab-separated exports.",
    "Built with Qt 6 and iconv.",
};

bool treeShown() {
  return tree.OutDataNum() > 0;
}

// Every display toggle off, each flag read back from its toggle; the current
// business period; enrolment dates off. The toggles notify, so each runs its
// procedure as a click would; the period radios do not notify, but switching
// the current BP's on runs the procedures of the others.
void switchDisplayWidgetsOff() {
  for (const ToggleFlag& t : kToggleFlags) {
    (*t.toggle)->setStatus(0, 1);
    *t.flag = (*t.toggle)->getStatus() != 0;
  }
  for (const PeriodRadio& r : kPeriodRadios)
    (*r.radio)->setStatus(r.period == 0 ? 1 : 0, 0);
  bp_switch_flag = static_cast<int>(konBp_vrad->getGroupValue());
}

void switchDateToggleOff() {
  eDate_vtog->setStatus(0, 1);
}

// Applies a view action, then draws once outside the expose run (page table,
// page buttons, calendar texts) and once inside the repaint.
template <class Action>
void viewCommand(Action action) {
  if (!treeShown()) return;
  if (FileLoadBusy()) {
    FileLoadRepaintLater();
    return;
  }
  action();
  DrawTree();
  view_area->redraw();
}

}  // namespace

void Initialize() {
  ResetViewState(view_area->getProperty("width").toLong(),
                 view_area->getProperty("height").toLong(), switchDisplayWidgetsOff,
                 switchDateToggleOff);
}

void CALL_InitializeWin() {
  title_vl.clear();
  title_vl = WSCstring(tessimo_win->getProperty("titleString").toText().c_str());
  title_vl << kVersionLabel;
  tessimo_win->setPropertyV("titleString", title_vl.getString(WS_EN_UTF8));
  title_cm.clear();
  title_cm << kCredit;
  Initialize();
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 10; ++c)
      page_btn_num[c][r] = r * 10 + c + 1;
  if (treeShown()) DrawTree();
}

void CALL_ViewReDraw() {
  pix_width = view_area->getProperty("width").toLong();
  pix_height = view_area->getProperty("height").toLong();
  view_area->setRegion(0, 0, static_cast<unsigned short>(pix_width),
                       static_cast<unsigned short>(pix_height));
  if (!treeShown()) return;
  // While a file is read the associate table is the reader's; the picture
  // is drawn again once the read is over.
  if (FileLoadBusy()) {
    FileLoadRepaintLater();
    return;
  }
  DrawTree();
}

void CALL_PageSelectBtnOn(long code) {
  viewCommand([code] { PageSelect(code); });
}

void CALL_ScaleChangeBtnOn(long code) {
  viewCommand([code] { ChangeScale(code); });
}

void CALL_BpChangeBtnOn() {
  const int before = bp_switch_flag;
  bp_switch_flag = static_cast<int>(konBp_vrad->getGroupValue());
  if (bp_switch_flag == before) return;
  viewCommand([] {});
}

void CALL_TreePrintOut() {
  if (FileLoadBusy()) return;
  tree_prfo->setPropertyV("orientation", static_cast<unsigned char>(0));
  tree_prfo->prdraw();
}

void CALL_VersionInfo() {
  WSCstring text;
  text << title_vl << "\n" << title_cm << "\n";
  for (const char* line : kFurtherCredits)
    text << line << "\n";
  WSCmessageDialog* dialog = WSGIappMessageDialog();
  dialog->setPropertyV("defaultPosition", static_cast<unsigned char>(1));
  dialog->setPropertyV("cancel", static_cast<unsigned char>(0));
  dialog->setPropertyV("titleString", "Information");
  dialog->setPropertyV("width", static_cast<unsigned short>(400));
  dialog->setPropertyV("height", static_cast<unsigned short>(300));
  dialog->setPropertyV("labelString", text);
  // Nobody waits for its answer: shown without a loop of its own, it holds
  // no load that begins or ends while it is up.
  dialog->show();
}
