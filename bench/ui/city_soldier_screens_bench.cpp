// Opening the soldier and warehouse screens and the workshop's and barracks' dialogs on a full
// city, offscreen with the software renderer: from the call to the screen drawn in a frame (its
// template built, its rows made), then closed again. The kit's two-button dialog, opened and drawn
// the same way in the same run, is the reference.
//
// The full city: 8 training and 8 production orders, a level-25 barracks, archery range, stable
// and workshop (75 trainable soldiers, 125 products), 75 soldier stacks and 40 kinds of goods; and
// each screen again on a city of five rows a list, to show what the rows cost.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <memory>
#include <string>
#include <utility>

#include "bench_arguments.h"
#include "bench_fixture.h"
#include "model/build_model.h"
#include "model/city_model.h"
#include "model/common.h"
#include "model/orvan_global.h"
#include "model/prop_model.h"
#include "model/soldier_model.h"
#include "qtports/qt_ports.h"
#include "ui/dialogs/alert.h"
#include "ui/kit/game_fonts.h"
#include "ui/kit/stage.h"
#include "ui/kit/ui_timers.h"
#include "ui/screens/scenes_utils.h"
#include "ui/screens/screens.h"
#include "ui/screens/soldier_alert.h"
#include "ui/screens/warehouse_alert.h"
#include "ui/testing/ui_driver.h"
#include "window_bench_main.h"
#include "world_builder.h"

namespace {

constexpr int kRepetitions = 5;

using orvan::CityModel;
using orvan::Common;

// How full the city is: the level of its barracks, archery range, stable and workshop, and how
// many soldier stacks, kinds of goods and orders of each queue it holds.
struct CitySize {
  int levels[4];
  int stacks;
  int kinds;
  int orders;
};
// The largest honest content: 75 trainable soldiers, 125 products, 75 stacks, 40 kinds, 8 orders.
constexpr CitySize kFullCity = {
    {Common::kMaxLevel, Common::kMaxLevel, Common::kMaxLevel, Common::kMaxLevel}, 75, 40, 8};
// Five rows on every list: 2 + 2 + 1 trainable soldiers, 5 products, 5 stacks, 5 kinds, 5 orders.
constexpr CitySize kFiveRowCity = {{2, 2, 1, 1}, 5, 5, 5};

void FillCity(CityModel& city, const CitySize& size) {
  const char* buildings[] = {"兵营", "靶场", "马厩", "工部"};
  city.buildList.Clear();
  for (int i = 0; i < 4; ++i)
    city.buildList.Add(orvan::worlds::Plot(buildings[i]).Level(size.levels[i]).Built());
  city.soldierMap.clear();
  int stacks = 0;
  for (int type = 0; type < 3; ++type) {
    for (int level = 1; level <= Common::kMaxLevel && stacks < size.stacks; ++level, ++stacks) {
      orvan::SoldierModel stack(Common::SoldierName(level, type), level);
      stack.count = 1000000000;
      city.soldierMap.Set(stack.Name(), stack);
    }
  }
  city.warehouse.clear();
  int kinds = 0;
  for (int level = 1; level <= 8; ++level) {
    for (const char* kind : {"级步兵装备", "级弓兵装备", "级骑兵装备", "级陷阱", "级砖"}) {
      if (kinds++ < size.kinds) city.AddProp(Common::LevelWord(level) + kind, 1000000000LL * level);
    }
  }
  city.soldierBuildList.clear();
  city.propBuildList.clear();
  for (int i = 0; i < size.orders; ++i) {
    orvan::SoldierModel order(Common::SoldierName(i + 1, i % 3), i + 1);
    order.count = 100;
    order.time = 1000;
    city.QueueSoldiers(order);
    orvan::PropModel product(Common::LevelWord(i + 1) + "级砖", 100);
    product.time = 1000;
    city.propBuildList.Queue(std::move(product));
  }
  city.golds = 2197000000;
}

// One window on the title scene and a new game whose current city is full.
struct ScreenBench {
  orvan::QtPorts ports;
  orvan::ui::SteppedTimers timers;
  orvan::ui::Stage stage{QSize(450, 800)};
  orvan::ui::UiDriver driver{stage};
  orvan::CityHandle city;

