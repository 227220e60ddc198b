// Drawing the tree view of 100 associates at 1448 × 1024 on the program's
// real main window (offscreen): DrawTree outside a repaint (page tables,
// page buttons and calendar texts only), the repaint that paints the picture,
// and one view command as the handlers run it (a page button: the view
// change, DrawTree outside the repaint, then the repaint), also put on
// screen (the window system's repaint of the widgets it changed).
//
// The pictures are composed at the screen's device pixel ratio: run with
// QT_SCALE_FACTOR=2 (or 1.5) to measure them on a HiDPI screen. The repaint
// at ratio 1 and 2 (BM_DrawTreeRepaintAtRatio) is measured in every run, so
// that the two can be compared under the same load.
#include <benchmark/benchmark.h>

#include "app/Handlers.h"
#include "support/ProgramWindow.h"
#include "support/TreeShapes.h"
#include "toolkit/WSCvdrawingArea.h"
#include "toolkit/WStestSeam.h"
#include "view/DrawTree.h"
#include "view/ViewWidgets.h"

namespace {

// The main window with a binary downline of 100 associates under the
// standard preset.
void ProgramWithTree() {
  static const bool ready = [] {
    support::freshProgram();
    support::buildShapedTree(support::binaryShape(100));
    CALL_ScaleChangeBtnOn(100);
    return true;
  }();
  (void)ready;
}

void BM_DrawTreeOutsideRepaint(benchmark::State& state) {
  ProgramWithTree();
  for (auto _ : state)
    DrawTree();
}
BENCHMARK(BM_DrawTreeOutsideRepaint)->Unit(benchmark::kMillisecond);

// The repaint: DrawTree inside the expose run, painted onto the area's
// off-screen image of 1448 × 1024.
void BM_DrawTreeRepaint(benchmark::State& state) {
  ProgramWithTree();
  for (auto _ : state)
    view_area->redraw();
}
BENCHMARK(BM_DrawTreeRepaint)->Unit(benchmark::kMillisecond);

// The same repaint as on a screen of the ratio given, whatever the screen's.
void BM_DrawTreeRepaintAtRatio(benchmark::State& state) {
  ProgramWithTree();
  for (auto _ : state)
    tk::seam::composeOnlyAtRatio(view_area, static_cast<double>(state.range(0)));
  view_area->redraw();  // the screen's picture again
}
BENCHMARK(BM_DrawTreeRepaintAtRatio)
    ->ArgName("ratio")
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond);

void BM_ViewCommandPageButton(benchmark::State& state) {
  ProgramWithTree();
  for (auto _ : state)
    CALL_PageSelectBtnOn(1010);
}
BENCHMARK(BM_ViewCommandPageButton)->Unit(benchmark::kMillisecond);

// The page button's command put on screen: the repaints it asked for done.
void BM_ViewCommandOnScreen(benchmark::State& state) {
  ProgramWithTree();
  tk::seam::showRepaints();
  for (auto _ : state) {
    CALL_PageSelectBtnOn(1010);
    tk::seam::showRepaints();
  }
}
BENCHMARK(BM_ViewCommandOnScreen)->Unit(benchmark::kMillisecond);

// A scroll arrow: the same sequence with a view change that moves the picture.
void BM_ViewCommandScroll(benchmark::State& state) {
  ProgramWithTree();
  bool down = false;
  for (auto _ : state) {
    CALL_ScaleChangeBtnOn(down ? 720 : 710);
    down = !down;
  }
}
BENCHMARK(BM_ViewCommandScroll)->Unit(benchmark::kMillisecond);

}  // namespace
