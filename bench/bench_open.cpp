// The whole road from an open file to the finished frame, on the real main
// window offscreen: the file dialog (answered), the whole-file read, the
// header stage, the loading thread with its progress dialog, the view reset,
// the title texts, the tree and its layout, and the repaint (one DrawTree and
// the blit), for a report of 100 associates.
#include <benchmark/benchmark.h>

#include <string>

#include "app/FileOpen.h"
#include "app/MakeTree.h"
#include "app/ReportRead.h"
#include "app/TessimoWin.h"
#include "app/TitleText.h"
#include "support/ProgramWindow.h"
#include "support/ReportFiles.h"
#include "toolkit/WSCvdrawingArea.h"
#include "toolkit/WStestSeam.h"
#include "tree/TreeData.h"

namespace {

// The argument is the number of associates: 100, and 3 to show what the
// loading thread's per-row updates of the progress dialog cost.
void BM_OpenToFrame(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  const std::string path = support::writeScratchFile("bench.htm", support::lowerReport(rows));
  for (auto _ : state) {
    state.PauseTiming();
    support::freshProgram();  // no earlier tree: the first open of a session
    tk::seam::queueFileAnswer(path);
    state.ResumeTiming();
    CALL_HtmFileOpen();
    if (tree.OutDataNum() != rows) state.SkipWithError("report not loaded");
  }
  tk::seam::takeWorkingSteps();
}
BENCHMARK(BM_OpenToFrame)->Arg(100)->Arg(3)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same with the previous file's tree still shown: the view reset of the
// new file redraws the old tree for each display toggle it switches off.
void BM_OpenAgainToFrame100(benchmark::State& state) {
  support::freshProgram();
  const std::string path = support::writeScratchFile("bench.htm", support::lowerReport(100));
  for (auto _ : state) {
    tk::seam::queueFileAnswer(path);
    CALL_HtmFileOpen();
    if (tree.OutDataNum() != 100) state.SkipWithError("report not loaded");
  }
  tk::seam::takeWorkingSteps();
}
BENCHMARK(BM_OpenAgainToFrame100)->Unit(benchmark::kMillisecond)->UseRealTime();

// The parts of that road, to see where its time goes: the repaint alone (one
// DrawTree and the blit), and read, title texts and tree without any widget.
void BM_RepaintOnly100(benchmark::State& state) {
  support::freshProgram();
  tk::seam::queueFileAnswer(support::writeScratchFile("bench.htm", support::lowerReport(100)));
  CALL_HtmFileOpen();
  for (auto _ : state)
    view_area->redraw();
  tk::seam::takeWorkingSteps();
}
BENCHMARK(BM_RepaintOnly100)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReadTitlesTree100(benchmark::State& state) {
  const std::string report = support::lowerReport(100);
  for (auto _ : state) {
    WSCstring text(report, WS_EN_UTF8);
    if (!ReadReportText(&text)) state.SkipWithError("report not read");
    setWindowTitleStr();
    MakeTree();
  }
}
BENCHMARK(BM_ReadTitlesTree100)->Unit(benchmark::kMillisecond);

}  // namespace
