// The screens across the map, offscreen with the software renderer in a 450 x 800 window: each
// timed from the call of its opener to its first drawn frame, then closed again, beside the kit's
// simple dialog and a pick list of 8 texts timed the same way in the same run, as references.
// The city and expedition lists and the war room are timed at their largest and again with 5 rows. The figure
// is the median of the repetitions.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "bench_arguments.h"
#include "bench_fixture.h"
#include "model/attr_model.h"
#include "model/city_model.h"
#include "model/game_random.h"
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

constexpr int kRepetitions = 15;
constexpr int kExpeditions = 50;

// A seeded new game at difficulty 2 with 50 expeditions of the player under way, on the title
// scene's canvas; the clock does not run.
struct ScreensBench {
  orvan::QtPorts ports;
  orvan::ui::SteppedTimers timers;
  orvan::ui::Stage stage{QSize(450, 800)};
  orvan::ui::UiDriver driver{stage};
  // 50 more expeditions, for the war room of 100 rows.
  std::vector<orvan::AttrModel> more;

  ScreensBench() {
    ports.Install();
    orvan::ui::RegisterScreens(stage);
    stage.SetTimers(&timers);
    stage.Window().show();
    orvan::GameRandom::Seed(7);
    auto game = std::make_shared<orvan::OrvanGlobal>();
    game->difficulty = 2;
    game->StartNewGame("大汉");
    for (int i = 0; i < kExpeditions; ++i) game->SendExpedition(Expedition(game->selectId, i));
    for (int i = kExpeditions; i < 2 * kExpeditions; ++i) more.push_back(Expedition(game->selectId, i));
    orvan::OrvanGlobal::SetInstance(game);
    stage.LoadScene("Main");
    driver.Settle();
  }
  static orvan::AttrModel Expedition(int from, int to) {
    orvan::AttrModel attr;
    attr.startCity = from;
    attr.endCity = to;
    attr.time = 24 * (to + 1);
    attr.countryId = orvan::kPlayerCountryId;
    orvan::SoldierModel stack("一级步兵", 1);
    stack.count = 1000;
    attr.soldierList.Set(stack.Name(), stack);
    return attr;
  }
  static ScreensBench& Get() { return orvan::bench::FixtureOnce<ScreensBench>(); }
  // Opens with `open`, draws a frame, then closes whatever opened.
  template <typename Open>
  void Run(benchmark::State& state, Open open) {
    orvan::bench::TimeOpenings(state, stage, driver, open);
  }
};

using orvan::ui::Alert;
using orvan::ui::ScenesUtils;

void BM_Reference_SimpleDialog(benchmark::State& s) {
  ScreensBench::Get().Run(s, [] { Alert::ShowSimpleDialog("", "开局建议三块地<金矿><工部><兵营>"); });
}
void BM_Reference_SelectList8(benchmark::State& s) {
  ScreensBench::Get().Run(s, [] {
    Alert::ShowSelectListDialog({"一", "二", "三", "四", "五", "六", "七", "八"}, "请选择",
                                [](const std::string&) {});
  });
}
void BM_Map100Tiles(benchmark::State& s) {
  ScreensBench::Get().Run(s, [] { ScenesUtils::ShowMap(); });
}
void BM_Ranking(benchmark::State& s) {
  ScreensBench::Get().Run(s, [] { ScenesUtils::ShowRanking(); });
}
void BM_ExpeditionList50Rows(benchmark::State& s) {
  ScreensBench::Get().Run(s, [] { ScenesUtils::ShowAttrList(); });
}
void BM_CityList(benchmark::State& s) {
  ScreensBench::Get().Run(s, [] { ScenesUtils::ShowCity(); });
}
// A screen of a player who holds `cities` cities and has `expeditions` expeditions under way (at
// most 100); the game goes back to its one city and 50 expeditions.
template <typename Open>
void RunHolding(benchmark::State& s, std::size_t cities, std::size_t expeditions, Open open) {
  orvan::OrvanGlobal& game = *orvan::OrvanGlobal::GetInstance();
  std::vector<int> owners;
  for (auto& city : game.cityList) owners.push_back(city.Ascription());
  for (std::size_t i = 0; i < cities && i < game.cityList.size(); ++i)
    game.cityList[i].ChangeOwner(orvan::kPlayerCountryId);
  ScreensBench& bench = ScreensBench::Get();
  const std::vector<orvan::AttrModel> kept = game.attrList;
  for (const orvan::AttrModel& attr : bench.more) game.SendExpedition(attr);
  game.attrList.resize(std::min(expeditions, game.attrList.size()));
  bench.Run(s, open);
  game.attrList = kept;
  for (std::size_t i = 0; i < owners.size(); ++i) game.cityList[i].ChangeOwner(owners[i]);
}
void BM_CityList100(benchmark::State& s) {
  RunHolding(s, 100, kExpeditions, [] { ScenesUtils::ShowCity(); });
}
void BM_CityList5(benchmark::State& s) {
  RunHolding(s, 5, kExpeditions, [] { ScenesUtils::ShowCity(); });
}
void BM_ExpeditionList5Rows(benchmark::State& s) {
  RunHolding(s, 0, 5, [] { ScenesUtils::ShowAttrList(); });
}
void BM_WarRoom100Rows(benchmark::State& s) {
  RunHolding(s, 0, 2 * kExpeditions, [] { ScenesUtils::ShowWarRoom(); });
}
void BM_WarRoom5Rows(benchmark::State& s) {
  RunHolding(s, 0, 5, [] { ScenesUtils::ShowWarRoom(); });
}

#define ORVAN_SCREEN_BENCHMARK(name) \
  BENCHMARK(name)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond)

ORVAN_SCREEN_BENCHMARK(BM_Reference_SimpleDialog);
ORVAN_SCREEN_BENCHMARK(BM_Reference_SelectList8);
ORVAN_SCREEN_BENCHMARK(BM_Map100Tiles);
ORVAN_SCREEN_BENCHMARK(BM_Ranking);
ORVAN_SCREEN_BENCHMARK(BM_ExpeditionList50Rows);
ORVAN_SCREEN_BENCHMARK(BM_CityList);
ORVAN_SCREEN_BENCHMARK(BM_CityList100);
ORVAN_SCREEN_BENCHMARK(BM_CityList5);
ORVAN_SCREEN_BENCHMARK(BM_ExpeditionList5Rows);
ORVAN_SCREEN_BENCHMARK(BM_WarRoom100Rows);
ORVAN_SCREEN_BENCHMARK(BM_WarRoom5Rows);

}  // namespace

int main(int argc, char** argv) { return orvan::bench::RunWindowBenchmarks(argc, argv, kRepetitions); }
