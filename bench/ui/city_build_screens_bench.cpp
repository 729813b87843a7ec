// Opening the build, general and defence screens on a full city (8 plots in every state, 30
// generals of every grade), from the opener's call to the screen drawn in a frame, then closed
// again; beside them, measured the same way in the same run, the dialog kit's pick list of 30
// generals. Median of 9 repetitions each.

#include <benchmark/benchmark.h>

#include <QQuickWindow>
#include <memory>
#include <string>

#include "bench_fixture.h"
#include "model/build_model.h"
#include "model/city_model.h"
#include "model/common.h"
#include "model/game_state_lock.h"
#include "model/general_model.h"
#include "model/orvan_global.h"
#include "qtports/qt_ports.h"
#include "ui/dialogs/alert.h"
#include "ui/kit/stage.h"
#include "ui/kit/ui_timers.h"
#include "ui/screens/alert_dialog.h"
#include "ui/screens/scenes_utils.h"
#include "ui/screens/screens.h"
#include "ui/testing/ui_driver.h"
#include "world_builder.h"

namespace {

using orvan::ui::Stage;

constexpr std::size_t kPlots = 8;
constexpr std::size_t kGenerals = 30;

// A new game whose capital is full: every plot built on, in every state a row can show, and 30
// generals of one to five stars.
orvan::CityHandle FullCity() {
  orvan::StatePtr state = orvan::OrvanGlobal::GetInstance();
  orvan::GameStateLock lock;
  state->difficulty = 1;
  state->StartNewGame("大汉");
  orvan::CityHandle city(state, state->selectId);
  while (city->buildList.size() < kPlots) city->buildList.Add();
  const std::vector<std::string> names = orvan::Common::buildList();
  for (std::size_t i = 0; i + 1 < kPlots; ++i) {
    const std::string& name = names[i % names.size()];
    if (i % 3 == 0) {
      city->buildList.Build(i, name);  // under construction
      continue;
    }
    orvan::worlds::City(*state, *city).Plot(i, name, static_cast<int>(i) * 20);
    if (i % 3 == 2) city->buildList.Update(i);
  }
  city->generalList.clear();
  for (std::size_t i = 0; i < kGenerals; ++i) {
    orvan::GeneralModel general;
    general.name = "武将" + std::to_string(i + 1);
    general.level = 30;
    general.age = 40;
    general.hp = 1200;
    general.maxHp = 1200;
    general.command = 100;
    general.buff = 1250;
    general.star = static_cast<int>(i % 5) + 1;
    city->generalList.push_back(general);
  }
  city->isUp = true;
  city->time = 86399;
  return city;
}

// The window of the run: the one the dialog benchmarks of this program made, if they ran first,
// else one of its own on the title scene. Whichever is in force takes the screens.
struct CityScreensBench {
  std::unique_ptr<orvan::QtPorts> ports;
  std::unique_ptr<orvan::ui::SteppedTimers> timers;
  std::unique_ptr<Stage> stage;
  orvan::CityHandle city;

  CityScreensBench() {
    if (!Stage::Exists()) {
      ports = std::make_unique<orvan::QtPorts>();
      ports->Install();
      timers = std::make_unique<orvan::ui::SteppedTimers>();
      stage = std::make_unique<Stage>(QSize(450, 800));
      orvan::ui::RegisterScreens(*stage);
      stage->SetTimers(timers.get());
      stage->Window().show();
      stage->LoadScene("Main");
    }
    city = FullCity();
  }
  static CityScreensBench& Get() { return orvan::bench::FixtureOnce<CityScreensBench>(); }

  // Opens with `open`, draws a frame, then closes whatever opened.
  template <typename Open>
  void Run(benchmark::State& state, Open open) {
    Stage& shown = Stage::Current();
    orvan::ui::UiDriver driver(shown);
    driver.Settle();
    orvan::bench::TimeOpenings(state, shown, driver, open);
  }
};

using orvan::ui::ScenesUtils;

void BM_CityScreen_Reference_PickListOf30Generals(benchmark::State& s) {
  CityScreensBench& bench = CityScreensBench::Get();
  bench.Run(
      s, [&] { ScenesUtils::ShowSelectGeneralListDialog(bench.city->generalList, "请选择武将", nullptr); });
}
void BM_CityScreen_Build_8Plots(benchmark::State& s) {
  CityScreensBench::Get().Run(s, [] { ScenesUtils::ShowBuild(); });
}
void BM_CityScreen_BuildDialog(benchmark::State& s) {
  CityScreensBench& bench = CityScreensBench::Get();
  bench.Run(s, [&] {
    orvan::ui::AlertDialog::ShowBuildAlert(bench.city, bench.city->buildList.size() - 1, nullptr);
  });
}
void BM_CityScreen_General_30Generals(benchmark::State& s) {
  CityScreensBench::Get().Run(s, [] { ScenesUtils::ShowGeneral(); });
}
// The general screen of a capital with `count` generals, copies of the 30 with names of their own;
// the 30 come back afterwards.
void RunWithGenerals(benchmark::State& s, std::size_t count) {
  CityScreensBench& bench = CityScreensBench::Get();
  const std::vector<orvan::GeneralModel> kept = bench.city->generalList;
  bench.city->generalList.clear();
  for (std::size_t i = 0; i < count; ++i) {
    orvan::GeneralModel general = kept[i % kept.size()];
    general.name = "武将" + std::to_string(i + 1);
    bench.city->generalList.push_back(general);
  }
  bench.Run(s, [] { ScenesUtils::ShowGeneral(); });
  bench.city->generalList = kept;
}
void BM_CityScreen_General_45Generals(benchmark::State& s) { RunWithGenerals(s, 45); }
void BM_CityScreen_General_5Generals(benchmark::State& s) { RunWithGenerals(s, 5); }
void BM_CityScreen_Defense(benchmark::State& s) {
  CityScreensBench::Get().Run(s, [] { ScenesUtils::ShowDefense(); });
}

#define CITY_SCREEN_BENCHMARK(name) BENCHMARK(name)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond)
CITY_SCREEN_BENCHMARK(BM_CityScreen_Reference_PickListOf30Generals);
CITY_SCREEN_BENCHMARK(BM_CityScreen_Build_8Plots);
CITY_SCREEN_BENCHMARK(BM_CityScreen_BuildDialog);
CITY_SCREEN_BENCHMARK(BM_CityScreen_General_30Generals);
CITY_SCREEN_BENCHMARK(BM_CityScreen_General_45Generals);
CITY_SCREEN_BENCHMARK(BM_CityScreen_General_5Generals);
CITY_SCREEN_BENCHMARK(BM_CityScreen_Defense);

}  // namespace
