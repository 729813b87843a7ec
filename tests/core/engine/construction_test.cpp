/*
 * Checks how a plot is built, upgraded and cleared, how a defence work is raised, and what these
 * cost in gold and hours. Build, Update and Up set a timer in hours, and the matching success call
 * completes the work only once that timer is at zero or below. PlotList does this for a whole list
 * through RunHour and keeps yields and workshop level beside its plots, so the list tests hold
 * those kept figures against a fresh count or a second list. The price tests compare the formulas
 * with worked figures, up to levels where 32 bits are too few.
 */
#include <algorithm>
#include <cstdint>
#include <limits>
#include <ostream>
#include <vector>

#include "engine/prices.h"
#include "engine_test.h"
#include "model/build_model.h"
#include "model/city_model.h"
#include "model/defense_model.h"
#include "model/plot_list.h"
#include "world_builder.h"

namespace orvan::testing {
namespace {

using BuildModelOps = EngineTest;

// The code is set from the name, here 3, and the timer starts at 72 hours. IsBuild stays false
// until BuildSuccess finds the timer run out.
TEST_F(BuildModelOps, BuildStartsTheConstructionOfTheNamedBuilding) {
  BuildModel plot;
  plot.Build("兵营");
  EXPECT_EQ(plot.Name(), "兵营");
  EXPECT_EQ(plot.Type(), 3);
  EXPECT_EQ(plot.Level(), 1);
  EXPECT_FALSE(plot.IsBuild());
  EXPECT_EQ(plot.Time(), 72);

  plot.Build("城楼");  // not a building of the game: the code stays
  EXPECT_EQ(plot.Type(), 3);
}

TEST_F(BuildModelOps, UpdateStartsOnlyOnAFinishedIdleBuilding) {
  BuildModel plot;
  plot.Build("工部");
  // The building is still under construction, so the upgrade is refused and the 72 construction
  // hours stay on the timer.
  plot.Update();
  EXPECT_FALSE(plot.IsUpdate());
  EXPECT_EQ(plot.Time(), 72);

  plot = worlds::Plot("工部").Level(2).Built();
  plot.Update();
  // Upgrade hours are the cube of the present level times 24, so level 2 gives 8 x 24 = 192.
  EXPECT_TRUE(plot.IsUpdate());
  EXPECT_EQ(plot.Time(), 2 * 2 * 2 * 24);

  plot = worlds::Plot("工部").Level(2).Built().Upgrading().Hours(5);
  // A second Update during an upgrade must not restart the timer: 5 hours stay 5 instead of going
  // back to 192.
  plot.Update();
  EXPECT_EQ(plot.Time(), 5);
  plot.UpdateSuccess();
  EXPECT_EQ(plot.Level(), 2);  // not yet
  plot = worlds::Plot("工部").Level(2).Built().Upgrading().Hours(0);
  plot.UpdateSuccess();
  EXPECT_EQ(plot.Level(), 3);
  EXPECT_FALSE(plot.IsUpdate());
  EXPECT_EQ(plot.Time(), 0);
}

TEST_F(BuildModelOps, RemoveEmptiesThePlotWhateverWasUnderWay) {
  BuildModel plot = worlds::Plot("金矿").Level(4).Built().Hours(72);
  plot.Update();

  // Nothing of the level 4 mine or its running upgrade may survive: name, level, code, both flags
  // and the timer all go to the values of an empty plot, whose timer stands at -1.
  plot.Remove();
  EXPECT_EQ(plot.Name(), "空");
  EXPECT_EQ(plot.Level(), 1);
  EXPECT_EQ(plot.Type(), 0);
  EXPECT_FALSE(plot.IsBuild());
  EXPECT_FALSE(plot.IsUpdate());
  EXPECT_EQ(plot.Time(), -1);
}

TEST_F(BuildModelOps, BuildSuccessWaitsForTheTimeToRunOut) {
  BuildModel plot;
  plot.Build("农田");
  plot = worlds::Plot("农田").Hours(1);
  plot.BuildSuccess();
  EXPECT_FALSE(plot.IsBuild());
  // A timer can pass zero when an hour takes off more than is left, so the condition is zero or
  // below, not exactly zero.
  plot = worlds::Plot("农田").Hours(-3);
  plot.BuildSuccess();
  EXPECT_TRUE(plot.IsBuild());
}

TEST_F(BuildModelOps, DefenceUpSuccessNeedsAnUpgradeWhoseTimeHasRunOut) {
  // An expired timer alone is not enough: at -1 hours, but with no upgrade running, the level
  // stays 1.
  DefenseModel traps = worlds::Work().Hours(-1);
  traps.UpSuccess();  // nothing under way
  EXPECT_EQ(traps.Level(), 1);

  traps = worlds::Work(traps).Level(3);
  traps.Up();
  // Level 3 gives 27 x 24 = 648 hours, so the UpSuccess that follows at once must leave the level
  // alone.
  EXPECT_EQ(traps.Time(), 3 * 3 * 3 * 24);
  traps.UpSuccess();
  EXPECT_EQ(traps.Level(), 3);
  traps = worlds::Work(traps).Hours(0);
  traps.UpSuccess();
  EXPECT_EQ(traps.Level(), 4);
  EXPECT_EQ(traps.MaxValue(), 40);
}

// What the city keeps of its plots, after every kind of change, is what counting them again gives.
TEST_F(BuildModelOps, TheCitysWorkshopLevelAndYieldsFollowEveryChangeOfItsPlots) {
  CityModel city(0, "城", kPlayerCountryId);
  // Recounts the city from its plots and compares the result with the kept figures; the step text
  // tells which change broke them. A workshop is found by its code and counts in any state, even
  // while being built or upgraded, which is why it is taken before the idle check. Gold and food
  // are found by name and count only for idle plots, as the square of the level.
  auto expectCounted = [&](const char* step) {
    PlotYields counted;
    int workshop = 0;
    for (const BuildModel& plot : city.buildList) {
      if (plot.Type() == 6) workshop = std::max(workshop, plot.Level());
      if (!plot.IsIdle()) continue;
      const std::int64_t base = std::int64_t{plot.Level()} * plot.Level();
      if (plot.Name() == "金矿") counted.goldBase += base;
      if (plot.Name() == "农田") {
        counted.foodBase += base;
        ++counted.farms;
      }
    }
    EXPECT_EQ(city.WorkshopLevel(), workshop) << step;
    EXPECT_EQ(city.buildList.Yields().goldBase, counted.goldBase) << step;
    EXPECT_EQ(city.buildList.Yields().foodBase, counted.foodBase) << step;
    EXPECT_EQ(city.buildList.Yields().farms, counted.farms) << step;
  };
  city.buildList.Build(0, "金矿");
  city.buildList.Build(1, "工部");
  city.buildList.Build(2, "农田");
  expectCounted("under construction");
  // One call may take many hours at once: 72 covers the whole construction, so all three plots
  // finish together and the level 1 mine yields 1.
  city.buildList.RunHour(72);
  expectCounted("finished");
  EXPECT_EQ(city.buildList.Yields().goldBase, 1);
  city.buildList.Update(0);
  city.buildList.Update(1);
  expectCounted("upgrading");
  EXPECT_EQ(city.buildList.Yields().goldBase, 0) << "a mine being upgraded yields nothing";
  // An upgrade from level 1 takes 1 x 24 hours, so this single call finishes both the mine and the
  // workshop at level 2. The mine's base goes from 0 to 2 x 2 = 4.
  city.buildList.RunHour(24);
  expectCounted("upgraded");
  EXPECT_EQ(city.WorkshopLevel(), 2);
  EXPECT_EQ(city.buildList.Yields().goldBase, 4);
  city.buildList.Replace(2, BuildModel::Loaded({.name = "农田", .level = 5, .type = 1, .isBuild = true}));
  expectCounted("loaded");
  EXPECT_EQ(city.buildList.Yields().foodBase, 25) << "the name decides, whatever the code says";
  city.buildList.Add();
  city.buildList.Build(3, "工部");
  expectCounted("a second workshop");
  // The kept maximum cannot just be lowered by one or cleared here. The level 2 workshop goes, and
  // the one on plot 3, still under construction at level 1, must take over. Removing a plot
  // empties it in place, so indexes 2 and 3 below still mean the same plots.
  city.buildList.Remove(1);
  expectCounted("the higher workshop removed");
  EXPECT_EQ(city.WorkshopLevel(), 1) << "the other workshop's level";
  city.buildList.Remove(2);
  city.buildList.Remove(3);
  expectCounted("removed");
  EXPECT_EQ(city.WorkshopLevel(), 0);
  EXPECT_EQ(city.buildList.Yields().farms, 0);
}

// The plots of a city as their hours leave them, read from outside.
std::vector<PlotFields> FieldsOf(const PlotList& plots) {
  std::vector<PlotFields> fields;
  for (const BuildModel& plot : plots) fields.push_back(plot.Fields());
  return fields;
}

bool SameFields(const std::vector<PlotFields>& a, const std::vector<PlotFields>& b) {
  auto same = [](const PlotFields& x, const PlotFields& y) {
    return x.name == y.name && x.level == y.level && x.type == y.type && x.isBuild == y.isBuild &&
           x.isUpdate == y.isUpdate && x.time == y.time;
  };
  // With both end iterators given, lists of different lengths compare unequal instead of one being
  // read past its end.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), same);
}

// The hour takes its step off the busy timers without walking the plots until the first runs out;
// a list read after every hour and one never read must finish every plot in the same hour, and
// the hours between must leave each timer where the hours taken one by one would.
TEST_F(BuildModelOps, PlotsFinishInTheHourTheirTimersRunOutWhetherReadBetweenHoursOrNot) {
  PlotList watched;
  for (const BuildModel& plot : {
           BuildModel(worlds::Plot("金矿").Hours(72)),                                // built in hour 7
           BuildModel(worlds::Plot("农田").Level(2).Built().Upgrading().Hours(200)),  // upgraded in 19
           BuildModel(worlds::Plot("工部").Level(3).Built().Upgrading().Hours(0)),    // upgraded in 1
           BuildModel(worlds::Plot()),                                                // "空", marked in 1
           BuildModel(worlds::Plot("金矿").Level(4).Upgrading().Hours(30)),  // built in 3, upgraded in 4
           BuildModel(worlds::Plot("金矿").Level(5).Built().Upgrading().Hours(
               std::numeric_limits<int>::min() + 1)),  // upgraded in 1
       }) {
    watched.Add(plot);
  }
  // Copied before the first hour, so both lists start from the same timers and any later
  // difference comes from how they were read.
  PlotList unread = watched;
  constexpr int kStep = 11;
  // What the list should yield at the end of an hour. The checkpoints take hours on both sides of
  // a change: the 30-hour mine is built in hour 3 (33 hours gone) but adds its 25 only in hour 4,
  // and the 72-hour mine adds 1 in hour 7, when 77 hours have gone.
  struct Yielding {
    int hour;
    std::int64_t gold;
    std::int64_t food;
    int workshop;
  };
  // Gold 36 from the level-6 mine, 25 from the level-5 one, 1 from the new; food from the farm.
  const std::vector<Yielding> checkpoints = {{1, 36, 0, 4}, {3, 36, 0, 4},  {4, 61, 0, 4}, {6, 61, 0, 4},
                                             {7, 62, 0, 4}, {18, 62, 0, 4}, {19, 62, 9, 4}};
  for (int hour = 1; hour <= 30; ++hour) {
    watched.RunHour(kStep);
    unread.RunHour(kStep);
    for (const Yielding& at : checkpoints) {
      if (at.hour != hour) continue;
      EXPECT_EQ(unread.Yields().goldBase, at.gold) << "hour " << hour;
      EXPECT_EQ(unread.Yields().foodBase, at.food) << "hour " << hour;
      EXPECT_EQ(unread.WorkshopLevel(), at.workshop) << "hour " << hour;
    }
    // Only the watched list has its plots walked every hour. The other is asked for its yields and
    // workshop level alone until the loop is over.
    const std::vector<PlotFields> read = FieldsOf(watched);
    EXPECT_EQ(watched.Yields().goldBase, unread.Yields().goldBase) << "hour " << hour;
    EXPECT_EQ(watched.Yields().foodBase, unread.Yields().foodBase) << "hour " << hour;
    EXPECT_EQ(watched.WorkshopLevel(), unread.WorkshopLevel()) << "hour " << hour;
    // One hour before the plot finishes, its timer must show 72 - 66 = 6; the farm below likewise
    // shows 200 - 198 = 2 in hour 18.
    if (hour == 6) {
      EXPECT_EQ(read[0].time, 72 - 6 * kStep);
    }
    if (hour == 18) {
      EXPECT_EQ(read[1].time, 200 - 18 * kStep);
    }
  }
  EXPECT_TRUE(SameFields(FieldsOf(watched), FieldsOf(unread)));
  EXPECT_EQ(watched[4].Level(), 5) << "built in one hour, upgraded in the next";
}

// A plot changed while hours are owed to the others starts its work with none of them.
TEST_F(BuildModelOps, APlotChangedBetweenHoursOwesNoneOfTheHoursBeforeIt) {
  PlotList plots;
  plots.Add(worlds::Plot("金矿").Level(2).Built().Upgrading().Hours(500));
  plots.Add();
  plots.RunHour(1);  // the empty plot is marked built
  for (int hour = 0; hour < 10; ++hour) plots.RunHour(3);
  // By now 30 hours have gone by since the empty plot was marked. The farm must start from a full
  // 72, so that one more hour of 3 leaves 69, while the mine stands at 500 - 1 - 33 = 466.
  plots.Build(1, "农田");
  plots.RunHour(3);
  EXPECT_EQ(plots[1].Time(), 72 - 3);
  EXPECT_EQ(plots[0].Time(), 500 - 1 - 11 * 3);
  // Halving works on what is really left, 466 to 233, and 23 more hours of 3 bring it to 164.
  plots.HalveTime(0);
  for (int hour = 0; hour < 23; ++hour) plots.RunHour(3);
  EXPECT_EQ(plots[0].Time(), (500 - 1 - 11 * 3) / 2 - 23 * 3);
  EXPECT_TRUE(plots[1].IsIdle()) << "72 hours at 3 an hour: built in the 24th hour";
}

// One level with its expected figures. Buildings and defence works share the hours column, which
// is an int like their timers; prices and city hours need 64 bits.
struct PriceCase {
  int level;
  std::int64_t building;
  int buildingHours;
  std::int64_t city;
  std::int64_t cityHours;
  std::int64_t defence;
};

// Lets a failing case print its level instead of the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const PriceCase& c) { return out << "level " << c.level; }

class Prices : public ::testing::TestWithParam<PriceCase> {};

// With L as the level, a building costs L cubed x 1000 gold and L cubed x 24 hours, a city L x
// 10000 gold and L cubed x 100 hours, and a defence work L x 1000 gold. Level 13 gives 2197 x 1000
// = 2197000 gold.
TEST_P(Prices, AreFormedWithoutWrapping) {
  const PriceCase& c = GetParam();
  EXPECT_EQ(BuildingUpgradePrice(c.level), c.building);
  EXPECT_EQ(BuildingUpgradeHours(c.level), c.buildingHours);
  EXPECT_EQ(DefenceUpgradeHours(c.level), c.buildingHours);
  EXPECT_EQ(CityUpgradePrice(c.level), c.city);
  EXPECT_EQ(CityUpgradeHours(c.level), c.cityHours);
  EXPECT_EQ(DefenceUpgradePrice(c.level), c.defence);
}

INSTANTIATE_TEST_SUITE_P(Construction, Prices,
                         ::testing::Values(PriceCase{1, 1000, 24, 10000, 100, 1000},
                                           PriceCase{2, 8000, 192, 20000, 800, 2000},
                                           PriceCase{13, 2197000, 52728, 130000, 219700, 13000},
                                           PriceCase{25, 15625000, 375000, 250000, 1562500, 25000},
                                           // 130 x 130 x 130 x 1000 is past 2^31
                                           PriceCase{130, 2197000000, 52728000, 1300000, 219700000, 130000},
                                           // hours past the 32-bit timers are held at the largest int
                                           PriceCase{1000, 1000000000000, std::numeric_limits<int>::max(),
                                                     10000000, 100000000000, 1000000}));

TEST(ConstructionPrice, IsAHundredGoldForSeventyTwoHours) {
  EXPECT_EQ(ConstructionPrice(), 100);
  EXPECT_EQ(ConstructionHours(), 72);
}

// Formed in 32 bits this price would wrap to -2,097,967,296 and the charge would add gold.
TEST_F(BuildModelOps, ALevel130UpgradeIsRefusedToACityShortOfItsPrice) {
  CityModel& city = AddCity(kPlayerCountryId);
  // One gold short of 2,197,000,000: the charge is refused and must leave the gold untouched. With
  // one gold more than the price, exactly 1 remains.
  city.golds = 2196999999;
  EXPECT_FALSE(city.ReduceGolds(BuildingUpgradePrice(130)));
  EXPECT_EQ(city.golds, 2196999999);

  city.golds = 2197000001;
  EXPECT_TRUE(city.ReduceGolds(BuildingUpgradePrice(130)));
  EXPECT_EQ(city.golds, 1);
}

TEST_F(BuildModelOps, AnUpgradeTooLongForTheTimerStillRuns) {
  // 2000 cubed x 24 is 192,000,000,000 hours, far past an int, so the timer is held at the largest
  // value and the upgrade still begins.
  BuildModel plot = worlds::Plot("金矿").Level(2000).Built().Hours(72);
  plot.Update();
  EXPECT_TRUE(plot.IsUpdate());
  EXPECT_EQ(plot.Time(), std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace orvan::testing