  ScreenBench() {
    ports.Install();
    orvan::ui::RegisterScreens(stage);
    stage.SetTimers(&timers);
    stage.Window().show();
    stage.LoadScene("Main");
    orvan::StatePtr state = orvan::OrvanGlobal::GetInstance();
    state->difficulty = 1;
    state->StartNewGame("大汉");
    city = orvan::CityHandle(state, state->selectId);
    FillCity(*city, kFullCity);
    driver.Settle();
  }
  static ScreenBench& Get() { return orvan::bench::FixtureOnce<ScreenBench>(); }
  // Builds with `open`, draws a frame, then closes whatever opened.
  template <typename Open>
  void Run(benchmark::State& state, Open open) {
    orvan::bench::TimeOpenings(state, stage, driver, open);
  }
  // Run on the city of five rows a list, the full city again afterwards.
  template <typename Open>
  void RunOnFiveRows(benchmark::State& state, Open open) {
    FillCity(*city, kFiveRowCity);
    Run(state, open);
    FillCity(*city, kFullCity);
  }
};

using orvan::ui::ScenesUtils;

void BM_Reference_DoubleDialog(benchmark::State& s) {
  ScreenBench::Get().Run(s, [] { orvan::ui::Alert::ShowDoubleDialog("", "确认解散一级步兵么？"); });
}
void BM_Screen_Soldier(benchmark::State& s) {
  ScreenBench::Get().Run(s, [] { ScenesUtils::ShowSoldier(); });
}
void BM_Screen_SoldierCreateDialog75(benchmark::State& s) {
  ScreenBench& bench = ScreenBench::Get();
  bench.Run(s, [&] { orvan::ui::SoldierAlert::ShowCreateSoldierDialog(bench.city, nullptr); });
}
void BM_Screen_Warehouse40(benchmark::State& s) {
  ScreenBench::Get().Run(s, [] { ScenesUtils::ShowWarehouse(); });
}
void BM_Screen_WorkshopQueue8(benchmark::State& s) {
  ScreenBench& bench = ScreenBench::Get();
  bench.Run(s, [&] { orvan::ui::WarehouseAlert::ShowWarehouseCreateDialog(bench.city, nullptr); });
}
void BM_Screen_WorkshopProducts125(benchmark::State& s) {
  ScreenBench& bench = ScreenBench::Get();
  bench.Run(s, [&] { orvan::ui::WarehouseAlert::ShowWarehouseCreateListDialog(bench.city, nullptr); });
}
void BM_Screen_Soldier5(benchmark::State& s) {
  ScreenBench::Get().RunOnFiveRows(s, [] { ScenesUtils::ShowSoldier(); });
}
void BM_Screen_SoldierCreateDialog5(benchmark::State& s) {
  ScreenBench& bench = ScreenBench::Get();
  bench.RunOnFiveRows(s, [&] { orvan::ui::SoldierAlert::ShowCreateSoldierDialog(bench.city, nullptr); });
}
void BM_Screen_Warehouse5(benchmark::State& s) {
  ScreenBench::Get().RunOnFiveRows(s, [] { ScenesUtils::ShowWarehouse(); });
}
void BM_Screen_WorkshopProducts5(benchmark::State& s) {
  ScreenBench& bench = ScreenBench::Get();
  bench.RunOnFiveRows(s,
                      [&] { orvan::ui::WarehouseAlert::ShowWarehouseCreateListDialog(bench.city, nullptr); });
}
BENCHMARK(BM_Reference_DoubleDialog)->Unit(benchmark::kMillisecond)->ReportAggregatesOnly(true);
BENCHMARK(BM_Screen_Soldier)->Unit(benchmark::kMillisecond)->ReportAggregatesOnly(true);
BENCHMARK(BM_Screen_SoldierCreateDialog75)->Unit(benchmark::kMillisecond)->ReportAggregatesOnly(true);
BENCHMARK(BM_Screen_Warehouse40)->Unit(benchmark::kMillisecond)->ReportAggregatesOnly(true);
BENCHMARK(BM_Screen_WorkshopQueue8)->Unit(benchmark::kMillisecond)->ReportAggregatesOnly(true);
BENCHMARK(BM_Screen_WorkshopProducts125)->Unit(benchmark::kMillisecond)->ReportAggregatesOnly(true);
BENCHMARK(BM_Screen_Soldier5)->Unit(benchmark::kMillisecond)->ReportAggregatesOnly(true);
BENCHMARK(BM_Screen_SoldierCreateDialog5)->Unit(benchmark::kMillisecond)->ReportAggregatesOnly(true);
BENCHMARK(BM_Screen_Warehouse5)->Unit(benchmark::kMillisecond)->ReportAggregatesOnly(true);
BENCHMARK(BM_Screen_WorkshopProducts5)->Unit(benchmark::kMillisecond)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) { return orvan::bench::RunWindowBenchmarks(argc, argv, kRepetitions); }
