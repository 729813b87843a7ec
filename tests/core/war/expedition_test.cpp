/*
 * Checks the hourly march of expeditions and what their arrival does. Send gives an expedition 24
 * hours for each step between its cities; each hour of Tick brings it closer, and with no time
 * left it arrives, leaves the list and either reinforces a city of its own country or attacks.
 * Whose city it is gets decided on arrival, so turning an expedition around takes no more than a
 * new endCity. The handles find their expedition by serial and can be read only while it is in the
 * list.
 */
#include <gtest/gtest.h>

#include "war_world.h"

namespace orvan::testing {
namespace {

using RunAttrMarch = WarWorld;

TEST_F(RunAttrMarch, OneStepExpeditionArrivesInTheTwentyFourthHour) {
  Own(3, kWei, "魏城");
  Own(4, kWei, "魏二城");
  Send(kWei, 3, 4, {Stack("一级步兵", 1, 10)});
  // After 23 of the 24 hours the expedition still waits with 1 hour left, and none of its men are
  // in the target.
  Tick(23);
  ASSERT_EQ(state->attrList.size(), 1U);
  EXPECT_EQ(state->attrList[0].time, 1);
  EXPECT_FALSE(state->City(4).soldierMap.Contains("一级步兵"));
  Tick();
  EXPECT_TRUE(state->attrList.empty());
  EXPECT_EQ(state->City(4).soldierMap.Find("一级步兵")->count, 10);
}

TEST_F(RunAttrMarch, ExpeditionWithoutDistanceReinforcesItsOriginNextHour) {
  CityModel& home = Own(12, kPlayerCountryId, "大汉主城");
  Send(kPlayerCountryId, 12, 12, {Stack("一级弓兵", 1, 7)});
  // No distance means 0 hours, yet the men join only when the next hour is run.
  EXPECT_EQ(state->attrList[0].time, 0);
  Tick();
  EXPECT_TRUE(state->attrList.empty());
  EXPECT_EQ(home.GetSoldierMapCount(), 7);
}

TEST_F(RunAttrMarch, ReinforcementMergesEverythingAndLogsNothing) {
  CityModel& city = Own(20, kWu, "吴城");
  Garrison(city, {Stack("一级步兵", 1, 50)});
  const GeneralModel resident = General("甲", 1, 10);
  city.generalList.push_back(resident);
  city.golds = 100;
  city.AddProp("粮食", 5);

  const worlds::Expedition attr = Send(kWu, 21, 20, {Stack("一级步兵", 1, 20), Stack("二级骑兵", 2, 3)});
  const SoldierModel cavalry = *attr->soldierList.Find("二级骑兵");
  const GeneralModel newcomer = General("乙", 4, 20);
  attr->generalList.push_back(newcomer);
  worlds::Expedition(attr)
      .Goods(worlds::Goods("粮食").Count(30))
      .Goods(worlds::Goods("一级弓兵装备").Count(2));
  attr->cost = 250;
  Tick(24);

  // Stacks of one name add up, 50 + 20 = 70; a name new to the city becomes a stack of its own.
  EXPECT_EQ(city.soldierMap.Find("一级步兵")->count, 70);
  EXPECT_TRUE(SameStack(*city.soldierMap.Find("二级骑兵"), cavalry));  // the stack itself moved in
  EXPECT_EQ(worlds::Serials(city.generalList), worlds::Serials({resident, newcomer}));
  EXPECT_EQ(city.generalList[1].level, 4);  // no level for a reinforcement
  EXPECT_EQ(city.GetFoods(), 35);
  EXPECT_EQ(city.warehouse.Find("一级弓兵装备")->count, 2);
  EXPECT_EQ(city.golds, 350);
  EXPECT_EQ(city.Ascription(), kWu);
  EXPECT_TRUE(state->messageList.empty());
  EXPECT_EQ(Ports().dialogs.BattleReports().size(), 0U);
}

TEST_F(RunAttrMarch, NegativeGoldCarriedAddsNothing) {
  CityModel& city = Own(20, kWu, "吴城");
  city.golds = 100;
  // Taken as a debt this would leave 60 gold; a negative sum is skipped and the 100 stay.
  Send(kWu, 20, 20)->cost = -40;
  Tick();
  EXPECT_EQ(city.golds, 100);
}

TEST_F(RunAttrMarch, TwoArrivalsInOneHourAreHandledNewestFirst) {
  // Both reach the ownerless city 55 in the same hour. Wu's expedition, sent later, arrives first
  // and takes the empty city; Wei's, without soldiers, then attacks Wu's new city and is wiped out.
  Send(kWei, 54, 55);
  Send(kWu, 56, 55, {Stack("一级步兵", 1, 1)});
  Tick(24);
  EXPECT_TRUE(state->attrList.empty());
  const CityModel& city = state->City(55);
  EXPECT_EQ(city.Ascription(), kWu);
  ASSERT_EQ(state->messageList.size(), 2U);
  EXPECT_EQ(state->messageList[1], Logged("吴国成功的拿下了" + city.Name()));
  EXPECT_EQ(state->messageList[0], Logged("魏国进攻" + city.Name() + "失败,全军覆没"));
}

TEST_F(RunAttrMarch, OnlyArrivalsLeaveTheListAndTheOthersKeepTheirOrder) {
  Own(0, kWei, "魏城");
  Own(1, kWei, "魏二城");
  const worlds::Expedition far = Send(kWei, 0, 9);
  // The one-step expedition sits between two long ones, so its removal shows whether the
  // neighbours keep their order.
  Send(kWei, 0, 1);
  const worlds::Expedition farther = Send(kWei, 0, 99);
  Tick(24);
  ASSERT_EQ(state->attrList.size(), 2U);
  EXPECT_EQ(state->attrList[0].serial, far.Serial());
  EXPECT_EQ(state->attrList[1].serial, farther.Serial());
  // Nine steps make 216 hours, less the 24 run: 192.
  EXPECT_EQ(far->time, 9 * 24 - 24);
}

TEST_F(RunAttrMarch, RecalledExpeditionArrivesHomeAfterTheHoursItStillHad) {
  CityModel& home = Own(5, kPlayerCountryId, "大汉主城");
  const worlds::Expedition attr = Send(kPlayerCountryId, 5, 7, {Stack("一级步兵", 1, 40)});
  Tick(10);
  attr->endCity = attr->startCity;  // the recall from the expedition list
  // Changing endCity leaves the time alone: 48 hours for two steps, less 10, are 38, even though
  // only 10 hours were marched.
  EXPECT_EQ(attr->time, 38);
  Tick(37);
  EXPECT_EQ(state->attrList.size(), 1U);
  Tick();
  EXPECT_TRUE(state->attrList.empty());
  EXPECT_EQ(home.GetSoldierMapCount(), 40);
  EXPECT_EQ(state->City(7).Ascription(), kNobody);
}

TEST_F(RunAttrMarch, RecalledToALostOriginAttacksIt) {
  Own(5, kWei, "魏城");
  const worlds::Expedition attr = Send(kPlayerCountryId, 5, 7, {Stack("一级步兵", 1, 40)});
  attr->endCity = attr->startCity;
  Tick(48);
  EXPECT_EQ(state->City(5).Ascription(), kPlayerCountryId);
  EXPECT_EQ(state->messageList[0], Logged("大汉国成功的拿下了魏城"));
}

TEST(AttrArrival, WaitsWhileTimeIsLeft) {
  OrvanGlobal state;
  AttrModel attr;
  attr.time = 1;
  // An id far off the map shows that the target is left alone while time remains: bringing it onto
  // the map waits for the arrival.
  attr.endCity = 500;
  EXPECT_FALSE(TUtils::GetInstance().Attr(state, attr));
  EXPECT_EQ(attr.endCity, 500);
}

TEST_F(RunAttrMarch, TargetIdsOffTheMapLandOnItsEnds) {
  Own(99, kWei, "魏城");
  Own(0, kWu, "吴城");
  const worlds::Expedition high = Send(kWei, 99, 99);
  high->endCity = 100;
  const worlds::Expedition low = Send(kWu, 0, 0);
  low->endCity = -3;
  // Called directly, Attr reports the arrival but leaves the list alone, so both handles can still
  // be read below, where 100 has become 99 and -3 has become 0.
  EXPECT_TRUE(TUtils::GetInstance().Attr(*state, high));
  EXPECT_TRUE(TUtils::GetInstance().Attr(*state, low));
  EXPECT_EQ(high->endCity, 99);
  EXPECT_EQ(low->endCity, 0);
  EXPECT_TRUE(state->messageList.empty());  // both reinforced their own cities
}

}  // namespace
}  // namespace orvan::testing
