// The drawing area's Qt side: whole expose runs composed on the 1448 × 1024
// image, with a hundred box-like figures (lines, capsule arcs, a hexagon, a
// hatched fill and three texts each).
//
// The pictures are composed at the screen's device pixel ratio: run with
// QT_SCALE_FACTOR=2 (or 1.5) to measure them on a HiDPI screen.
// BM_ComposeFiguresAtRatio composes them at ratio 1 and 2 in every run.
#include <benchmark/benchmark.h>

#include "support/ToolkitApp.h"
#include "toolkit/WSCstring.h"
#include "toolkit/WSCvdrawingArea.h"
#include "toolkit/WStestSeam.h"

namespace {

int g_figures = 100;

void drawFigures(WSCbase* sender) {
  auto& a = *static_cast<WSCvdrawingArea*>(sender);
  static const WSCstring name("山田 太郎\nヤマダ タロウ");
  for (int i = 0; i < g_figures; ++i) {
    const short x = static_cast<short>(20 + (i % 10) * 140);
    const short y = static_cast<short>(20 + (i / 10) * 100);
    a.setForeColor("#000000");
    a.setLineWidth(1);
    a.drawLine(x + 50, y, x + 50, static_cast<short>(y - 20));
    a.setLineWidth(3);
    a.drawArc(x, y, 100, 14, 0, 11520);
    a.drawArc(x, static_cast<short>(y + 14), 100, 14, 11520, 11520);
    const WSCpoint hex[6] = {{x, y + 40},       {x - 6, y + 50},   {x, y + 60},
                             {x + 100, y + 60}, {x + 106, y + 50}, {x + 100, y + 40}};
    a.setLineWidth(2);
    a.drawPoly(hex, 6);
    a.setForeColor("#7f7f7f");
    a.setHatchPattern(1);
    a.drawFillRect(x, static_cast<short>(y + 62), 100, 10);
    a.setHatchPattern(0);
    a.setForeColor("#000000");
    a.drawString(x, y, 100, 28, 0, 2, name);
    a.drawString(x, static_cast<short>(y + 40), 100, 20, 0, 6, "1234567");
    a.setBackColor("#ffffff");
    a.drawFillString(x, static_cast<short>(y + 62), 100, 16, 2, 3, "120 / 240");
  }
}

// The area of 1448 × 1024 that draws the figures.
void figuresArea(WSCvdrawingArea& area) {
  area.initialize();
  area.setPropertyV("width", static_cast<unsigned short>(1448));
  area.setPropertyV("height", static_cast<unsigned short>(1024));
  area.setPropertyV("usePixmap", static_cast<unsigned char>(1));
  area.addProcedureV("ViewReDraw", "drawFigures", drawFigures, WSEV_EXPOSE);
}

void BM_ComposeFigures(benchmark::State& state) {
  support::toolkitApp();
  g_figures = static_cast<int>(state.range(0));
  WSCvdrawingArea area(nullptr, "view_area");
  figuresArea(area);
  for (auto _ : state)
    area.redraw();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ComposeFigures)->Arg(0)->Arg(100)->Unit(benchmark::kMillisecond);

// The hundred figures as on a screen of the ratio given, whatever the screen's.
void BM_ComposeFiguresAtRatio(benchmark::State& state) {
  support::toolkitApp();
  g_figures = 100;
  WSCvdrawingArea area(nullptr, "view_area");
  figuresArea(area);
  for (auto _ : state)
    tk::seam::composeOnlyAtRatio(&area, static_cast<double>(state.range(0)));
  state.SetItemsProcessed(state.iterations() * g_figures);
}
BENCHMARK(BM_ComposeFiguresAtRatio)
    ->ArgName("ratio")
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond);

}  // namespace
