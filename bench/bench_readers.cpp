// Reading speed of the report readers on generated reports of 100
// associates: an HTML report of 51 columns in each tag style (the lower-case
// one read as a file open reads it, header stage plus every row step) and a
// tab-separated export of 100 lines.
#include <benchmark/benchmark.h>

#include <string>

#include "app/ReportRead.h"
#include "app/TessimoMain.h"
#include "support/ReportText.h"

namespace {

void BM_HtmLowerHeaderAndRows(benchmark::State& state) {
  const std::string report = support::fullReport(support::TagStyle::Lower);
  for (auto _ : state) {
    // A file open reads the file into a fresh text.
    WSCstring text(report, WS_EN_UTF8);
    if (!ReadReportText(&text) || dat.OutDataNum() != 100) state.SkipWithError("report not read");
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * report.size()));
}
BENCHMARK(BM_HtmLowerHeaderAndRows)->Unit(benchmark::kMicrosecond);

void BM_HtmLowerHeaderOnly(benchmark::State& state) {
  const std::string report = support::fullReport(support::TagStyle::Lower);
  for (auto _ : state) {
    WSCstring text(report, WS_EN_UTF8);
    dat.Format();
    html = &text;
    if (!dat.HtmOnly_HeaderRead()) state.SkipWithError("header refused");
    html = nullptr;
  }
}
BENCHMARK(BM_HtmLowerHeaderOnly)->Unit(benchmark::kMicrosecond);

void BM_HtmLowerRowsOnly(benchmark::State& state) {
  WSCstring text(support::fullReport(support::TagStyle::Lower), WS_EN_UTF8);
  dat.Format();
  html = &text;
  htmread = dat.HtmOnly_HeaderRead();
  if (!htmread) state.SkipWithError("header refused");
  dialog_vis_status = true;
  for (auto _ : state)
    ReadReportRows([](int, int) { return true; });
  dialog_vis_status = false;
  html = nullptr;
}
BENCHMARK(BM_HtmLowerRowsOnly)->Unit(benchmark::kMicrosecond);

void BM_HtmUpper(benchmark::State& state) {
  const std::string report = support::fullReport(support::TagStyle::Upper);
  for (auto _ : state) {
    WSCstring text(report, WS_EN_UTF8);
    dat.Format();
    html = &text;
    const bool ok = dat.HtmDataRead();
    html = nullptr;
    if (!ok || dat.OutDataNum() != 100) state.SkipWithError("report not read");
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * report.size()));
}
BENCHMARK(BM_HtmUpper)->Unit(benchmark::kMicrosecond);

void BM_QeldRead(benchmark::State& state) {
  WSCstring text = support::fullExport();
  for (auto _ : state) {
    if (!ReadExportText(&text) || dat.OutDataNum() != 100) state.SkipWithError("export not read");
  }
}
BENCHMARK(BM_QeldRead)->Unit(benchmark::kMicrosecond);

}  // namespace
