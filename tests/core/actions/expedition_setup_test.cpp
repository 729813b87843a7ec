/*
 * Checks the draft in which the player puts an expedition together. Soldiers, goods and generals
 * leave the origin city as soon as they are picked, while gold is only noted and is charged when
 * the expedition goes. Picks end in one of two ways: Go moves them into a new expedition on the
 * state, or a removal, Back or the end of the draft returns them to the city. Until then the state
 * knows of them too, so that a save can count them in their city.
 */
#include "actions/expedition_setup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../save/temp_folder.h"
#include "actions/command.h"
#include "actions/country_label.h"
#include "map_world.h"
#include "model/held_picks.h"
#include "save/save_codec.h"
#include "save/save_store.h"

namespace orvan::testing {
namespace {

using actions::ExpeditionDraft;
using actions::Outcome;

// The capital (city 44) holds infantry, archers at 0, equipment, food, gold and two generals;
// city 45 is the player's, 54 Wei's, 43 nobody's.
class ExpeditionSetup : public MapWorld {
 protected:
  void SetUp() override {
    MapWorld::SetUp();
    CityModel& capital = Own(kCapital, kPlayerCountryId);
    capital.soldierMap.Set("一级步兵", Stack("一级步兵", 1, 100));
    // An entry with a count of 0 differs from no entry: AddAllSoldiers picks it up too, and giving
    // it back must leave the count at 0.
    capital.soldierMap.Set("一级弓兵", Stack("一级弓兵", 1, 0));
    capital.AddProp("一级步兵装备", 40);
    capital.AddProp("粮食", 500);
    capital.golds = 1000;
    capital.generalList = {General("关羽"), General("张飞")};
    // A draft made without a city id starts from the selected city, so this makes the capital the
    // origin. Drafts that are given 45 do not depend on it.
    state->selectId = kCapital;
    Own(45, kPlayerCountryId);
    Own(54, kWei);
  }

  CityModel& Capital() { return state->City(kCapital); }

