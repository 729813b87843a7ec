// The save codec beside a bare nlohmann::json parse and dump of the same text, in one run: what
// `orvan-cli decode` does (the save text read into a state and written as indented JSON) and what
// `orvan-cli encode` does (that JSON read into a state and written as a save), for a world of 10 and
// one of 100 game years.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "bench_worlds.h"
#include "model/records.h"
#include "save/save_codec.h"
#include "save/security_util.h"

namespace orvan {
namespace {

using Json = nlohmann::ordered_json;

struct Texts {
  std::string save;      // "1.save"
  std::string document;  // the one-line JSON inside it
  std::string indented;  // what decode prints
};

const Texts& TextsAfter(int years) {
  static std::map<int, Texts> made;
  auto found = made.find(years);
  if (found != made.end()) return found->second;
  Texts texts;
  texts.save = bench::SaveTextAfterYears(years);
  texts.document = *SecurityUtil::DecodeBase64Bytes(texts.save);
  texts.indented = SaveCodec::DecodeToJsonText(texts.save).value();
  return made.emplace(years, std::move(texts)).first->second;
}

// How full the lists and maps of a world get, beside the reader's bounds.
void CountLargest(benchmark::State& bench, const OrvanGlobal& state) {
  std::size_t stacks = 0, goods = 0, queue = 0, generals = 0, plots = 0;
  for (auto& city : state.cityList) {
    stacks = std::max(stacks, city.soldierMap.size());
    goods = std::max(goods, city.warehouse.size());
    queue = std::max({queue, city.soldierBuildList.size(), city.propBuildList.size()});
    generals = std::max(generals, city.generalList.size());
    plots = std::max(plots, city.buildList.size());
  }
  bench.counters["most_stacks"] = static_cast<double>(stacks);
  bench.counters["most_goods"] = static_cast<double>(goods);
  bench.counters["longest_queue"] = static_cast<double>(queue);
  bench.counters["most_generals"] = static_cast<double>(generals);
  bench.counters["most_plots"] = static_cast<double>(plots);
  bench.counters["expeditions"] = static_cast<double>(state.attrList.size());
}

void BM_Decode(benchmark::State& bench) {
  const Texts& texts = TextsAfter(static_cast<int>(bench.range(0)));
  for (auto _ : bench) benchmark::DoNotOptimize(SaveCodec::DecodeToJsonText(texts.save));
  bench.counters["save_bytes"] = static_cast<double>(texts.save.size());
  CountLargest(bench, *SaveCodec::FromSaveText(texts.save).value());
}

// The yardstick of decode: the same document parsed and dumped indented.
void BM_NlohmannParseDumpIndented(benchmark::State& bench) {
  const Texts& texts = TextsAfter(static_cast<int>(bench.range(0)));
  for (auto _ : bench) benchmark::DoNotOptimize(Json::parse(texts.document).dump(2));
}

void BM_Encode(benchmark::State& bench) {
  const Texts& texts = TextsAfter(static_cast<int>(bench.range(0)));
  for (auto _ : bench)
    benchmark::DoNotOptimize(SaveCodec::ToSaveText(*SaveCodec::FromJsonText(texts.indented).value()));
  bench.counters["json_bytes"] = static_cast<double>(texts.indented.size());
}

// The yardstick of encode: the indented text parsed and dumped on one line.
void BM_NlohmannParseDumpOneLine(benchmark::State& bench) {
  const Texts& texts = TextsAfter(static_cast<int>(bench.range(0)));
  for (auto _ : bench) benchmark::DoNotOptimize(Json::parse(texts.indented).dump());
}

BENCHMARK(BM_Decode)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NlohmannParseDumpIndented)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Encode)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NlohmannParseDumpOneLine)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvan
