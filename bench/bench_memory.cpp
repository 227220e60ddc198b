// Live heap over a session that opens the same file again and again through
// the main window's open buttons (file dialog, loading thread, progress
// dialog, tree, repaint). The file dialog is either answered through the
// toolkit's test answer, so it never comes up, or worked for real as a user
// would: the path typed into its name field and confirmed, or the dialog
// closed without a choice. The counters show the live heap after the last
// open and how much each open after the first ten added: what the first
// opens build up (caches, the dialog) is kept, but a session of opens should
// not grow with its length.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstddef>
#include <string>
#include <vector>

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

// Opens `path` through `button`; answers whether the dialog ended as meant.
using Opener = bool (*)(WSCbase* button, const std::string& path);

bool throughAnswer(WSCbase* button, const std::string& path) {
  support::openThrough(button, path);
  return true;
}

bool throughDialog(WSCbase* button, const std::string& path) {
  return support::openThroughDialog(button, path);
}

// Opens the `paths` in turn; `rows`: the rows the tree holds after each open
// (0 after a cancelled one).
void openAgain(benchmark::State& state, Opener open, WSCvbtn* const* button,
               const std::vector<std::string>& paths, int rows) {
  support::freshProgram();
  int opens = 0;
  double settled = 0;
  for (auto _ : state) {
    const std::string& path = paths[static_cast<std::size_t>(opens) % paths.size()];
    if (!open(*button, path) || tree.OutDataNum() != rows) state.SkipWithError("file not loaded");
    if (++opens == kSettling) settled = liveHeap();
  }
  const double last = liveHeap();
  state.counters["live_heap_KB"] = last / 1024;
  state.counters["growth_B_per_open"] = (last - settled) / (opens - kSettling);
}

// An export of the first `rows` associates of the 100-row fixture, ending as
// the fixture does, without a line break after the last line.
std::string exportOf(int rows) {
  const std::string all = support::readFixture("qeld_100_lines.QELD");
  std::size_t end = all.find('\n');  // the column names
  for (int line = 0; line < rows && end != std::string::npos; ++line)
    end = all.find('\n', end + 1);
  return all.substr(0, end);
}

std::string report(int rows, const std::string& name = "bench.htm") {
  return support::writeScratchFile(name, support::lowerReport(rows));
}

// Through the test answer.

void BM_OpenAgainHeap_Htm100(benchmark::State& state) {
  openAgain(state, throughAnswer, &htm_open_btn, {report(100)}, 100);
}
BENCHMARK(BM_OpenAgainHeap_Htm100)->Iterations(kOpens)->Unit(benchmark::kMillisecond);

void BM_OpenAgainHeap_Htm40(benchmark::State& state) {
  openAgain(state, throughAnswer, &htm_open_btn, {report(40)}, 40);
}
BENCHMARK(BM_OpenAgainHeap_Htm40)->Iterations(kOpens)->Unit(benchmark::kMillisecond);

void BM_OpenAgainHeap_Export100(benchmark::State& state) {
  openAgain(state, throughAnswer, &qeld_open_btn, {support::fixturePath("qeld_100_lines.QELD")},
            100);
}
BENCHMARK(BM_OpenAgainHeap_Export100)->Iterations(kOpens)->Unit(benchmark::kMillisecond);

// Through the real dialog.

void BM_DialogOpenAgainHeap_Htm100(benchmark::State& state) {
  openAgain(state, throughDialog, &htm_open_btn, {report(100)}, 100);
}
BENCHMARK(BM_DialogOpenAgainHeap_Htm100)->Iterations(kOpens)->Unit(benchmark::kMillisecond);

void BM_DialogOpenAgainHeap_Export40(benchmark::State& state) {
  openAgain(state, throughDialog, &qeld_open_btn,
            {support::writeScratchFile("bench40.QELD", exportOf(40))}, 40);
}
BENCHMARK(BM_DialogOpenAgainHeap_Export40)->Iterations(kOpens)->Unit(benchmark::kMillisecond);

// The same report from two folders in turn: every popup comes up in the
// folder of the file before and moves to the other one.
void BM_DialogOpenAgainHeap_Htm100TwoFolders(benchmark::State& state) {
  openAgain(state, throughDialog, &htm_open_btn, {report(100), report(100, "other/bench.htm")},
            100);
}
BENCHMARK(BM_DialogOpenAgainHeap_Htm100TwoFolders)
    ->Iterations(kOpens)
    ->Unit(benchmark::kMillisecond);

void BM_DialogCancelAgainHeap(benchmark::State& state) {
  openAgain(state, throughDialog, &htm_open_btn, {""}, 0);
}
BENCHMARK(BM_DialogCancelAgainHeap)->Iterations(kOpens)->Unit(benchmark::kMillisecond);

}  // namespace
