/*
 * Creates the view's widgets once for tests without a display and loads fixture files into a tree.
 * viewWidgets builds view_area with an expose procedure that runs the line and box passes, plus
 * thirty page buttons and the display toggles. On every call it clears the toggles and the button
 * labels. loadFixtureTree reads a report or export through the program's readers and builds the
 * tree at scale 100. drawLinesAndBoxes redraws view_area and can save the picture.
 */
#include "support/ViewFixture.h"

#include <memory>
#include <string>

#include "app/MakeTree.h"
#include "app/ReportRead.h"
#include "app/TitleText.h"
#include "support/Fixtures.h"
#include "support/StepRecorder.h"
#include "support/ToolkitApp.h"
#include "toolkit/WSCvbtn.h"
#include "toolkit/WSCvdrawingArea.h"
#include "toolkit/WSCvtoggle.h"
#include "toolkit/WSGFreadTextFile.h"
#include "view/AreaDraw.h"
#include "view/AssociateBox.h"
#include "view/CellLine.h"
#include "view/PageTable.h"
#include "view/ViewAction.h"
#include "view/ViewState.h"
#include "view/ViewWidgets.h"

namespace support {

namespace {

void drawLinesAndBoxesStep(WSCbase*) {
  DrawCls();
  ClearPageTables();
  DrawLinePass();
  DrawBoxPass();
  DrawMarginCls();
}

// These are the addresses of the global toggle pointers, so the loops below can create each widget
// and store it in place.
WSCvtoggle** const kToggles[] = {&font_vtog, &font2_vtog,  &font3_vtog, &ones_own_child_btn,
                                 &cno_vtog,  &enrlvl_vtog, &qv_vtog,    &active_vtog,
                                 &gpv_vtog,  &bpCal_vtog,  &eDate_vtog};

}  // namespace

void viewWidgets() {
  static const bool made = [] {
    toolkitApp();
    view_area = new WSCvdrawingArea(nullptr, "view_area");
    view_area->initialize();
    view_area->setProperty("width", 1448L);
    view_area->setProperty("height", 1024L);
    view_area->addProcedureV("ViewReDraw", "drawLinesAndBoxes", drawLinesAndBoxesStep, WSEV_EXPOSE);
    for (int r = 1; r <= 3; ++r) {
      for (int c = 1; c <= 10; ++c) {
        // Names run from PageSelectBtn_1_01 to PageSelectBtn_3_10, with a leading zero for c below
        // 10. userValue is r * 1000 + c * 10, so row 2, column 3 gets 2030.
        const std::string name =
            "PageSelectBtn_" + std::to_string(r) + "_" + (c < 10 ? "0" : "") + std::to_string(c);
        auto* button = new WSCvbtn(nullptr, name.c_str());
        button->initialize();
        button->setProperty("userValue", static_cast<long>(r * 1000 + c * 10));
        *PageSelectBtnPointer(r, c) = button;
      }
    }
    for (WSCvtoggle** toggle : kToggles) {
      *toggle = new WSCvtoggle(nullptr, "toggle");
      (*toggle)->initialize();
    }
    return true;
  }();
  (void)made;
  // Unlike the widgets, which are created once, this reset runs on every call so that each test
  // starts with every toggle off and blank page labels.
  for (WSCvtoggle** toggle : kToggles)
    (*toggle)->setStatus(0, 0);
  for (int r = 1; r <= 3; ++r) {
    for (int c = 1; c <= 10; ++c)
      PageSelectBtn(r, c)->setProperty("labelString", "");
  }
}

bool loadFixtureTree(const std::string& fixtureName) {
  // Only names ending in ".QELD" count as exports; they are read as Shift_JIS with English
  // captions (title_language 1). Any other name is read as a UTF-8 report.
  const bool isExport = fixtureName.size() > 5 && fixtureName.ends_with(".QELD");
  std::unique_ptr<WSCstring> text(
      WSGFreadTextFile(fixturePath(fixtureName).c_str(), isExport ? WS_EN_SJIS : WS_EN_UTF8));
  // A null text means the file could not be read, and no view state is changed in that case.
  if (!text) return false;
  // The view state is reset before reading, so the reader and MakeTree start from the standard
  // view.
  standardViewState();
  title_language = isExport ? 1 : 0;
  const bool read = isExport ? ReadExportText(text.get()) : ReadReportText(text.get());
  if (!read) return false;
  setWindowTitleStr();
  MakeTree();
  ChangeScale(100);
  return true;
}

bool drawLinesAndBoxes(const std::string& pngPath) {
  view_area->redraw();
  // An empty path only redraws and returns true; otherwise the result is that of savePicture.
  return pngPath.empty() || view_area->savePicture(pngPath.c_str());
}

}  // namespace support
