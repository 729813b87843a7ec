/*
 * Puts a computer city with a chosen garrison, neighbours and difficulty on the map and checks
 * which expeditions leave it. RunAiAttr plays one day's decision for a city and may add several
 * expeditions to state->attrList; AIAttr sends one to a given target, so the split of soldiers and
 * generals can be tested without the dice. What is sent is taken out of the city, so a test that
 * counts expeditions over many days refills the garrison and empties the list. Tests that loop
 * over whole scenarios call SetUp and TearDown themselves to get a fresh world for each pass.
 */
#include <gtest/gtest.h>

#include <set>

#include "../war/war_world.h"

namespace orvan::testing {
namespace {

class ComputerWar : public WarWorld {
 protected:
  TUtils& Engine() { return TUtils::GetInstance(); }

  // Surrounds `center` with cities of `owner` on every side the grid has.
  void Surround(int center, int owner) {
    // The list numbers cities from 1 and holds -1 for a side without a neighbour, while Own takes
    // an index from 0. For corner city 0 the numbers 2 and 11 become cities 1 and 10.
    for (int number : XUtils::GetCityList(center)) {
      if (number != -1) Own(number - 1, owner, "邻城");
    }
  }

  static std::int64_t Marching(const AttrModel& attr) {
    std::int64_t total = 0;
    for (const auto& [name, stack] : attr.soldierList) total += stack.count;
    return total;
  }
};

TEST_F(ComputerWar, AHostileCountryStrikesBackWithHalfItsArmyAndAllItsGenerals) {
  // Over many seeds: the strike back always comes first; a second expedition on the same day goes
  // to the ownerless neighbour with half of what was left and no generals.
  bool sawSecond = false;
  // Google Test has already run SetUp before the body and runs TearDown after it, so both must
  // stand being called twice in a row.
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    SetUp();
    GameRandom::Seed(seed);
    state->FindCountry(kWei)->enemy = true;
    Own(90, kPlayerCountryId, "大汉主城");
    Own(9, kPlayerCountryId, "大汉二城");
    CityModel& city = Own(44, kWei, "魏城");
    Surround(44, kWei);
    // Has to follow Surround, which gives 45 to kWei with the other neighbours. It leaves one
    // ownerless target beside the city.
    Own(45, kNobody, "空城");
    Garrison(city, {Stack("一级步兵", 1, 2000), Stack("二级弓兵", 2, 1000)});
    for (int i = 0; i < 6; ++i) city.generalList.push_back(General("将", 1, 5));
    Engine().RunAiAttr(*state, city);

    ASSERT_GE(state->attrList.size(), 1U);
    const AttrModel& strike = state->attrList[0];
    EXPECT_TRUE(strike.endCity == 90 || strike.endCity == 9) << strike.endCity;
    EXPECT_EQ(strike.soldierList.Find("一级步兵")->count, 1000);
    EXPECT_EQ(strike.soldierList.Find("二级弓兵")->count, 500);
    EXPECT_EQ(strike.soldierList.Find("二级弓兵")->level, 2);
    EXPECT_EQ(strike.generalList.size(), 6U);
    EXPECT_EQ(strike.startCity, 44);
    EXPECT_EQ(strike.countryId, kWei);
    EXPECT_EQ(strike.cost, 0);
    EXPECT_TRUE(strike.propList.empty());
    // Travel takes 24 hours per unit of distance, which is why the expansion to adjacent city 45
    // takes exactly 24.
    EXPECT_EQ(strike.time, XUtils::GetPostion(44, strike.endCity) * 24);
    if (state->attrList.size() >= 2) {
      sawSecond = true;
      const AttrModel& expansion = state->attrList[1];
      EXPECT_EQ(expansion.endCity, 45);
      EXPECT_EQ(expansion.time, 24);
      // The strike took 1500 of the 3000 soldiers, and half of the remaining 1500 is 750. It also
      // took all six generals, so none are left to go along.
      EXPECT_EQ(Marching(expansion), 750);
      EXPECT_TRUE(expansion.generalList.empty());
    }
    EXPECT_LE(state->attrList.size(), 3U);
    TearDown();
  }
  // Without this the checks inside the if could be skipped for every seed and the test would still
  // pass.
  EXPECT_TRUE(sawSecond);
}

TEST_F(ComputerWar, ArmiesTooSmallNeverLeave) {
  struct Case {
    std::int64_t soldiers;
    int neighbours;  // owner of every neighbour
    bool enemy;
  };
  // An owned target needs more than 1000 soldiers, so exactly 1000 is still refused; 200 is too
  // few even for an ownerless one.
  for (const Case& c :
       {Case{1000, kWu, true}, Case{1000, kPlayerCountryId, true}, Case{200, kNobody, false}}) {
    SetUp();
    state->difficulty = 3;
    state->FindCountry(kWei)->enemy = c.enemy;
    Own(99, kPlayerCountryId, "大汉主城");
    CityModel& city = Own(44, kWei, "魏城");
    Surround(44, c.neighbours);
    Garrison(city, {Stack("一级步兵", 1, c.soldiers)});
    // At difficulty 3 the dice favour an attack on more than half of the days, so 300 quiet days
    // cannot be luck.
    for (int day = 0; day < 300; ++day) Engine().RunAiAttr(*state, city);
    EXPECT_TRUE(state->attrList.empty()) << c.soldiers;
    // A refused expedition must leave the garrison whole, not halve it first and then give up.
    EXPECT_EQ(city.GetSoldierMapCount(), c.soldiers);
    TearDown();
  }
}

TEST_F(ComputerWar, ACitySurroundedByItsOwnCountryAtPeaceStaysHome) {
  state->difficulty = 3;
  Own(99, kPlayerCountryId, "大汉主城");
  CityModel& city = Own(44, kWei, "魏城");
  Surround(44, kWei);
  // So large an army rules out size as the reason for staying; what is missing is a neighbour of
  // another owner.
  Garrison(city, {Stack("一级步兵", 1, 1000000)});
  for (int day = 0; day < 300; ++day) Engine().RunAiAttr(*state, city);
  EXPECT_TRUE(state->attrList.empty());
}

TEST_F(ComputerWar, AggressionIsTriedMoreOftenTheHigherTheDifficulty) {
  // A corner city whose two neighbours belong to another country: only the aggression option
  // can fire, on 9 days in 10 times 2, 4 or 6 in 10.
  struct Case {
    int difficulty;
    int expectedPerThousand;
  };
  // Expected counts are days times both chances: 1000 * 0.9 * 0.2 = 180, then 360 and 540.
  for (const Case& c : {Case{1, 180}, Case{2, 360}, Case{3, 540}}) {
    SetUp();
    state->difficulty = c.difficulty;
    CityModel& city = Own(0, kWei, "魏城");
    Surround(0, kWu);
    int sent = 0;
    for (int day = 0; day < 1000; ++day) {
      // Each expedition halves the garrison. Without the refill 5000 would shrink to 2500, 1250
      // and 625, and the third departure would be the last.
      city.soldierMap.clear();
      Garrison(city, {Stack("一级步兵", 1, 5000)});
      Engine().RunAiAttr(*state, city);
      sent += static_cast<int>(state->attrList.size());
      for (auto& attr : state->attrList) {
        EXPECT_TRUE(attr.endCity == 1 || attr.endCity == 10);
      }
      state->attrList.clear();
    }
    // The standard deviation of such a count is at most about 16, so 50 allows roughly three of
    // them.
    EXPECT_NEAR(sent, c.expectedPerThousand, 50) << c.difficulty;
    TearDown();
  }
}

TEST_F(ComputerWar, OwnerlessNeighboursWeighDoubleInTheAggressionDraw) {
  // City 0: neighbour 1 ownerless, neighbour 10 of another country. The expansion always goes to 1;
  // the aggression picks from {1, 1, 10}.
  state->difficulty = 3;
  CityModel& city = Own(0, kWei, "魏城");
  Own(10, kWu, "吴城");
  int toOwned = 0;
  int aggressions = 0;
  for (int day = 0; day < 3000; ++day) {
    city.soldierMap.clear();
    // Two departures in a day leave 25000 of these, so army size never decides whether the second
    // one goes.
    Garrison(city, {Stack("一级步兵", 1, 100000)});
    Engine().RunAiAttr(*state, city);
    if (!state->attrList.empty()) {
      EXPECT_EQ(state->attrList[0].endCity, 1);
    }
    // The expansion comes first, so a second entry means that the aggression fired as well, and
    // its target is the one to count.
    if (state->attrList.size() == 2) {
      ++aggressions;
      toOwned += state->attrList[1].endCity == 10 ? 1 : 0;
    }
    state->attrList.clear();
  }
  EXPECT_NEAR(static_cast<double>(toOwned) / aggressions, 1.0 / 3, 0.05);
}

TEST_F(ComputerWar, AnOddStackKeepsAndSendsHalfRoundedDown) {
  CityModel& city = Own(44, kWei, "魏城");
  Garrison(city, {Stack("一级步兵", 1, 2), Stack("一级弓兵", 1, 400), Stack("一级骑兵", 1, 7)});
  // The last argument is true for an ownerless target, for which these 409 soldiers are enough.
  Engine().AIAttr(*state, city, 45, true);
  ASSERT_EQ(state->attrList.size(), 1U);
  const AttrModel& attr = state->attrList[0];
  // A stack of 2 stays home whole, yet the expedition still carries an entry for it with a count
  // of 0.
  EXPECT_EQ(attr.soldierList.Find("一级步兵")->count, 0);
  EXPECT_EQ(attr.soldierList.Find("一级弓兵")->count, 200);
  EXPECT_EQ(attr.soldierList.Find("一级骑兵")->count, 3);
  EXPECT_EQ(city.soldierMap.Find("一级步兵")->count, 2);
  EXPECT_EQ(city.soldierMap.Find("一级弓兵")->count, 200);
  EXPECT_EQ(city.soldierMap.Find("一级骑兵")->count, 3);
  // The expedition must hold its own record, so that losses on the march do not change the
  // garrison.
  EXPECT_NE(attr.soldierList.Find("一级弓兵"), city.soldierMap.Find("一级弓兵"));
}

TEST_F(ComputerWar, HalfTheGeneralsGoToAnOwnerlessCityAndNoneFromASmallStaff) {
  struct Case {
    int generals;
    std::size_t leaving;
  };
  // Half the generals leave, rounded down: 5 gives 2. A staff of 2 is the exception and sends none
  // instead of 1.
  for (const Case& c : {Case{2, 0}, Case{3, 1}, Case{5, 2}, Case{6, 3}}) {
    // The world is not rebuilt between cases, so generals, soldiers and expeditions of the
    // previous case are cleared by hand.
    CityModel& city = Own(44, kWei, "魏城");
    city.generalList.clear();
    city.soldierMap.clear();
    state->attrList.clear();
    Garrison(city, {Stack("一级步兵", 1, 300)});
    std::set<std::uint64_t> all;
    for (int i = 0; i < c.generals; ++i) {
      city.generalList.push_back(General("将", 1, 5));
      // All the generals share one name, so the serial is what tells them apart.
      all.insert(city.generalList.back().serial.Value());
    }
    Engine().AIAttr(*state, city, 45, true);
    ASSERT_EQ(state->attrList.size(), 1U);
    const GeneralList& leaving = state->attrList[0].generalList;
    EXPECT_EQ(leaving.size(), c.leaving) << c.generals;
    EXPECT_EQ(city.generalList.size() + leaving.size(), static_cast<std::size_t>(c.generals));
    std::set<std::uint64_t> seen;
    for (const GeneralModel& general : leaving) seen.insert(general.serial.Value());
    for (const GeneralModel& general : city.generalList) seen.insert(general.serial.Value());
    EXPECT_EQ(seen, all);  // every general is in exactly one place
  }
}

TEST_F(ComputerWar, AnOwnedTargetTakesAllGeneralsAndNeedsMoreThanAThousand) {
  CityModel& city = Own(44, kWei, "魏城");
  // One more than the refused 1000, so this is the smallest army that leaves; 1001 / 2 sends 500.
  Garrison(city, {Stack("一级步兵", 1, 1001)});
  city.generalList = {General("甲", 1, 5), General("乙", 1, 5)};
  Engine().AIAttr(*state, city, 43, false);
  ASSERT_EQ(state->attrList.size(), 1U);
  // Both generals go, although the same staff of two would stay home if the target were ownerless.
  EXPECT_EQ(state->attrList[0].generalList.size(), 2U);
  EXPECT_TRUE(city.generalList.empty());
  EXPECT_EQ(Marching(state->attrList[0]), 500);
  // What is left (500) is too small for a second one.
  Engine().AIAttr(*state, city, 43, false);
  EXPECT_EQ(state->attrList.size(), 1U);
}

}  // namespace
}  // namespace orvan::testing
