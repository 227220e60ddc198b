// The rebuild of the tree after a file open: copy from the associate table,
// entry periods, layout and volume sums, on a generated downline of 100
// associates with several levels and an uneven fan-out.
#include <benchmark/benchmark.h>

#include <string>

#include "app/MakeTree.h"
#include "data/HtmData.h"
#include "data/MonthNames.h"
#include "tree/TreeData.h"
#include "tree/TreeVolume.h"

namespace {

std::string dateText(unsigned month, unsigned day, unsigned year) {
  std::string d = months::kAbbreviations[month % 12];
  d += day < 10 ? " 0" : " ";
  return d + std::to_string(day) + " " + std::to_string(year);
}

// Fills dat with a report-like downline: each associate is sponsored by one
// of the earlier ones, mostly by recent joiners, so a few lines grow deep and
// some sponsors have many first-line associates while most have one or none.
// Without levels, as an input without a level column, the layout derives the
// levels from the sponsor links.
void fillAssociates(bool withLevels) {
  dat.Format();
  unsigned seed = 12345;
  const auto next = [&seed](unsigned bound) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % bound;
  };
  int level[100] = {};
  for (int i = 0; i < 100; ++i) {
    int sponsor = -1;
    if (i > 0) {
      const unsigned pick = next(10);
      sponsor = pick < 3 ? static_cast<int>(next(i < 8 ? i : 8))  // near the top
                         : i - 1 - static_cast<int>(next(i < 6 ? i : 6));
      level[i] = level[sponsor] + 1;
    }
    const auto set = [i](void (HtmDataSet::*in)(int, WSCstring), const std::string& v) {
      (dat.*in)(i, WSCstring(v.c_str()));
    };
    set(&HtmDataSet::In_cNo, std::to_string(3000000 + 7919 * i));
    set(&HtmDataSet::In_sNo, sponsor < 0 ? "2999999" : std::to_string(3000000 + 7919 * sponsor));
    set(&HtmDataSet::In_name, "テスト 会員" + std::to_string(i));
    set(&HtmDataSet::In_sName, "テスト 会員" + std::to_string(sponsor));
    set(&HtmDataSet::In_country, "JPN");
    if (withLevels) set(&HtmDataSet::In_level, std::to_string(level[i]));
    set(&HtmDataSet::In_enrLvl, next(3) == 0 ? "DD" : "MB");
    set(&HtmDataSet::In_topEnrLvl, "DD");
    set(&HtmDataSet::In_ao, next(2) ? "Y" : "N");
    set(&HtmDataSet::In_eDate, dateText(next(12), 1 + next(28), 2005 + next(11)));
    set(&HtmDataSet::In_pcPpv, std::to_string(next(4) ? 0 : 100 + next(200)));
    set(&HtmDataSet::In_pcPqc, std::to_string(next(50)));
    set(&HtmDataSet::In_p1Ppv, std::to_string(next(3) ? 0 : 100 + next(300)));
    set(&HtmDataSet::In_p1Pqc, "0");
    set(&HtmDataSet::In_p2Ppv, std::to_string(next(300)));
    set(&HtmDataSet::In_p3Ppv, std::to_string(next(300)));
    set(&HtmDataSet::In_p4Ppv, std::to_string(next(300)));
    set(&HtmDataSet::In_pcUplineGpv, i == 0 ? "" : std::to_string(next(2000)));
    set(&HtmDataSet::In_p1UplineGpv, std::to_string(next(2000)));
    if (next(3) == 0) {
      set(&HtmDataSet::In_aoDate, dateText(4 + next(2), 1 + next(28), 2015));
      set(&HtmDataSet::In_aoAmount, std::to_string(100 + next(100)));
    }
    if (next(6) == 0) {
      set(&HtmDataSet::In_nfrDate, dateText(5, 1 + next(28), 2015));
      set(&HtmDataSet::In_nfrAmount, std::to_string(50 + next(50)));
    }
  }
}

void rebuild(benchmark::State& state, bool withLevels) {
  fillAssociates(withLevels);
  title_bp = "BP2015-06";
  for (auto _ : state) {
    for (bool& flag : calc_gpv_flag)
      flag = false;
    MakeTree();
    benchmark::DoNotOptimize(tree.Out_maximum_of_column());
  }
  state.counters["rows"] = static_cast<double>(tree.OutRowNum());
  state.counters["columns"] = static_cast<double>(tree.Out_maximum_of_column() + 1);
}

void BM_RebuildTree(benchmark::State& state) {
  rebuild(state, true);
}
BENCHMARK(BM_RebuildTree)->Unit(benchmark::kMicrosecond);

void BM_RebuildTreeDerivingLevels(benchmark::State& state) {
  rebuild(state, false);
}
BENCHMARK(BM_RebuildTreeDerivingLevels)->Unit(benchmark::kMicrosecond);

}  // namespace
