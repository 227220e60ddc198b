// Speed of the text class's conversions: decoding Shift_JIS input of
// several sizes, valid and random bytes side by side (a file picked by
// mistake must cost no more than a real export of its size), the whole-file
// read that hands such input over, and the Shift_JIS byte length that every
// box's width estimate asks for.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <string_view>

#include "toolkit/WSCstring.h"
#include "toolkit/WSGFreadTextFile.h"

namespace {

// Export-like lines of names, kana, digits and tabs, in Shift_JIS, repeated
// up to `size` bytes.
std::string validShiftJis(std::size_t size) {
  const WSCstring line(
      "1000002\tJP\t佐藤 花子\t1\t100\tﾄﾙ使用\t07/12/2015\t大阪府\tスポンサー名\t"
      "鈴木 一郎\t03-1234-5678\n");
  const std::string bytes = line.getString(WS_EN_SJIS);
  std::string text;
  text.reserve(size + bytes.size());
  while (text.size() < size)
    text += bytes;
  text.resize(size);
  return text;
}

std::string randomBytes(std::size_t size) {
  std::mt19937 random(20150627);
  std::uniform_int_distribution<int> byte(0, 255);
  std::string text(size, '\0');
  for (char& c : text)
    c = static_cast<char>(byte(random));
  return text;
}

void decode(benchmark::State& state, const std::string& bytes) {
  for (auto _ : state) {
    WSCstring text(std::string_view(bytes), WS_EN_SJIS);
    benchmark::DoNotOptimize(text.utf8().data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(bytes.size()));
}

void BM_DecodeValidShiftJis(benchmark::State& state) {
  decode(state, validShiftJis(static_cast<std::size_t>(state.range(0))));
}

void BM_DecodeRandomBytes(benchmark::State& state) {
  decode(state, randomBytes(static_cast<std::size_t>(state.range(0))));
}

BENCHMARK(BM_DecodeValidShiftJis)
    ->Arg(256 << 10)
    ->Arg(1 << 20)
    ->Arg(4 << 20)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeRandomBytes)
    ->Arg(256 << 10)
    ->Arg(1 << 20)
    ->Arg(4 << 20)
    ->Unit(benchmark::kMillisecond);

// A 4 MB file read whole and decoded, as the export dialog's pick does.
void readFile(benchmark::State& state, const std::string& bytes) {
  const std::string name = "/tmp/tessimo_bench_text_" + std::to_string(bytes.size()) + ".bin";
  std::ofstream(name, std::ios::binary) << bytes;
  for (auto _ : state) {
    std::unique_ptr<WSCstring> text(WSGFreadTextFile(name.c_str(), WS_EN_SJIS));
    benchmark::DoNotOptimize(text.get());
  }
  std::remove(name.c_str());
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(bytes.size()));
}

void BM_ReadValidShiftJisFile(benchmark::State& state) {
  readFile(state, validShiftJis(4 << 20));
}

void BM_ReadRandomBytesFile(benchmark::State& state) {
  readFile(state, randomBytes(4 << 20));
}

BENCHMARK(BM_ReadValidShiftJisFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadRandomBytesFile)->Unit(benchmark::kMillisecond);

// The texts of one associate box, as the width estimates measure them.
void BM_ShiftJisLengthOfBoxTexts(benchmark::State& state) {
  const WSCstring texts[] = {"山田 太郎", "(株)山田商事", "1000002",          "ﾄﾙ使用 12",
                             "5/9～6/5",  "PPV 1,200",    "登録日 2010/03/15"};
  for (auto _ : state) {
    std::size_t bytes = 0;
    for (const WSCstring& t : texts)
      bytes += std::strlen(t.getString(WS_EN_SJIS));
    benchmark::DoNotOptimize(bytes);
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(std::size(texts)));
}
BENCHMARK(BM_ShiftJisLengthOfBoxTexts);

}  // namespace
