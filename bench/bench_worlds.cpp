#include "bench_worlds.h"

#include <map>
#include <memory>
#include <set>

#include "engine/game_clock.h"
#include "model/game_random.h"
#include "model/records.h"
#include "ports/plain_ports.h"
#include "save/save_codec.h"

namespace orvan::bench {
namespace {

constexpr std::uint64_t kSeed = 2024;
constexpr int kFirstYear = 700;

StatePtr SeededNewWorld() {
  Platform::Reset();
  GameRandom::Seed(kSeed);
  auto state = std::make_shared<OrvanGlobal>();
  state->difficulty = 3;
  state->StartNewGame("大汉国");
  return state;
}

}  // namespace

void PlayTheUiThread() {
  PlainPorts& ports = PlainPorts::Get();
  ports.uiQueue.Drain();
  ports.Clear();
}

const std::string& SaveTextAfterYears(int years) {
  static std::map<int, std::string> texts;
  if (auto made = texts.find(years); made != texts.end()) return made->second;
  // One pass from a fresh seeded world, nothing else drawing in between, so a year's world is the
  // same whichever benchmark asks first; the years the benchmarks use are kept on the way.
  const StatePtr world = SeededNewWorld();
  std::set<int> wanted = {0, 10, 50, 100, years};
  for (int year : wanted) {
    // The player's country falls early at this difficulty; the computer countries play on.
    while (world->timeDate.year < kFirstYear + year) {
      GameClock::Step(*world);
      if (world->timeDate.hour == 0) PlayTheUiThread();
    }
    texts.emplace(year, SaveCodec::ToSaveText(*world));
  }
  return texts.at(years);
}

StatePtr WorldAfterYears(int years) { return SaveCodec::FromSaveText(SaveTextAfterYears(years)).value(); }

}  // namespace orvan::bench
