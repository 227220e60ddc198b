// Start-up as whole processes, side by side: the program's own start-up
// under the offscreen platform that opens a report of 100 associates through
// the file dialog (answered) and ends after the first finished frame, against
// a bare Qt program that opens one window, draws one text and ends.
//
// The benchmark program runs itself as the first child: with the argument
// "--program-child REPORT" it is the program's start-up, driven from here;
// the shipped program reads no option.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/TessimoStart.h"
#include "app/TessimoWin.h"
#include "support/ReportFiles.h"
#include "toolkit/WSCmainWindow.h"
#include "toolkit/WSCvbtn.h"
#include "toolkit/WSDappDev.h"
#include "toolkit/WStestSeam.h"

extern char** environ;

namespace {

std::string childReport;

// Runs after the start-up procedure of the main window: opens the report
// and ends the process once its frame is finished.
// With the report "-" it ends at once: the start-up alone.
void openAndEnd(WSCbase*) {
  if (childReport != "-") {
    tk::seam::queueFileAnswer(childReport);
    htm_open_btn->simulateClick();
  }
  std::_Exit(0);
}

void bindOpenAndEnd() {
  tessimo_win->addProcedureV("BenchOpen", "openAndEnd", openAndEnd, WSEV_INITIALIZE);
}

int runProgramChild(int argc, char** argv) {
  childReport = argv[2];
  TessimoStartup();
  WSGIappDev()->setInitHandler(bindOpenAndEnd);
  return static_cast<int>(WSGIappDev()->mainLoop(argc, argv));
}

// Runs `args` as a child process and waits for it.
bool runChild(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const std::string& a : args)
    argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::string selfPath() {
  char path[4096];
  const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  return n > 0 ? std::string(path, static_cast<std::size_t>(n)) : std::string();
}

void BM_ProgramStartupToFirstFrame(benchmark::State& state) {
  const std::string report = support::writeScratchFile("startup.htm", support::lowerReport(100));
  const std::string self = selfPath();
  for (auto _ : state)
    if (!runChild({self, "--program-child", report})) state.SkipWithError("program child failed");
}
BENCHMARK(BM_ProgramStartupToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// The program's start-up to its main window, without opening a file.
void BM_ProgramStartupWithoutFile(benchmark::State& state) {
  const std::string self = selfPath();
  for (auto _ : state)
    if (!runChild({self, "--program-child", "-"})) state.SkipWithError("program child failed");
}
BENCHMARK(BM_ProgramStartupWithoutFile)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BareQtWindowWithOneText(benchmark::State& state) {
  for (auto _ : state)
    if (!runChild({TESSIMO_BARE_QT})) state.SkipWithError("bare Qt child failed");
}
BENCHMARK(BM_BareQtWindowWithOneText)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--program-child") == 0) return runProgramChild(argc, argv);
  // Both children draw without a display.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
