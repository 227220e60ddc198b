// Live heap over a session that opens the same file again and again through
// the main window's open buttons (file dialog answered, loading thread,
// progress dialog, tree, repaint). After the first few opens every open
// gives back what the one before it held: the counters show the live heap
// after the last open and how much each open after the first ten added.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstddef>
#include <string>

#include "app/TessimoWin.h"
#include "support/Fixtures.h"
#include "support/ProgramWindow.h"
#include "support/ReportFiles.h"
#include "toolkit/WSCvbtn.h"
#include "tree/TreeData.h"

namespace {

// Bytes handed out by malloc and not yet freed, over all arenas.
double liveHeap() {
  const struct mallinfo2 m = mallinfo2();
  return static_cast<double>(m.uordblks + m.hblkhd);
}

constexpr int kOpens = 400;
constexpr int kSettling = 10;

void openAgain(benchmark::State& state, WSCvbtn* const* button, const std::string& path, int rows) {
  support::freshProgram();
  int opens = 0;
  double settled = 0;
  for (auto _ : state) {
    support::openThrough(*button, path);
    if (tree.OutDataNum() != rows) state.SkipWithError("file not loaded");
    if (++opens == kSettling) settled = liveHeap();
  }
  const double last = liveHeap();
  state.counters["live_heap_KB"] = last / 1024;
  state.counters["growth_B_per_open"] = (last - settled) / (opens - kSettling);
}

void BM_OpenAgainHeap_Htm100(benchmark::State& state) {
  openAgain(state, &htm_open_btn, support::writeScratchFile("bench.htm", support::lowerReport(100)),
            100);
}
BENCHMARK(BM_OpenAgainHeap_Htm100)->Iterations(kOpens)->Unit(benchmark::kMillisecond);

void BM_OpenAgainHeap_Htm40(benchmark::State& state) {
  openAgain(state, &htm_open_btn, support::writeScratchFile("bench.htm", support::lowerReport(40)),
            40);
}
BENCHMARK(BM_OpenAgainHeap_Htm40)->Iterations(kOpens)->Unit(benchmark::kMillisecond);

void BM_OpenAgainHeap_Export100(benchmark::State& state) {
  openAgain(state, &qeld_open_btn, support::fixturePath("qeld_100_lines.QELD"), 100);
}
BENCHMARK(BM_OpenAgainHeap_Export100)->Iterations(kOpens)->Unit(benchmark::kMillisecond);

}  // namespace
