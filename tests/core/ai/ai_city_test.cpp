/*
 * Checks what a city run by the computer does by itself: building, upgrading, ordering goods,
 * turning equipment into soldiers, recruiting generals, drawing income and planning war. Each test
 * prepares one city of Wei, sets the hour where a step depends on it, and calls the engine's step
 * for that city. The tests of income and war go through RunAI, which decides by the hour what is
 * due. Many steps draw lots, so they are repeated many times and checked against bounds instead of
 * exact results.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>

#include "../war/war_world.h"
#include "model/text_utils.h"

namespace orvan::testing {
namespace {

class ComputerCity : public WarWorld {
 protected:
  void SetUp() override {
    WarWorld::SetUp();
    // Points at the city in the current state, so a test that calls SetUp again must reach the
    // city through this field and keep no older pointer.
    city = &Own(33, kWei, "魏主城");
    // The plan goes by position: plot i gets the i-th name.
    city->aiBuildList = {"金矿", "农田", "工部", "兵营", "马厩", "靶场", "马厩", "金矿"};
  }

  // Every hour falls on the same date, so tests vary nothing but the hour.
  void AtHour(int hour) { state->timeDate = GameDate::Of(700, 3, 4, hour); }

  const BuildModel& Plot(std::size_t index) { return city->buildList.at(index); }

  void FinishedBuilding(std::size_t index, const std::string& name, int level) {
    worlds::City(*state, *city).Plot(index, worlds::Plot(name).Level(level).Built());
  }

  // The plot at `index` finished and idle again, its timer left as it was.
  void Idle(std::size_t index) {
    // A reference to the very plot that is replaced below. Its values are copied into the new plot
    // before the old one goes.
    const BuildModel& plot = Plot(index);
    worlds::City(*state, *city)
        .Plot(index,
              worlds::Plot(plot.Name()).Type(plot.Type()).Level(plot.Level()).Built().Hours(plot.Time()));
  }

  TUtils& Engine() { return TUtils::GetInstance(); }

  CityModel* city = nullptr;
};

TEST_F(ComputerCity, BuildsThePlanOnEveryEmptyPlotAtHourTwoFreeOfCharge) {
  struct Case {
    int difficulty;
    int hours;
  };
  // The hours are 72 divided by the difficulty, so the computer builds faster in a harder game.
  for (const Case& c : {Case{1, 72}, Case{2, 48}, Case{3, 24}}) {
    // SetUp and TearDown run for each case on top of the pair the test framework calls, so both
    // have to stand being repeated.
    SetUp();
    state->difficulty = c.difficulty;
    city->golds = 0;
    AtHour(2);
    Engine().RunAIBuild(*state, *city);
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(Plot(i).Name(), city->aiBuildList[i]) << c.difficulty;
      EXPECT_EQ(Plot(i).Type(), *Common::buildMap().Find(city->aiBuildList[i]));
      // IsBuild is true only for a finished building. These have just been started and carry their
      // hours in Time.
      EXPECT_FALSE(Plot(i).IsBuild());
      EXPECT_EQ(Plot(i).Time(), c.hours) << c.difficulty;
    }
    EXPECT_EQ(city->golds, 0);
    TearDown();
  }
}

TEST_F(ComputerCity, BuildsOnlyAtHourTwo) {
  for (int hour : {0, 1, 3, 12, 23}) {
    AtHour(hour);
    Engine().RunAIBuild(*state, *city);
    EXPECT_TRUE(Plot(0).IsEmptyPlot()) << hour;
  }
}

TEST_F(ComputerCity, PlotBeyondThePlanIsBuiltFromThePlansPool) {
  city->aiBuildList = {"金矿", "农田", "工部"};
  // Plots from index 3 on have no entry in the shortened plan. With at least 40 of them and even
  // draws from five buildings, the chance that one never comes up is below one in a thousand.
  for (int i = 0; i < 40; ++i) worlds::City(*state, *city).AddPlot();
  AtHour(2);
  Engine().RunAIBuild(*state, *city);
  std::set<std::string> drawn;
  for (std::size_t i = 3; i < city->buildList.size(); ++i) {
    const BuildModel& plot = Plot(i);
    EXPECT_FALSE(plot.IsEmptyPlot());
    EXPECT_NE(std::find(Common::aiBuildPool().begin(), Common::aiBuildPool().end(), plot.Name()),
              Common::aiBuildPool().end())
        << plot.Name();
    drawn.insert(plot.Name());
  }
  EXPECT_EQ(drawn.size(), 5U);              // every building of the pool comes up
  EXPECT_EQ(city->aiBuildList.size(), 3U);  // the plan itself never changes
}

TEST_F(ComputerCity, UpgradeRestartsWhateverRunsWithTheComputersTime) {
  struct Case {
    int level;
    int difficulty;
    bool built;
    bool upgrading;
    int hours;
  };
  // The hours fit 24 * level cubed, held at INT_MAX and then divided by the difficulty. Level 2
  // gives 24 * 8 = 192; level 3 gives 648, so 324 at difficulty 2 and 216 at 3. Level 448 is the
  // first whose product no longer fits an int. Level 1000 at difficulty 3 shows that the limit
  // comes before the division, and difficulty 0 counts as 1.
  for (const Case& c : {Case{2, 1, true, false, 192}, Case{3, 2, true, true, 324},
                        Case{3, 3, false, false, 216}, Case{448, 1, true, false, INT_MAX},
                        Case{1000, 3, true, false, INT_MAX / 3}, Case{2, 0, true, false, 192}}) {
    // The 5 hours stand for a timer already running; UpdateAI overwrites them in every case.
    BuildModel plot = worlds::Plot("金矿").Level(c.level).Built(c.built).Upgrading(c.upgrading).Hours(5);
    plot.UpdateAI(c.difficulty);
    EXPECT_EQ(plot.Time(), c.hours) << c.level << " " << c.difficulty;
    EXPECT_EQ(plot.IsUpdate(), c.built) << "a construction still under way is not an upgrade";
  }
}

TEST_F(ComputerCity, CityLevelUpStartsOnceAndCostsNothing) {
  city->level = 4;
  city->golds = 0;
  city->UpForAi();
  EXPECT_TRUE(city->isUp);
  EXPECT_EQ(city->time, 6400);
  // 10 stands for a countdown well under way. A second start would set it back to 6400.
  city->time = 10;
  city->UpForAi();
  EXPECT_EQ(city->time, 10);
  EXPECT_EQ(city->golds, 0);
}

TEST_F(ComputerCity, NowAndThenUpgradesBuildingsTheCityAndFillsItsDefences) {
  FinishedBuilding(0, "金矿", 1);
  FinishedBuilding(1, "农田", 1);
  FinishedBuilding(2, "工部", 1);
  AtHour(2);
  int upgrades = 0;
  bool cityUp = false;
  bool defenceUp = false;
  for (int day = 0; day < 1000; ++day) {
    // Each day begins with every plot finished and idle, so yesterday's upgrade is neither in the
    // way nor counted twice.
    for (std::size_t plot = 0; plot < city->buildList.size(); ++plot) Idle(plot);
    Engine().RunAIBuild(*state, *city);
    for (const BuildModel& plot : city->buildList) upgrades += plot.IsUpdate() ? 1 : 0;
    cityUp = cityUp || city->isUp;
    for (const DefenseModel& defence : city->defensesList) {
      if (!defence.IsBuild()) continue;
      defenceUp = true;
      // A defence the computer sets up is filled to its maximum at once.
      EXPECT_EQ(defence.Value(), defence.MaxValue());
    }
  }
  // 1 in 100 for each of three plots a day.
  EXPECT_GT(upgrades, 10);
  // 1000 days with three plots at 1 in 100 give about 30 upgrades, so bounds of 10 and 60 leave
  // ample room for chance.
  EXPECT_LT(upgrades, 60);
  EXPECT_TRUE(cityUp);
  EXPECT_TRUE(defenceUp);
}

TEST_F(ComputerCity, WithoutAWorkshopOrdersNothing) {
  FinishedBuilding(0, "金矿", 5);
  // Orders are drawn by chance, so a single quiet hour would prove nothing.
  for (int hour = 0; hour < 500; ++hour) Engine().RunAIProp(*city);
  EXPECT_TRUE(city->propBuildList.empty());
}

TEST_F(ComputerCity, WorkshopOrdersGoodsOfItsLevelUntilTheQueueHoldsEight) {
  FinishedBuilding(0, "工部", 2);
  // a workshop still under construction counts too
  worlds::City(*state, *city).Plot(1, worlds::Plot("工部").Type(6).Level(3));
  std::set<std::string> kinds;
  for (int hour = 0; hour < 2000; ++hour) {
    Engine().RunAIProp(*city);
    ASSERT_LE(city->propBuildList.size(), 8U);
    for (const PropModel& order : city->propBuildList) {
      // 三级 is the level of the unfinished workshop; the finished one alone would give 二级.
      EXPECT_TRUE(order.name.Text().rfind("三级", 0) == 0) << order.name;
      EXPECT_GE(order.count, 1);
      EXPECT_LE(order.count, 100);
      // Ten hours a unit, the same as for an order of the player's.
      EXPECT_EQ(order.time, order.count * 10);
      kinds.insert(order.name);
    }
    // For 1500 hours a full queue is emptied, so that enough orders are drawn for all five kinds
    // to appear. After that it is left alone, to show that ordering stops at eight.
    if (hour < 1500 && city->propBuildList.size() == 8U) city->propBuildList.clear();
  }
  EXPECT_EQ(city->propBuildList.size(), 8U);  // the last 500 hours filled it and then it stopped
  EXPECT_EQ(kinds,
            (std::set<std::string>{"三级步兵装备", "三级弓兵装备", "三级骑兵装备", "三级陷阱", "三级砖"}));
}

TEST_F(ComputerCity, WorkshopAboveTheLastLevelWordOrdersTheTopLevel) {
  // Level 31 lies above 25, the last level with a word, so the goods are 二五级. The loop below ends
  // with the first order, however many hours the draw takes.
  FinishedBuilding(0, "工部", 31);
  while (city->propBuildList.empty()) Engine().RunAIProp(*city);
  EXPECT_TRUE(city->propBuildList[0].name.Text().rfind("二五级", 0) == 0) << city->propBuildList[0].name;
}

TEST_F(ComputerCity, EquipmentBecomesSoldiersAtOnceAndInTraining) {
  city->AddProp("二级步兵装备", 40);
  city->AddProp("一级砖", 6);
  city->AddProp("一级骑兵装备", 5);
  city->AddProp("粮食", 9);
  // Cavalry of the same kind already stands here, so the new soldiers must join the stack and not
  // replace it.
  Garrison(*city, {Stack("一级骑兵", 1, 100)});
  Engine().RunAISoldier(*city);

  // One to ten soldiers of each kind join at once, drawn by chance. For the cavalry they come on
  // top of the 100 already there, hence 101 to 110.
  const std::int64_t infantry = city->soldierMap.Find("二级步兵")->count;
  EXPECT_GE(infantry, 1);
  EXPECT_LE(infantry, 10);
  EXPECT_EQ(city->soldierMap.Find("二级步兵")->level, 2);
  const std::int64_t cavalry = city->soldierMap.Find("一级骑兵")->count;
  EXPECT_GE(cavalry, 101);
  EXPECT_LE(cavalry, 110);

  // One training order for each kind of equipment, in warehouse order, with the bricks between
  // them passed over.
  ASSERT_EQ(city->soldierBuildList.size(), 2U);
  EXPECT_EQ(city->soldierBuildList[0].Name(), "二级步兵");
  EXPECT_EQ(city->soldierBuildList[0].level, 2);
  EXPECT_EQ(city->soldierBuildList[0].Type(), 0);
  // The whole stock of 40 goes into training; the soldiers who joined at once are not taken off
  // it. At ten hours each that makes 400.
  EXPECT_EQ(city->soldierBuildList[0].count, 40);
  EXPECT_EQ(city->soldierBuildList[0].time, 400);
  EXPECT_EQ(city->soldierBuildList[1].Name(), "一级骑兵");
  EXPECT_EQ(city->soldierBuildList[1].Type(), 2);
  EXPECT_EQ(city->soldierBuildList[1].count, 5);
  EXPECT_EQ(city->soldierBuildList[1].time, 50);

  EXPECT_FALSE(city->warehouse.Contains("二级步兵装备"));
  EXPECT_FALSE(city->warehouse.Contains("一级骑兵装备"));
  EXPECT_EQ(city->warehouse.Find("一级砖")->count, 6);  // bricks and traps are never used
  EXPECT_EQ(city->GetFoods(), 9);
}

TEST_F(ComputerCity, NoEquipmentOrAFullQueueGivesNoSoldiers) {
  city->AddProp("一级陷阱", 3);
  Engine().RunAISoldier(*city);
  EXPECT_TRUE(city->soldierMap.empty());
  EXPECT_TRUE(city->soldierBuildList.empty());

  // Eight orders fill the training queue. Then no soldiers join at once either, and the equipment
  // stays unspent for a later hour.
  for (int i = 0; i < 8; ++i) city->QueueSoldiers(Stack("一级步兵", 1, 1));
  city->AddProp("一级步兵装备", 3);
  Engine().RunAISoldier(*city);
  EXPECT_TRUE(city->soldierMap.empty());
  EXPECT_EQ(city->soldierBuildList.size(), 8U);
  EXPECT_EQ(city->warehouse.Find("一级步兵装备")->count, 3);
}

TEST_F(ComputerCity, EquipmentOfAnUnknownLevelStaysInTheWarehouse) {
  // The first name has a level beyond the last known word and the second has none, so no kind of
  // soldier can be read from either.
  city->AddProp("三十级步兵装备", 3);
  city->AddProp("步兵装备", 2);
  Engine().RunAISoldier(*city);
  EXPECT_TRUE(city->soldierMap.empty());
  EXPECT_EQ(city->warehouse.size(), 2U);
}

TEST_F(ComputerCity, RecruitingSlowsWithTheNumberOfGenerals) {
  struct Case {
    std::size_t generals;
    int minPerThousand;
    int maxPerThousand;
  };
  // The bounds lie around 700, 400 and 100 recruits in a thousand days: up to four generals are in
  // the first band, seven in the second, thirty in the last. From 31 on nobody is recruited, so
  // that case is exact.
  for (const Case& c :
       {Case{0, 650, 750}, Case{4, 650, 750}, Case{7, 350, 450}, Case{30, 70, 130}, Case{31, 0, 0}}) {
    int recruited = 0;
    for (int day = 0; day < 1000; ++day) {
      // The list is set back to the same number every day. Recruits left in it would move the city
      // into a slower band.
      city->generalList.assign(c.generals, General("旧", 1, 1));
      Engine().RunAiGeneral(*city);
      recruited += static_cast<int>(city->generalList.size() - c.generals);
    }
    EXPECT_GE(recruited, c.minPerThousand) << c.generals;
    EXPECT_LE(recruited, c.maxPerThousand) << c.generals;
  }
}

TEST_F(ComputerCity, RecruitsFreshGeneralsOfTheFirstFiveGrades) {
  std::set<int> stars;
  for (int day = 0; day < 300; ++day) {
    // Emptying the list keeps the city at its best chance of about 7 in 10, which gives some 210
    // generals in 300 days, plenty for all five grades to appear.
    city->generalList.clear();
    Engine().RunAiGeneral(*city);
    for (const GeneralModel& general : city->generalList) {
      EXPECT_EQ(general.level, 1);
      stars.insert(general.star);
    }
  }
  EXPECT_EQ(stars, (std::set<int>{1, 2, 3, 4, 5}));
}

TEST_F(ComputerCity, DailyIncomeAtHourOneOnly) {
  city->golds = 1000;
  // The whole day runs through RunAI, so this also shows that whatever the computer does at the
  // other hours, building at hour 2 included, leaves gold and food alone.
  for (int hour = 0; hour < 24; ++hour) {
    AtHour(hour);
    const std::int64_t gold = city->golds;
    const std::int64_t food = city->GetFoods();
    Engine().RunAI(*state, *city);
    if (hour == 1) {
      // Gold and food each grow by 1 to 200 a day.
      EXPECT_GE(city->golds - gold, 1);
      EXPECT_LE(city->golds - gold, 200);
      EXPECT_GE(city->GetFoods() - food, 1);
      EXPECT_LE(city->GetFoods() - food, 200);
    } else {
      EXPECT_EQ(city->golds, gold) << hour;
      EXPECT_EQ(city->GetFoods(), food) << hour;
    }
  }
}

TEST_F(ComputerCity, WarPlanningRunsAtHourThreeOnly) {
  // Only ownerless neighbours and an army large enough to take one.
  Garrison(*city, {Stack("一级步兵", 1, 100000)});
  for (int hour = 0; hour < 24; ++hour) {
    AtHour(hour);
    // Hour 3 is left out of this pass, so an army found after it could only have been sent at a
    // wrong hour.
    if (hour == 3) continue;
    Engine().RunAI(*state, *city);
  }
  EXPECT_TRUE(state->attrList.empty());
  AtHour(3);
  // The computer gets up to five days to decide on a march, and the loop ends as soon as one is
  // under way.
  for (int day = 0; day < 5 && state->attrList.empty(); ++day) Engine().RunAI(*state, *city);
  EXPECT_FALSE(state->attrList.empty());
}

}  // namespace
}  // namespace orvan::testing
