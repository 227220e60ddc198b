// Drawing the tree view of 100 associates at 1448 × 1024 on the program's
// real main window (offscreen): DrawTree outside a repaint (page tables,
// page buttons and calendar texts only), the repaint that paints the picture,
// and one view command as the handlers run it (a page button: the view
// change, DrawTree outside the repaint, then the repaint).
//
// The pictures are composed at the screen's device pixel ratio: run with
// QT_SCALE_FACTOR=2 (or 1.5) to measure them on a HiDPI screen.
#include <benchmark/benchmark.h>

#include "app/Handlers.h"
#include "support/ProgramWindow.h"
#include "support/TreeShapes.h"
#include "toolkit/WSCvdrawingArea.h"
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

void BM_ViewCommandPageButton(benchmark::State& state) {
  ProgramWithTree();
  for (auto _ : state)
    CALL_PageSelectBtnOn(1010);
}
BENCHMARK(BM_ViewCommandPageButton)->Unit(benchmark::kMillisecond);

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
