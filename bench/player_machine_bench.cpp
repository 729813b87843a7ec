// What a player's machine sees, measured on whole processes:
// - `orvan-cli run` of a new game (difficulty 1) for a game year and for a game day, in turn; their
//   difference over the hours between them is the time of an hour without the start-up, the load
//   and the save. Nobody plays the player's cities, so each is given a garrison and its food that
//   hold them for the year (a country that falls ends the run). The reference is the flat loop
//   (flat_reference.h) over the same game's cities, the mean of an hour over the cities it starts
//   with and over those it holds a year on.
// - The peak memory (the kernel's VmHWM, peak resident memory) of a process that loads a bench world
//   from its save, its world still held (bench/tools/load_world.cpp), beside the same process
//   reading the save's text only.

#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "bench_worlds.h"
#include "child_process.h"
#include "flat_reference.h"
#include "model/common.h"
#include "model/game_random.h"
#include "model/records.h"
#include "ports/plain_ports.h"
#include "save/save_codec.h"

namespace orvan {
namespace {

constexpr int kHoursOfAYear = 8760;
constexpr int kHoursOfADay = 24;
constexpr std::uint64_t kSeed = 11;
constexpr const char* kRunSeed = "1";
constexpr std::int64_t kGarrison = 100000;
// The garrison eats; more food than it eats in a year.
constexpr std::int64_t kGarrisonFood = 1000000000;
constexpr int kFlatHoursMeasured = 168;

const bench::TemporaryFolder& Folder() {
  static const bench::TemporaryFolder folder;
  return folder;
}

void RunOrThrow(const std::string& program, const std::vector<std::string>& arguments) {
  if (bench::RunChild(program, arguments).exitStatus != 0) throw std::runtime_error(program + " failed");
}

std::vector<std::string> RunArguments(int hours, const std::string& out) {
  return {"run",        Folder().File("new.save"),
          "--hours",    std::to_string(hours),
          "--seed",     kRunSeed,
          "--out",      out,
          "--progress", "never"};
}

StatePtr NewGameWithGarrisons() {
  Platform::Reset();
  GameRandom::Seed(kSeed);
  const StatePtr state = std::make_shared<OrvanGlobal>();
  state->difficulty = 1;
  state->StartNewGame("大汉国");
  for (auto& city : state->cityList) {
    if (!city.IsPlayers()) continue;
    city.AddSoldiers(Common::SoldierName(1, 0), 1, kGarrison);
    city.AddProp(Common::kFood, kGarrisonFood);
  }
  return state;
}

// The new game's save, and the save a year of `orvan-cli run` makes of it, made once for the run.
const std::string& NewGameSave() {
  static const std::string path = [] {
    const std::string made = Folder().File("new.save");
    bench::WriteFile(made, SaveCodec::ToSaveText(*NewGameWithGarrisons()));
    RunOrThrow(ORVAN_CLI, RunArguments(kHoursOfAYear, Folder().File("year.save")));
    return made;
  }();
  return path;
}

StatePtr WorldFromFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  return SaveCodec::FromSaveText(text).value();
}

void BM_CliRunHourOverAYear(benchmark::State& bench) {
  NewGameSave();
  const std::string out = Folder().File("run.save");
  int playedAYear = 0;
  for (auto _ : bench) {
    const bench::ChildRun year = bench::RunChild(ORVAN_CLI, RunArguments(kHoursOfAYear, out));
    const bench::ChildRun day = bench::RunChild(ORVAN_CLI, RunArguments(kHoursOfADay, out));
    if (year.exitStatus != 0 || day.exitStatus != 0) {
      bench.SkipWithError("orvan-cli run failed");
      return;
    }
    playedAYear = WorldFromFile(Folder().File("year.save"))->timeDate.year -
                  WorldFromFile(NewGameSave())->timeDate.year;
    bench.SetIterationTime((year.seconds - day.seconds) / (kHoursOfAYear - kHoursOfADay));
  }
  bench.counters["years_played"] = playedAYear;
}

void BM_FlatReferenceHourOfTheCliYear(benchmark::State& bench) {
  bench::FlatWorld start = bench::Flatten(*WorldFromFile(NewGameSave()));
  bench::FlatWorld end = bench::Flatten(*WorldFromFile(Folder().File("year.save")));
  for (auto _ : bench) {
    const auto begin = std::chrono::steady_clock::now();
    bench::FlatHour(start);
    bench::FlatHour(end);
    benchmark::ClobberMemory();
    const auto finish = std::chrono::steady_clock::now();
    bench.SetIterationTime(std::chrono::duration<double>(finish - begin).count() / 2);
  }
  bench.counters["cities_at_start"] = static_cast<double>(start.cities.size());
  bench.counters["cities_a_year_on"] = static_cast<double>(end.cities.size());
}

// Runs orvan-load-world and reads the peak memory it prints; -1 when it failed.
long PeakKibOfLoading(const std::vector<std::string>& arguments) {
  const std::string report = Folder().File("peak.txt");
  if (bench::RunChild(ORVAN_LOAD_WORLD, arguments, report).exitStatus != 0) return -1;
  return std::stol(bench::ReadFile(report));
}

void BM_LoadedWorldPeakMemory(benchmark::State& bench) {
  const int years = static_cast<int>(bench.range(0));
  const std::string save = Folder().File("world" + std::to_string(years) + ".save");
  bench::WriteFile(save, bench::SaveTextAfterYears(years));
  long loaded = 0;
  long textOnly = 0;
  for (auto _ : bench) {
    const auto start = std::chrono::steady_clock::now();
    loaded = PeakKibOfLoading({save});
    const auto end = std::chrono::steady_clock::now();
    textOnly = PeakKibOfLoading({save, "--text-only"});
    if (loaded < 0 || textOnly < 0) {
      bench.SkipWithError("orvan-load-world failed");
      return;
    }
    bench.SetIterationTime(std::chrono::duration<double>(end - start).count());
  }
  bench.counters["peak_kib"] = static_cast<double>(loaded);
  bench.counters["text_only_peak_kib"] = static_cast<double>(textOnly);
  bench.counters["save_bytes"] = static_cast<double>(bench::SaveTextAfterYears(years).size());
}

BENCHMARK(BM_CliRunHourOverAYear)->UseManualTime()->Iterations(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FlatReferenceHourOfTheCliYear)
    ->UseManualTime()
    ->Iterations(kFlatHoursMeasured)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadedWorldPeakMemory)
    ->Arg(10)
    ->Arg(100)
    ->ArgName("years")
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvan
