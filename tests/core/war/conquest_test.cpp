/*
 * Checks what an arriving expedition does to a city it attacks: who owns the city afterwards, what
 * becomes of the army and its cargo, what is logged and what the player is shown. A test sets up
 * cities and armies on the fixture's bare map, lets ArriveAll run the hours until no expedition is
 * left, then reads the city. The log is read newest first, so index 0 is the last entry written.
 * Dialogs, battle reports and scene changes wait in the UI queue and reach the recording ports
 * only after Drain.
 */
#include <gtest/gtest.h>

#include "engine/rates.h"
#include "model/text_utils.h"
#include "war_world.h"

namespace orvan::testing {
namespace {

StackTexts Texts(std::initializer_list<std::pair<std::string, std::string>> entries) {
  StackTexts texts;
  for (const auto& [name, text] : entries) texts.Set(name, text);
  return texts;
}

using Conquest = WarWorld;

// City 44 has no owner and no stacks, yet an expedition without a single stack fails to take it.
// Its general, 9 food and 500 gold vanish with it instead of going to the city.
TEST_F(Conquest, AttackerWithoutStacksLosesEverythingItCarried) {
  CityModel& city = state->City(44);
  const worlds::Expedition attr = Send(kWei, 43, 44);
  attr->generalList.push_back(General("甲", 3, 50));
  // The handle is const and Goods is not, so a temporary copy does the writing; the copy holds the
  // same state and serial and reaches the same expedition.
  worlds::Expedition(attr).Goods(worlds::Goods("粮食").Count(9));
  attr->cost = 500;
  ArriveAll();
  EXPECT_EQ(city.Ascription(), kNobody);
  EXPECT_TRUE(city.generalList.empty());
  EXPECT_EQ(city.GetFoods(), 0);
  EXPECT_EQ(city.golds, 0);
  ASSERT_EQ(state->messageList.size(), 1U);
  EXPECT_EQ(state->messageList[0], Logged("魏国进攻空城失败,全军覆没"));
}

TEST_F(Conquest, DefendersKeepTheirSurvivorsAndGeneralsAfterAFailedAttack) {
  CityModel& city = Own(44, kWu, "吴城");
  Garrison(city, {Stack("三级弓兵", 3, 500)});
  const GeneralModel defender = General("乙", 2, 10);
  city.generalList.push_back(defender);
  Send(kWei, 43, 44, {Stack("一级步兵", 1, 100)});
  ArriveAll();
  EXPECT_EQ(city.Ascription(), kWu);
  const std::int64_t left = city.soldierMap.Find("三级弓兵")->count;
  EXPECT_LT(left, 500);
  EXPECT_GT(left, 0);
  EXPECT_EQ(worlds::Serials(city.generalList), worlds::Serials({defender}));
  // A successful defence raises no level: the general stays at 2, whereas an attacking general can
  // gain one from a capture.
  EXPECT_EQ(city.generalList[0].level, 2);
  EXPECT_EQ(state->messageList[0], Logged("魏国进攻吴城失败,全军覆没"));
}

// What counts is having a stack, not having men in it: a stack of 0 men beats a city with no
// stack, where an expedition with no stack at all loses.
TEST_F(Conquest, OneEmptyStackTakesACityWithoutStacks) {
  Send(kWei, 43, 44, {Stack("一级步兵", 1, 0)});
  ArriveAll();
  const CityModel& city = state->City(44);
  EXPECT_EQ(city.Ascription(), kWei);
  EXPECT_EQ(SplitCharacters(city.Name()).size(), 2U);  // a computer country renames what it takes
  ASSERT_EQ(city.soldierMap.size(), 1U);
  EXPECT_EQ(city.soldierMap.Find("一级步兵")->count, 0);  // fallen stacks move in too
  EXPECT_EQ(state->messageList[0], Logged("魏国成功的拿下了" + city.Name()));
  EXPECT_EQ(state->messageList.size(), 1U);  // an ownerless city is no wiped-out country
}

TEST_F(Conquest, CaptureKeepsTheCityAndHandsOverTheArmy) {
  CityModel& city = Own(44, kWu, "吴城");
  // A second Wu city keeps the country alive, so the fall of 44 logs the capture alone.
  Own(45, kWu, "吴二城");
  city.generalList.push_back(General("守", 5, 1));
  Garrison(city, {Stack("一级步兵", 1, 2)});
  // These 30 men are still in training; the capture drops the order along with the garrison, while
  // the workshop order queued below survives.
  city.QueueSoldiers(Stack("一级步兵", 1, 30));
  worlds::City(*state, city)
      .Plot(0, worlds::Plot("金矿").Hours(72))
      .Plot(1, worlds::Plot("工部").Level(4))
      .Wall(worlds::Work().Level(3).Value(25));
  city.AddProp("粮食", 100);
  city.AddProp("一级砖", 8);
  worlds::City(*state, city).QueueGoods(worlds::Goods("二级砖"));
  city.golds = 1000;
  city.level = 3;
  city.isUp = true;
  city.time = 77;
  city.aiBuildList = {"金矿", "农田", "工部"};

  const worlds::Expedition attr = Send(kWei, 43, 44, {Stack("五级骑兵", 5, 900), Stack("一级弓兵", 1, 0)});
  // Taken by value now, because the handle looks the expedition up by serial at each use and the
  // arrival removes it from the list.
  const SoldierModel cavalry = *attr->soldierList.Find("五级骑兵");
  const GeneralModel rising = General("甲", 3, 20, 4);
  const GeneralModel top = General("乙", 30, 40, 5);
  attr->generalList = {rising, top};
  worlds::Expedition(attr).Goods(worlds::Goods("粮食").Count(11));
  attr->cost = 300;
  ArriveAll();

  ASSERT_EQ(city.Ascription(), kWei);
  EXPECT_EQ(city.color2, state->FindCountry(kWei)->color2);
  EXPECT_EQ(worlds::Serials(city.generalList), worlds::Serials({rising, top}));
  // Victory raises this general from level 3 to 4 and, at star 4, the buff from 20 to 20.4; the
  // one already at level 30 stays there.
  EXPECT_EQ(city.generalList[0].level, 4);
  EXPECT_DOUBLE_EQ(city.generalList[0].buff, 20.4);
  EXPECT_EQ(city.generalList[1].level, 30);
  EXPECT_EQ(city.soldierMap.size(), 2U);
  EXPECT_TRUE(SameStack(*city.soldierMap.Find("五级骑兵"), cavalry));
  EXPECT_FALSE(city.soldierMap.Contains("一级步兵"));
  EXPECT_TRUE(city.soldierBuildList.empty());
  EXPECT_EQ(city.buildList[0].Name(), "金矿");
  // Still unfinished with 72 hours to go: construction passes to the new owner as it stood.
  EXPECT_FALSE(city.buildList[0].IsBuild());
  EXPECT_EQ(city.buildList[0].Time(), 72);
  EXPECT_EQ(city.buildList[1].Level(), 4);
  EXPECT_EQ(city.defensesList[0].Level(), 3);
  EXPECT_EQ(city.defensesList[0].Value(), 25);
  // The cargo is added to the stores: 100 + 11 food here, 1000 + 300 gold below.
  EXPECT_EQ(city.GetFoods(), 111);
  EXPECT_EQ(city.warehouse.Find("一级砖")->count, 8);
  EXPECT_EQ(city.propBuildList.size(), 1U);
  EXPECT_EQ(city.golds, 1300);
  EXPECT_EQ(city.level, 3);
  EXPECT_TRUE(city.isUp);
  EXPECT_EQ(city.time, 77);
  EXPECT_EQ(city.aiBuildList, (std::vector<std::string>{"金矿", "农田", "工部"}));
  EXPECT_EQ(state->messageList.size(), 1U);  // Wu still holds another city
}

TEST_F(Conquest, PlayerKeepsTheNameOfWhatItTakes) {
  Send(kPlayerCountryId, 43, 44, {Stack("一级步兵", 1, 5)});
  ArriveAll();
  EXPECT_EQ(state->City(44).Name(), "空城");
  EXPECT_EQ(state->City(44).color2, Common::COUNTRYSCOLOR()[8]);
  EXPECT_EQ(state->messageList[0], Logged("大汉国成功的拿下了空城"));
}

// A capital keeps its faster training only while it keeps its name: a computer country renames
// what it takes, the player does not, and the player's cities train at the ordinary speed.
TEST_F(Conquest, ATakenCapitalTrainsAsItsNewNameAndOwnerSay) {
  Own(44, kWu, "吴主城");
  Own(45, kWu, "吴二城");
  Own(54, kWu, "吴三城").Rename("吴主城");
  Send(kWei, 43, 44, {Stack("一级步兵", 1, 5)});
  Send(kPlayerCountryId, 53, 54, {Stack("一级步兵", 1, 5)});
  ArriveAll();
  ASSERT_EQ(state->City(44).Ascription(), kWei);
  EXPECT_FALSE(state->City(44).HasCapitalName());
  EXPECT_FALSE(IsComputerCapital(state->City(44)));
  ASSERT_EQ(state->City(54).Ascription(), kPlayerCountryId);
  // The name is unchanged here, so the check below turns on the owner alone.
  EXPECT_EQ(state->City(54).Name(), "吴主城");
  EXPECT_FALSE(IsComputerCapital(state->City(54)));
}

TEST_F(Conquest, LastCityOfAComputerCountryIsAnnouncedBeforeTheCapture) {
  Own(44, kWu, "吴城");
  Send(kWei, 43, 44, {Stack("一级步兵", 1, 5)});
  ArriveAll();
  ASSERT_EQ(state->messageList.size(), 2U);
  EXPECT_EQ(state->messageList[1], Logged("吴国灭国!"));
  EXPECT_EQ(state->messageList[0], Logged("魏国成功的拿下了" + state->City(44).Name()));
  EXPECT_TRUE(Ports().dialogs.SimpleDialogs().empty());
  EXPECT_TRUE(state->countryMap.Contains(kWu));  // countries are never removed
}

TEST_F(Conquest, ReportOfThePlayersBattleIsQueuedWithCopiesTakenBeforeTheCapture) {
  CityModel& city = Own(44, kWu, "吴城");
  Own(45, kWu, "吴二城");
  Garrison(city, {Stack("一级弓兵", 1, 3), Stack("一级骑兵", 1, 0)});
  city.generalList.push_back(General("守", 2, 50));
  // 5,000,000,000 does not fit in 32 bits, so the counts must stay 64-bit all the way from the
  // battle to the report's texts.
  const worlds::Expedition attr = Send(kPlayerCountryId, 43, 44, {Stack("九级步兵", 9, 5000000000)});
  attr->generalList.push_back(General("甲", 1, 10));
  ArriveAll();

  EXPECT_TRUE(Ports().dialogs.BattleReports().empty());  // built on the UI thread, not the clock's
  Ports().uiQueue.Drain();
  const auto reports = Ports().dialogs.BattleReports();
  ASSERT_EQ(reports.size(), 1U);
  const BattleReport& report = reports[0];
  EXPECT_TRUE(report.win);
  EXPECT_EQ(report.attackerBefore, Texts({{"九级步兵", "5000000000"}}));
  // The empty cavalry may be struck first and the archers strike back once; the loss is exact.
  const std::int64_t left = city.soldierMap.Find("九级步兵")->count;
  EXPECT_EQ(report.attackerLosses, Texts({{"九级步兵", std::to_string(5000000000 - left)}}));
  EXPECT_EQ(report.defenderBefore, Texts({{"一级弓兵", "3"}, {"一级骑兵", "0"}}));
  EXPECT_EQ(report.defenderLosses, Texts({{"一级弓兵", "3"}, {"一级骑兵", "0"}}));
  ASSERT_EQ(report.attackerGenerals.size(), 1U);
  EXPECT_EQ(report.attackerGenerals[0].level, 1);  // before the capture raised it
  ASSERT_EQ(report.defenderGenerals.size(), 1U);
  EXPECT_EQ(report.defenderGenerals[0].name, "守");
  // The same general read from the city has gained its level, which shows that the report holds a
  // copy rather than a view.
  EXPECT_EQ(city.generalList[0].level, 2);
}

TEST_F(Conquest, DefendingPlayerGetsTheReportToo) {
  Own(44, kPlayerCountryId, "大汉主城");
  Own(45, kPlayerCountryId, "大汉二城");
  Send(kWei, 43, 44);
  ArriveAll();
  Ports().uiQueue.Drain();
  const auto reports = Ports().dialogs.BattleReports();
  ASSERT_EQ(reports.size(), 1U);
  // The flag speaks for the attacker: it is false here although the player, as defender, held the
  // city.
  EXPECT_FALSE(reports[0].win);
  EXPECT_TRUE(reports[0].attackerBefore.empty());
  EXPECT_TRUE(reports[0].defenderBefore.empty());
}

TEST_F(Conquest, FallOfTheSelectedCitySelectsAnotherOfThePlayers) {
  Own(44, kPlayerCountryId, "大汉主城");
  Own(70, kPlayerCountryId, "大汉二城");
  Own(71, kPlayerCountryId, "大汉三城");
  state->selectId = 44;
  Send(kWei, 43, 44, {Stack("一级步兵", 1, 5)});
  ArriveAll();
  // The replacement is picked at random among the player's remaining cities, so either id is
  // right.
  EXPECT_TRUE(state->selectId == 70 || state->selectId == 71) << state->selectId;
  EXPECT_TRUE(Ports().scenes.Loaded().empty());  // the home screen reopens on the UI thread
  Ports().uiQueue.Drain();
  EXPECT_EQ(Ports().scenes.Loaded(), std::vector<std::string>{"Home"});
  EXPECT_EQ(state->messageList.size(), 1U);
}

TEST_F(Conquest, TwoFallsInOneHourNeverLeaveThePlayerOnALostCity) {
  // The selected city 44 falls first (its attacker was sent later); 70 falls in the same hour. If 70
  // was picked for 44, its own fall picks again, so the selection ends on 71 either way.
  for (std::uint64_t seed = 1; seed <= 8; ++seed) {
    // The seed steers which city replaces 44. If 71 is picked, the fall of 70 does not touch the
    // selection; if 70 is picked, 71 is the only city left for the second pick.
    GameRandom::Seed(seed);
    Own(44, kPlayerCountryId, "大汉主城");
    Own(70, kPlayerCountryId, "大汉二城");
    Own(71, kPlayerCountryId, "大汉三城");
    state->selectId = 44;
    Send(kWu, 60, 70, {Stack("一级步兵", 1, 5)});
    Send(kWei, 43, 44, {Stack("一级步兵", 1, 5)});
    ArriveAll();
    Ports().uiQueue.Drain();
    EXPECT_EQ(state->selectId, 71) << "seed " << seed;
  }
}

TEST_F(Conquest, FallOfAnotherCityLeavesTheSelection) {
  Own(44, kPlayerCountryId, "大汉二城");
  Own(70, kPlayerCountryId, "大汉主城");
  state->selectId = 70;
  Send(kWei, 43, 44, {Stack("一级步兵", 1, 5)});
  ArriveAll();
  Ports().uiQueue.Drain();
  EXPECT_EQ(state->selectId, 70);
  EXPECT_TRUE(Ports().scenes.Loaded().empty());
}

TEST_F(Conquest, PlayersLastCityOpensTheSummaryWhenTheDialogIsConfirmed) {
  Own(44, kPlayerCountryId, "大汉主城");
  state->selectId = 44;
  // Any value other than -1 will do: it shows that the id survives the opening of the dialog and
  // changes only on confirmation.
  state->threadId = 4242;
  Send(kWei, 43, 44, {Stack("一级步兵", 1, 5)});
  ArriveAll();
  ASSERT_EQ(state->messageList.size(), 2U);
  EXPECT_EQ(state->messageList[1], Logged("大汉国灭国!"));
  EXPECT_TRUE(Ports().dialogs.SimpleDialogs().empty());  // shown on the UI thread

  Ports().uiQueue.Drain();
  const auto dialogs = Ports().dialogs.SimpleDialogs();
  ASSERT_EQ(dialogs.size(), 1U);
  EXPECT_EQ(dialogs[0].title, "提示");
  EXPECT_EQ(dialogs[0].text, "游戏结束,你灭国了");
  EXPECT_EQ(state->threadId, 4242);
  EXPECT_FALSE(Ports().scenes.QuitRequested());
  EXPECT_TRUE(Ports().scenes.Loaded().empty());

  // Confirming acts in two stages: the thread id goes to -1 at once, while the summary scene is
  // queued and needs a second Drain.
  dialogs[0].onConfirm();
  EXPECT_EQ(state->threadId, -1);
  EXPECT_EQ(OrvanGlobal::GetInstance(), state) << "the summary reads the fallen world";
  EXPECT_FALSE(Ports().scenes.QuitRequested());
  Ports().uiQueue.Drain();
  EXPECT_EQ(Ports().scenes.Loaded(), std::vector<std::string>{"End"});
}

TEST(ChangeSelectId, SelectsAtOnceAndQueuesTheHomeScreen) {
  Platform::Reset();
  auto state = std::make_shared<OrvanGlobal>();
  state->ChangeSelectId(12);
  EXPECT_EQ(state->selectId, 12);
  EXPECT_TRUE(PlainPorts::Get().scenes.Loaded().empty());
  PlainPorts::Get().uiQueue.Drain();
  EXPECT_EQ(PlainPorts::Get().scenes.Loaded(), std::vector<std::string>{"Home"});

  // A game dropped before the UI thread got to it is left alone.
  auto dropped = std::make_shared<OrvanGlobal>();
  dropped->ChangeSelectId(3);
  // Gives up the test's reference while the task is still queued. If the task owned the game, Home
  // would still be loaded below.
  dropped.reset();
  // Forgets the Home recorded for the first game, so the empty list below speaks for the dropped
  // one.
  PlainPorts::Get().scenes.Clear();
  PlainPorts::Get().uiQueue.Drain();
  EXPECT_TRUE(PlainPorts::Get().scenes.Loaded().empty());
  Platform::Reset();
}

}  // namespace
}  // namespace orvan::testing
