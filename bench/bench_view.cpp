// The line pass and the box pass of a 100-associate tree at the standard
// scale, painted on the drawing area's 1448 × 1024 image (inside the white
// picture and margin they are drawn between), and the same passes outside a
// repaint, where only their arithmetic and the page marks remain.
#include <benchmark/benchmark.h>

#include "support/StepRecorder.h"
#include "support/TreeShapes.h"
#include "support/ViewFixture.h"
#include "toolkit/WSCvdrawingArea.h"
#include "view/AssociateBox.h"
#include "view/CellLine.h"
#include "view/ViewAction.h"
#include "view/ViewWidgets.h"

namespace {

void TreeAtStandardScale() {
  static const bool ready = [] {
    support::viewWidgets();
    support::standardViewState();
    support::buildShapedTree(support::binaryShape(100));
    ChangeScale(100);
    return true;
  }();
  (void)ready;
}

void BM_LinesAndBoxesPainted(benchmark::State& state) {
  TreeAtStandardScale();
  for (auto _ : state)
    support::drawLinesAndBoxes();
}
BENCHMARK(BM_LinesAndBoxesPainted)->Unit(benchmark::kMillisecond);

void BM_LinesAndBoxesOutsideRepaint(benchmark::State& state) {
  TreeAtStandardScale();
  for (auto _ : state) {
    DrawLinePass();
    DrawBoxPass();
  }
}
BENCHMARK(BM_LinesAndBoxesOutsideRepaint)->Unit(benchmark::kMillisecond);

}  // namespace
