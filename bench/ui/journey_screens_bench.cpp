// Opening the expedition setup and the transport screen, offscreen with the software renderer:
// from the opener's call to the screen drawn in a frame, then closed again, beside the two-button
// dialog opened and measured the same way in the same run.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bench_fixture.h"
#include "model/city_model.h"
#include "model/common.h"
#include "model/game_state_lock.h"
#include "model/general_model.h"
#include "model/orvan_global.h"
#include "model/soldier_model.h"
#include "qtports/qt_ports.h"
#include "ui/dialogs/alert.h"
#include "ui/kit/game_fonts.h"
#include "ui/kit/stage.h"
#include "ui/kit/ui_timers.h"
#include "ui/screens/scenes_utils.h"
#include "ui/screens/screens.h"
#include "ui/testing/ui_driver.h"
#include "window_bench_main.h"

namespace {

// Repetitions unless --benchmark_repetitions says otherwise.
constexpr int kRepetitions = 9;

using orvan::ui::ScenesUtils;

// The transport screen lists this many source cities.
constexpr int kSourceCities = 20;

// A new game on the home scene whose capital holds three stacks and four generals, and whose
// country holds kSourceCities more cities with gold and food.
struct ScreenBench {
  orvan::QtPorts ports;
  orvan::ui::SteppedTimers timers;
  orvan::ui::Stage stage{QSize(450, 800)};
  orvan::ui::UiDriver driver{stage};
  int capital = 0;
  orvan::CityHandle target;

  ScreenBench() {
    ports.Install();
    orvan::ui::RegisterScreens(stage);
    stage.SetTimers(&timers);
    stage.Window().show();
    orvan::StatePtr state = orvan::OrvanGlobal::GetInstance();
    state->StartNewGame("大汉");
    state->isOne = true;
    stage.LoadScene("Home");
    {
      orvan::GameStateLock lock;
      state->StopGame();
      capital = state->selectId;
      orvan::CityModel& city = state->City(capital);
      for (const char* name : {"一级步兵", "一级弓兵", "一级骑兵"}) {
        orvan::SoldierModel stack(name, 1);
        stack.count = 1000;
        city.soldierMap.Set(name, stack);
      }
      for (int i = 0; i < 4; ++i) {
        orvan::GeneralModel general;
        general.name = "武将" + std::to_string(i + 1);
        city.generalList.push_back(general);
      }
      int owned = 0;
      for (auto& other : state->cityList) {
        if (owned == kSourceCities) break;
        if (other.id == capital) continue;
        other.ChangeOwner(orvan::kPlayerCountryId);
        other.golds = 123456789;
        other.AddProp(orvan::Common::kFood, 987654321);
        ++owned;
      }
      target = orvan::CityHandle(state, capital == 0 ? 1 : 0);
    }
    driver.Settle();
  }
  static ScreenBench& Get() { return orvan::bench::FixtureOnce<ScreenBench>(); }
  // Builds with `open`, draws a frame, then closes whatever opened.
  template <typename Open>
  void Run(benchmark::State& state, Open open) {
    orvan::bench::TimeOpenings(state, stage, driver, open);
  }
};

// The transport screen of a country that holds `sources` cities beside the capital (at most 99),
// each with gold and food, the others ownerless; the map goes back as it was afterwards.
void RunTransport(benchmark::State& s, int sources) {
  ScreenBench& bench = ScreenBench::Get();
  orvan::StatePtr state = orvan::OrvanGlobal::GetInstance();
  std::vector<std::pair<orvan::CityModel*, int>> owners;
  int owned = 0;
  for (auto& other : state->cityList) {
    if (other.id == bench.capital) continue;
    owners.emplace_back(&other, other.Ascription());
    other.ChangeOwner(owned++ < sources ? orvan::kPlayerCountryId : 0);  // 0: no owner
    other.golds = 123456789;
  }
  bench.Run(s, [&] { ScenesUtils::ShowTransport(bench.capital); });
  for (auto& [city, owner] : owners) city->ChangeOwner(owner);
}

void BM_Reference_DoubleDialog(benchmark::State& s) {
  ScreenBench::Get().Run(s, [] { orvan::ui::Alert::ShowDoubleDialog("", "确认一键全部上阵吗？"); });
}
void BM_Screen_JourneyFromHome(benchmark::State& s) {
  ScreenBench::Get().Run(s, [] { ScenesUtils::Showjourney(); });
}
void BM_Screen_JourneyFromTheMap(benchmark::State& s) {
  ScreenBench& bench = ScreenBench::Get();
  bench.Run(s, [&] { ScenesUtils::Showjourney(bench.target); });
}
void BM_Screen_Transport20Cities(benchmark::State& s) {
  ScreenBench& bench = ScreenBench::Get();
  bench.Run(s, [&] { ScenesUtils::ShowTransport(bench.capital); });
}
void BM_Screen_Transport99Cities(benchmark::State& s) { RunTransport(s, 99); }
void BM_Screen_Transport5Cities(benchmark::State& s) { RunTransport(s, 5); }
BENCHMARK(BM_Reference_DoubleDialog)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Screen_JourneyFromHome)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Screen_JourneyFromTheMap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Screen_Transport20Cities)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Screen_Transport99Cities)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Screen_Transport5Cities)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return orvan::bench::RunWindowBenchmarks(argc, argv, kRepetitions); }