  // With ten cities to a row, 44 lies inside the map and has a neighbour on all four sides: 34,
  // 54, 43 and 45.
  static constexpr int kCapital = 44;
};

TEST_F(ExpeditionSetup, PicksLeaveTheCityAtOnceAndAddUp) {
  ExpeditionDraft draft(*state);
  EXPECT_EQ(draft.OriginId(), kCapital);
  EXPECT_TRUE(draft.AddSoldiers("一级步兵", 30).done);
  // A second pick of the same soldiers joins the first: 30 + 20 gives a single row of 50 and
  // leaves 100 - 50 in the city.
  EXPECT_TRUE(draft.AddSoldiers("一级步兵", 20).done);
  EXPECT_EQ(Count(Capital(), "一级步兵"), 50);
  ASSERT_EQ(draft.SoldierRows().size(), 1U);
  EXPECT_EQ(draft.SoldierRows()[0].name, "一级步兵");
  EXPECT_EQ(draft.SoldierRows()[0].count, "50");

  EXPECT_TRUE(draft.AddGoods("一级步兵装备", 40).done);
  EXPECT_EQ(Stock(Capital(), "一级步兵装备"), 0);  // the item stays, at 0
  EXPECT_EQ(draft.GoodsRows()[0].count, "40");
  EXPECT_TRUE(draft.GoodsToPick().size() == 1U);  // only the food is left to pick

  // Taken before the pick, because afterwards index 0 is the other general.
  const GeneralSerial guan = Capital().generalList[0].serial;
  EXPECT_TRUE(draft.AddGeneral(guan).done);
  EXPECT_TRUE(draft.AddGeneral(guan).done);  // picked already: nothing more
  EXPECT_EQ(Capital().generalList.size(), 1U);
  ASSERT_EQ(draft.GeneralRows().size(), 1U);
  const actions::PickedGeneralRow row = draft.GeneralRows()[0];
  EXPECT_EQ(row.name, "关羽");
  EXPECT_EQ(row.hp, "80/100");
  EXPECT_EQ(row.command, "3");
  EXPECT_EQ(row.buff, "0.5%");
}

// A place in the list moves when a general before it leaves; the serial stays the general's own.
TEST_F(ExpeditionSetup, AGeneralIsNamedByItsSerialWhateverLeavesBeforeIt) {
  ExpeditionDraft draft(*state);
  const GeneralSerial guan = Capital().generalList[0].serial;
  const GeneralSerial zhang = Capital().generalList[1].serial;
  EXPECT_TRUE(draft.AddGeneral(guan).done);
  EXPECT_EQ(Capital().generalList[0].serial, zhang);
  EXPECT_TRUE(draft.AddGeneral(zhang).done);
  EXPECT_TRUE(draft.RemoveGeneral(guan).done);
  ASSERT_EQ(draft.GeneralRows().size(), 1U);
  EXPECT_EQ(draft.GeneralRows()[0].name, "张飞");
  EXPECT_EQ(draft.GeneralRows()[0].general, zhang);
  // A default serial names no general in the city, so the pick is refused with a reason. Picking a
  // general who is already in the draft, by contrast, counts as done.
  const Outcome unknown = draft.AddGeneral(GeneralSerial());
  EXPECT_FALSE(unknown.done);
  EXPECT_EQ(unknown.text, "城中没有这名武将");
  EXPECT_FALSE(draft.RemoveGeneral(guan).done);  // back in the city, no longer picked
}

TEST_F(ExpeditionSetup, AmountsOutOfRangeAreRefusedAndChangeNothing) {
  ExpeditionDraft draft(*state);
  struct Case {
    Outcome outcome;
    std::string text;
  };
  // The calls run while this list is being built, all on the same draft. That works because each
  // is refused and leaves nothing behind for the next. The upper limits are passed by exactly one:
  // 101 of 100, 1 of 0 and 501 of 500.
  const std::vector<Case> cases = {
      {draft.AddSoldiers("一级步兵", 0), "出征数量必须大于0"},
      {draft.AddSoldiers("一级步兵", -5), "出征数量必须大于0"},
      {draft.AddSoldiers("一级步兵", 101), "不能大于当前数量"},
      {draft.AddSoldiers("一级弓兵", 1), "不能大于当前数量"},
      {draft.AddGoods("粮食", 0), "携带数量必须大于0"},
      {draft.AddGoods("粮食", 501), "不能大于当前数量"},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(c.outcome.done);
    EXPECT_EQ(c.outcome.text, c.text);
  }
  EXPECT_EQ(Count(Capital(), "一级步兵"), 100);
  EXPECT_EQ(Stock(Capital(), "粮食"), 500);
  EXPECT_TRUE(draft.SoldierRows().empty());
  EXPECT_TRUE(draft.GoodsRows().empty());
}

TEST_F(ExpeditionSetup, AddAllTakesEveryStackAndEveryGeneral) {
  ExpeditionDraft draft(*state);
  EXPECT_TRUE(draft.AddSoldiers("一级步兵", 10).done);
  // Takes the 90 infantry still in the city on top of the 10 already picked, so the row shows 100.
  EXPECT_TRUE(draft.AddAllSoldiers().done);
  const std::vector<actions::PickRow> rows = draft.SoldierRows();
  ASSERT_EQ(rows.size(), 2U);
  EXPECT_EQ(rows[0].count, "100");
  EXPECT_EQ(rows[1].name, "一级弓兵");  // an empty stack marches as a working stack of 0
  EXPECT_EQ(rows[1].count, "0");
  EXPECT_EQ(Count(Capital(), "一级步兵"), 0);
  EXPECT_EQ(Count(Capital(), "一级弓兵"), 0);

  EXPECT_TRUE(draft.AddAllGenerals().done);
  EXPECT_TRUE(Capital().generalList.empty());
  ASSERT_EQ(draft.GeneralRows().size(), 2U);
  EXPECT_EQ(draft.GeneralRows()[1].name, "张飞");
}

TEST_F(ExpeditionSetup, TheGoldTextIsReadAsA64BitNumber) {
  // More than 32 bits can hold, so an amount cut to an int on the way would show up here.
  Capital().golds = 5'000'000'000;
  ExpeditionDraft draft(*state);
  struct Case {
    std::string text;
    std::string refusal;  // empty: accepted
  };
  // Numbers of twenty digits do not fit 64 bits either, yet they get the answer their size
  // deserves: the negative one is not above 0, the positive one is more than the city has. Only
  // text that is no whole number is called that. 5000000001 is one more than the city's gold.
  const std::vector<Case> cases = {
      {"", "铜钱数不能为空"},
      {"  ", "铜钱数不能为空"},
      {"0", "携带铜钱数必须大于0"},
      {"-3", "携带铜钱数必须大于0"},
      {"-99999999999999999999", "携带铜钱数必须大于0"},
      {"12a", "铜钱数必须是整数"},
      {"一百", "铜钱数必须是整数"},
      {"1.5", "铜钱数必须是整数"},
      {"5000000001", "当前城池铜钱不足"},
      {"99999999999999999999", "当前城池铜钱不足"},
      {"4999999999", ""},  // beyond 32 bits
      {" 300 ", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // A refused text must leave the last accepted amount standing, so the amount is kept here to
    // compare with after the call.
    const std::string before = draft.GoldText();
    const Outcome outcome = draft.EnterGold(c.text);
    EXPECT_EQ(outcome.done, c.refusal.empty());
    if (c.refusal.empty()) continue;
    EXPECT_EQ(outcome.text, c.refusal);
    EXPECT_EQ(draft.GoldText(), before);
  }
  // The last accepted text wins, with its spaces trimmed; it replaces the 4999999999 entered
  // before it rather than adding to it.
  EXPECT_EQ(draft.GoldText(), "300");
  EXPECT_EQ(Capital().golds, 5'000'000'000);  // no gold moves yet
}

// CheckGo asks first for a target, then for something to carry, then for enough gold. The test
// mends one fault at a time, so each refusal shows which check comes next.
TEST_F(ExpeditionSetup, GoChecksInOrder) {
  ExpeditionDraft draft(*state);
  // Expects a refusal as well as returning its text, so a check that passes too early fails here.
  auto refusal = [&] {
    const actions::GoCheck check = draft.CheckGo();
    EXPECT_FALSE(check.outcome.done);
    return check.outcome.text;
  };
  EXPECT_EQ(refusal(), "请选择目的地");
  // The refused choice sets no target, which is why the next check still asks for one.
  EXPECT_EQ(draft.ChooseTarget(kCapital).text, ExpeditionDraft::kTargetIsOrigin);  // never its own city
  EXPECT_EQ(refusal(), "请选择目的地");
  state->City(43).Rename("");
  EXPECT_TRUE(draft.ChooseTarget(43).done);
  EXPECT_EQ(refusal(), "请选择目的地");  // a target without a name
  EXPECT_TRUE(draft.ChooseTarget(54).done);
  EXPECT_EQ(draft.TargetLabel(), "城54");
  EXPECT_TRUE(draft.AddAllGenerals().done);
  EXPECT_EQ(refusal(), "必须携带一个选项");  // generals alone are not enough
  EXPECT_TRUE(draft.EnterGold("800").done);
  Capital().golds = 700;  // spent meanwhile
  EXPECT_EQ(refusal(), "资金不足");
  Capital().golds = 800;
  const actions::GoCheck check = draft.CheckGo();
  ASSERT_TRUE(check.outcome.done);
  // City 54 is one step away, 24 hours, shown as 24 seconds.
  EXPECT_EQ(check.quote.question, "出征需00:00:24,是否确定?\n注:攻击国家将直接宣战");
  EXPECT_EQ(check.quote.price, 800);
  EXPECT_EQ(check.quote.hours, 24);

  // Spent between the question and its confirmation: nothing leaves, everything stays picked.
  Capital().golds = 799;
  // Go checks the gold again instead of relying on the earlier CheckGo: 799 does not cover the 800
  // entered. Its wording differs from CheckGo's, which tells the two refusals apart.
  const Outcome refused = draft.Go();
  EXPECT_FALSE(refused.done);
  EXPECT_EQ(refused.text, "铜钱不足");
  EXPECT_TRUE(state->attrList.empty());
  EXPECT_EQ(draft.GeneralRows().size(), 2U);
  // War is declared only by an expedition that really leaves, so the refused one must not have
  // marked Wei.
  EXPECT_FALSE(state->FindCountry(kWei)->enemy);
}

TEST_F(ExpeditionSetup, GoSendsThePicksAndMarksTheTargetsCountryHostileAtOnce) {
  ExpeditionDraft draft(*state);
  draft.AddSoldiers("一级步兵", 60);
  draft.AddGoods("粮食", 100);
  const GeneralSerial zhang = Capital().generalList[1].serial;
  draft.AddGeneral(zhang);
  draft.EnterGold("250");
  draft.ChooseTarget(74);  // three steps away
  // The city changes hands after it was chosen, so the country marked hostile must be the owner at
  // the time of Go, not at the time of the choice.
  Own(74, kWu);
  EXPECT_EQ(draft.CheckGo().quote.question, "出征需00:01:12,是否确定?\n注:攻击国家将直接宣战");
  EXPECT_TRUE(draft.Go().done);

  EXPECT_TRUE(state->FindCountry(kWu)->enemy);
  EXPECT_FALSE(state->FindCountry(kWei)->enemy);
  ASSERT_EQ(state->attrList.size(), 1U);
  const AttrModel& attr = state->attrList[0];
  EXPECT_EQ(attr.startCity, kCapital);
  EXPECT_EQ(attr.endCity, 74);
  // From 44 to 74 is three rows: 3 x 24 = 72 hours, the 00:01:12 in the question.
  EXPECT_EQ(attr.time, 72);
  EXPECT_EQ(attr.cost, 250);
  EXPECT_EQ(attr.countryId, kPlayerCountryId);
  EXPECT_EQ(attr.soldierList.Find("一级步兵")->count, 60);
  EXPECT_EQ(attr.propList.Find("粮食")->count, 100);
  EXPECT_EQ(worlds::Serials(attr.generalList), std::vector<std::uint64_t>{zhang.Value()});
  // Only now is the gold taken: 1000 - 250.
  EXPECT_EQ(Capital().golds, 750);
  EXPECT_EQ(Count(Capital(), "一级步兵"), 40);
  // After Go the draft is empty. What it sent belongs to the expedition, so ending the draft must
  // not give it back to the city a second time.
  EXPECT_EQ(draft.GoldText(), "0");
  EXPECT_TRUE(draft.SoldierRows().empty());
  EXPECT_TRUE(draft.GeneralRows().empty());
}

// Each block has a draft of its own that ends before the next begins. The clock is never stepped,
// so all three expeditions are still in the list at the end.
TEST_F(ExpeditionSetup, GoldAloneMayGoToAComputersCityAndNoWarStartsAgainstOwnCities) {
  {
    ExpeditionDraft draft(*state);
    draft.ChooseTarget(54);
    draft.EnterGold("100");
    ASSERT_TRUE(draft.CheckGo().outcome.done);
    EXPECT_TRUE(draft.Go().done);
    EXPECT_TRUE(state->FindCountry(kWei)->enemy);
    EXPECT_TRUE(state->attrList.back().soldierList.empty());
  }
  {
    ExpeditionDraft draft(*state);
    draft.ChooseTarget(45);
    draft.AddSoldiers("一级步兵", 5);
    EXPECT_TRUE(draft.Go().done);
    EXPECT_EQ(state->attrList.back().endCity, 45);
  }
  {
    // A city without an owner has no country to turn hostile, so the send must work without one.
    ExpeditionDraft draft(*state);
    draft.ChooseTarget(43);  // nobody's
    draft.AddSoldiers("一级步兵", 5);
    EXPECT_TRUE(draft.Go().done);
  }
  EXPECT_FALSE(state->FindCountry(kWu)->enemy);
  EXPECT_FALSE(state->FindCountry(kPlayerCountryId)->enemy);
  EXPECT_EQ(state->attrList.size(), 3U);
}

TEST_F(ExpeditionSetup, BackAndRemovalGiveEverythingBack) {
  // The whole game as text, taken before any pick, so that the last line can catch a change in
  // places the single checks do not look at.
  const std::string before = SaveCodec::ToSaveText(*state);
  ExpeditionDraft draft(*state);
  draft.AddSoldiers("一级步兵", 30);
  draft.AddAllSoldiers();
  draft.AddGoods("粮食", 200);
  draft.AddGoods("一级步兵装备", 1);
  draft.AddAllGenerals();
  draft.EnterGold("10");

  EXPECT_TRUE(draft.RemoveSoldiers("一级弓兵").done);
  EXPECT_TRUE(draft.RemoveGoods("一级步兵装备").done);
  // A copy of the row, so its name and serial stay usable after the general has been removed from
  // the draft.
  const actions::PickedGeneralRow guan = draft.GeneralRows()[0];
  EXPECT_EQ(actions::RemoveGeneralQuestion(guan), "确定取消关羽吗？");
  EXPECT_TRUE(draft.RemoveGeneral(guan.general).done);
  // A returned general goes to the end of the city's list, not to his former place.
  EXPECT_EQ(Capital().generalList.back().serial, guan.general);
  EXPECT_FALSE(draft.RemoveSoldiers("一级弓兵").done);  // no longer picked
  EXPECT_EQ(draft.SoldierRows().size(), 1U);

  EXPECT_TRUE(draft.Back().done);
  EXPECT_EQ(Count(Capital(), "一级步兵"), 100);
  EXPECT_EQ(Count(Capital(), "一级弓兵"), 0);
  EXPECT_EQ(Stock(Capital(), "粮食"), 500);
  EXPECT_EQ(Stock(Capital(), "一级步兵装备"), 40);
  EXPECT_EQ(Capital().golds, 1000);
  // The generals are back, in the order the returns put them.
  ASSERT_EQ(Capital().generalList.size(), 2U);
  EXPECT_EQ(Capital().generalList[0].name, "关羽");
  EXPECT_EQ(Capital().generalList[1].name, "张飞");
  EXPECT_TRUE(state->attrList.empty());
  // The order of the generals counts in this comparison. It holds because 关羽 is returned first and
  // 张飞 follows with Back; the other way round they would come home swapped.
  EXPECT_EQ(SaveCodec::ToSaveText(*state), before);
}

TEST_F(ExpeditionSetup, ADraftDroppedWithoutBackGivesItsPicksBack) {
  {
    ExpeditionDraft draft(*state);
    draft.AddAllSoldiers();
    draft.AddGoods("粮食", 1);
    draft.AddAllGenerals();
  }
  EXPECT_EQ(Count(Capital(), "一级步兵"), 100);
  EXPECT_EQ(Stock(Capital(), "粮食"), 500);
  EXPECT_EQ(Capital().generalList.size(), 2U);
  // The state's own record of held picks has to go with the draft as well.
  EXPECT_TRUE(state->heldPicks.empty());
}

// A send kept past its draft names picks that are no more: refused, with nothing charged or sent and
// no war declared, the soldiers back in their city.
TEST_F(ExpeditionSetup, ASendAfterItsDraftHasGoneIsRefused) {
  actions::SendExpedition send;
  {
    ExpeditionDraft draft(*state);
    draft.AddSoldiers("一级步兵", 30);
    draft.ChooseTarget(54);
    draft.EnterGold("100");
    send = draft.SendCommand();
    // While the draft lives the very same command can be quoted, so the refusals below come from
    // the draft being gone and not from the target or the gold.
    EXPECT_TRUE(actions::QuoteCommand(*state, send));
  }
  const actions::Quoted quoted = actions::QuoteCommand(*state, send);
  EXPECT_FALSE(quoted);
  EXPECT_EQ(quoted.refusal.text, "没有正在准备的出征");
  EXPECT_EQ(actions::ApplyCommand(*state, send).text, "没有正在准备的出征");
  EXPECT_TRUE(state->attrList.empty());
  EXPECT_EQ(Capital().golds, 1000);
  EXPECT_EQ(Count(Capital(), "一级步兵"), 100);
  EXPECT_FALSE(state->FindCountry(kWei)->enemy);
}

// Two drafts at once, the first dropped first: the second still reaches its own picks, though the
// state's list of them has closed up, and gives them back to its own city.
TEST_F(ExpeditionSetup, ADraftKeepsItsPicksWhileAnotherOpensAndCloses) {
  World().City(45).Stack("一级骑兵", 1, 70);
  // Held by pointer so that the test decides when it ends, after the other draft. Its origin is
  // given as 45, since the selected city is the capital.
  auto second = std::make_unique<ExpeditionDraft>(*state, 45);
  {
    ExpeditionDraft first(*state);
    first.AddSoldiers("一级步兵", 30);
    second->AddSoldiers("一级骑兵", 20);
  }
  ASSERT_EQ(second->SoldierRows().size(), 1U);
  EXPECT_EQ(second->SoldierRows()[0].name, "一级骑兵");
  EXPECT_EQ(second->SoldierRows()[0].count, "20");
  EXPECT_EQ(Count(Capital(), "一级步兵"), 100);
  // Destroys the draft, which returns its 20 to the 50 still in city 45.
  second.reset();
  EXPECT_EQ(Count(state->City(45), "一级骑兵"), 70);
  EXPECT_TRUE(state->heldPicks.empty());
}

// The monthly save, or any other, taken while picks are held counts them in their origin city; a
// game killed then and loaded again has lost nothing. The running game keeps its picks.
TEST_F(ExpeditionSetup, ASaveTakenWhilePicksAreHeldCountsThemInTheirCity) {
  test::TempFolder folder;
  // Saves go to a temporary folder, so the test touches no other save and reads back only what it
  // wrote itself.
  Ports().dataFolder.SetPath(folder.path());
  ExpeditionDraft draft(*state);
  draft.AddSoldiers("一级步兵", 30);
  draft.AddAllSoldiers();
  draft.AddGoods("粮食", 120);
  draft.AddGoods("一级步兵装备", 40);
  // Handed over as the city's own entry, as a pick list does: the entry moves under it.
  draft.AddGeneral(Capital().generalList[0].serial);
  ExpeditionDraft second(*state, 45);  // another one on a city without such a stack
  // Added after the draft was opened, then picked whole: the running city holds 0 of it while the
  // save must show 1.
  state->City(45).AddProp("一级步兵装备", 1);
  second.AddGoods("一级步兵装备", 1);

  ASSERT_TRUE(SaveStore::SaveGame());
  const auto text = AtomicFile::ReadAll(SaveStore::SavePath());
  ASSERT_TRUE(text);
  LoadResult loaded = SaveCodec::FromSaveText(*text);
  ASSERT_TRUE(loaded);
  // Refers into the loaded game, so loaded must outlive it.
  const CityModel& saved = loaded.value()->City(kCapital);

  EXPECT_EQ(Count(saved, "一级步兵"), 100);
  EXPECT_EQ(Count(saved, "一级弓兵"), 0);
  EXPECT_EQ(Stock(saved, "粮食"), 500);
  EXPECT_EQ(Stock(saved, "一级步兵装备"), 40);
  ASSERT_EQ(saved.generalList.size(), 2U);
  // 张飞 stayed in the city, so the picked 关羽 is saved after him, just as a return would place him.
  EXPECT_EQ(saved.generalList[1].name, "关羽");
  EXPECT_EQ(Stock(loaded.value()->City(45), "一级步兵装备"), 1);

  // The running game is as the player left it.
  EXPECT_EQ(Count(Capital(), "一级步兵"), 0);
  // The save must not give the picks back in the running game: 500 - 120 = 380 is still what the
  // city has.
  EXPECT_EQ(Stock(Capital(), "粮食"), 380);
  EXPECT_EQ(Capital().generalList.size(), 1U);
  EXPECT_EQ(draft.SoldierRows()[0].count, "100");

  // Once sent, the picks are in the expedition, and a save counts them there only.
  draft.ChooseTarget(45);
  ASSERT_TRUE(draft.Go().done);
  // Returns the last held pick, so the saved game and the running one can be compared in full at
  // the end.
  second.Back();
  ASSERT_TRUE(SaveStore::SaveGame());
  LoadResult after = SaveCodec::FromSaveText(*AtomicFile::ReadAll(SaveStore::SavePath()));
  ASSERT_TRUE(after);
  // 0 here and 100 in the expedition below: soldiers counted in both places would be doubled by
  // saving and loading.
  EXPECT_EQ(Count(after.value()->City(kCapital), "一级步兵"), 0);
  ASSERT_EQ(after.value()->attrList.size(), 1U);
  EXPECT_EQ(after.value()->attrList[0].soldierList.Find("一级步兵")->count, 100);
  EXPECT_EQ(SaveCodec::ToSaveText(*after.value()), SaveCodec::ToSaveText(*state));
}

TEST_F(ExpeditionSetup, TheNeighbourChoiceNamesEachNeighboursOwner) {
  state->City(34).Rename("北城");
  const auto options = actions::NeighbourChoice(*state, kCapital);
  // The choices may be empty, so all four are checked before being read. Their order is fixed:
  // city id - 10, + 10, - 1, + 1.
  ASSERT_TRUE(options[0] && options[1] && options[2] && options[3]);
  EXPECT_EQ(options[0]->cityId, 34);
  EXPECT_TRUE(options[0]->ownerless);
  EXPECT_EQ(options[0]->label, "北城 <无>");
  EXPECT_EQ(options[1]->cityId, 54);
  EXPECT_EQ(options[1]->ownerName, "魏国");
  // The expected colour is taken from the city itself, so the test does not depend on which colour
  // Wei has.
  const std::string hex = actions::ColourHexRGBA(state->City(54).color2);
  EXPECT_EQ(hex.size(), 8U);
  EXPECT_EQ(options[1]->label, "城54 <<color=#" + hex + "><b>魏国</b></color>>");
  EXPECT_EQ(options[2]->cityId, 43);
  EXPECT_EQ(options[3]->cityId, 45);
  EXPECT_EQ(options[3]->ownerName, "大汉国");

  // Where the map ends there is no neighbour.
  const auto corner = actions::NeighbourChoice(*state, 0);
  // City 0 is the first of its row and of the map, so the places for - 10 and - 1 stay empty
  // instead of closing up. City 99 is the opposite corner and lacks the other two.
  EXPECT_FALSE(corner[0]);
  EXPECT_EQ(corner[1]->cityId, 10);
  EXPECT_FALSE(corner[2]);
  EXPECT_EQ(corner[3]->cityId, 1);
  const auto far = actions::NeighbourChoice(*state, 99);
  EXPECT_EQ(far[0]->cityId, 89);
  EXPECT_FALSE(far[1]);
  EXPECT_EQ(far[2]->cityId, 98);
  EXPECT_FALSE(far[3]);

  // Two hex digits for each of red, green, blue and alpha. 0.5 x 255 = 127.5 is rounded up to 128,
  // which is 80 in hex; cutting it off would give 7F.
  EXPECT_EQ(actions::ColourHexRGBA({1.0F, 0.0F, 0.5F, 1.0F}), "FF0080FF");
  EXPECT_EQ(actions::CountryNameMarkup("魏国", {1.0F, 0.0F, 0.0F, 1.0F}),
            "<color=#FF0000FF><b>魏国</b></color>");
}

TEST_F(ExpeditionSetup, OnlyThePlayersCitiesAreOrigins) {
  EXPECT_TRUE(ExpeditionDraft::CheckOrigin(*state, kCapital).done);
  EXPECT_FALSE(ExpeditionDraft::CheckOrigin(*state, 54).done);
  // City ids end at 99, so 100 must be refused rather than looked up.
  EXPECT_FALSE(ExpeditionDraft::CheckOrigin(*state, 100).done);
  ExpeditionDraft draft(*state);
  EXPECT_FALSE(draft.ChooseTarget(100).done);
  // The refused id must not be kept as a target.
  EXPECT_FALSE(draft.TargetId());
}

}  // namespace
}  // namespace orvan::testing
