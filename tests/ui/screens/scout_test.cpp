// Scouting from the map: the menu's "侦察" and "查看侦察", the report dialog of a small and of a
// full garrison, the tile's mark, and the go question's odds with a report and without.

#include <gmock/gmock.h>

#include <QQuickItem>
#include <memory>
#include <string>
#include <vector>

#include "map_screens_fixture.h"
#include "model/common.h"
#include "model/general_model.h"
#include "model/orvan_global.h"
#include "ui/screens/odds_line.h"
#include "world_builder.h"

namespace orvan::ui {
namespace {

constexpr char kMap[] = "dialog/map/mapDialog";
constexpr char kReport[] = "dialog/map/scoutDialog";
constexpr char kTiles[] = "listBox";

class ScoutTest : public MapScreensTest {
 protected:
  ScoutTest() {
    GameStateLock lock;
    target_ = ComputerCityId();
    CityModel& city = CityAt(target_);
    city.soldierMap.clear();
    SetStack(city, "一级步兵", 1, 120);
    SetStack(city, "二级弓兵", 2, 45);
    SetStack(city, "一级骑兵", 1, 38);
    city.generalList.clear();
    for (const double buff : {30.0, 150.0, 80.0, 40.0}) {
      city.generalList.push_back(worlds::General("将" + std::to_string(static_cast<int>(buff))).Buff(buff));
    }
  }

  static void SetStack(CityModel& city, const std::string& name, int level, std::int64_t count) {
    worlds::Garrison(city, worlds::Stack(name, level, count));
  }

  std::vector<std::string> TileMenu(int cityId) {
    EXPECT_TRUE(PressRow(kTiles, static_cast<std::size_t>(cityId)));
    std::vector<std::string> entries = MenuEntries();
    EXPECT_TRUE(Choose("返回"));
    return entries;
  }

  // Scouts the target from the open map, confirming the price.
  void ScoutTarget() {
    ASSERT_TRUE(PressRow(kTiles, static_cast<std::size_t>(target_)));
    ASSERT_TRUE(Choose("侦察"));
    EXPECT_EQ(TextAt("Holder/Message/Text"), "侦察需铜钱x100,是否确定?");
    ASSERT_TRUE(Press("Holder/SubmitBox/success"));
  }

  // The picture at the phone's size and at the smallest window.
  void BothShots(const std::string& name) {
    PhoneShot(name);
    stage_.Window().resize(360, 640);
    Drain();
    PhoneShot(name + "_360x640");
    stage_.Window().resize(450, 800);
    Drain();
  }

  // The map brought to the city's tile, at both sizes.
  void TileShots(const std::string& name, int cityId) {
    TileMenu(cityId);
    PhoneShot(name);
    stage_.Window().resize(360, 640);
    Drain();
    TileMenu(cityId);
    PhoneShot(name + "_360x640");
    stage_.Window().resize(450, 800);
    Drain();
  }

  std::int64_t Gold() const { return CityAt(CapitalId()).golds; }

  // The target holds 75 stacks of a million: every kind at every level.
  void FillTheGarrison() {
    GameStateLock lock;
    CityModel& city = CityAt(target_);
    const char* kinds[] = {"步兵", "弓兵", "骑兵"};
    city.soldierMap.clear();
    for (int i = 0; i < 75; ++i) {
      const int level = 1 + i / 3;
      SetStack(city, Common::levelMap().at(level) + "级" + kinds[i % 3], level, 1000000);
    }
  }
  // The scrolling list a row lies in.
  static QQuickItem* ScrollOf(const Node& row) {
    for (QQuickItem* item = row.Item(); item != nullptr; item = item->parentItem()) {
      if (item->inherits("QQuickFlickable")) return item;
    }
    return nullptr;
  }

  int target_ = -1;
};

TEST_F(ScoutTest, AHundredGoldShowsTheCityAsItStandsAndMarksItsTile) {
  ASSERT_TRUE(Press("mapBtn"));
  EXPECT_EQ(TileMenu(target_), (std::vector<std::string>{"出征", "侦察", "返回"}));
  const std::int64_t before = Gold();
  ScoutTarget();
  EXPECT_EQ(Gold(), before - 100);
  ASSERT_EQ(Dialogs(), (std::vector<std::string>{kMap, kReport}));
  EXPECT_EQ(TextAt("cityName"), CityAt(target_).Name());
  EXPECT_EQ(TextAt("owner"), State()->FindCountry(CityAt(target_).Ascription())->name);
  EXPECT_NE(At("owner").Item()->property("color").value<QColor>(), QColor("#1e1a17")) << "in its colour";
  EXPECT_EQ(TextAt("level"), "LV1");
  EXPECT_EQ(TextAt("date"), "0700/01/01 (刚刚)");
  EXPECT_EQ(TextAt("soldierTotal"), "兵力:203");
  const std::vector<Node> stacks = RowsAt("stackBox");
  ASSERT_EQ(stacks.size(), 3U);
  EXPECT_EQ(stacks[1].Find("name").Text(), "二级弓兵");
  EXPECT_EQ(stacks[1].Find("count").Text(), "45");
  EXPECT_EQ(stacks[1].Find("strength").Text(), "攻55 防40 血40");
  EXPECT_EQ(TextAt("generalCount"), "武将:4人");
  EXPECT_EQ(TextAt("generalBonus"), "加成合计:3%");
  const std::vector<Node> generals = RowsAt("generalBox");
  ASSERT_EQ(generals.size(), 3U);
  EXPECT_EQ(generals[0].Find("name").Text(), "将150");
  EXPECT_EQ(generals[0].Find("buff").Text(), "1.5%");
  BothShots("scout_report");
  ASSERT_TRUE(Press("back"));

  // The tile tells the report's age at once, and the menu offers the report again for nothing.
  const Node tile = RowsAt(kTiles)[static_cast<std::size_t>(target_)];
  EXPECT_TRUE(tile.Find("scoutMark").IsActive());
  EXPECT_EQ(tile.Find("scoutMark/age").Text(), "刚刚");
  StepHours(75);
  ASSERT_TRUE(Press("back"));
  ASSERT_TRUE(Press("mapBtn"));
  const Node aged = RowsAt(kTiles)[static_cast<std::size_t>(target_)];
  EXPECT_EQ(aged.Find("scoutMark/age").Text(), "3天前");
  EXPECT_FALSE(RowsAt(kTiles)[static_cast<std::size_t>(OwnerlessCityId())].Find("scoutMark").IsActive());
  TileShots("scout_map_mark", target_);
  EXPECT_EQ(TileMenu(target_), (std::vector<std::string>{"出征", "侦察", "查看侦察", "返回"}));
  const std::int64_t gold = Gold();
  ASSERT_TRUE(PressRow(kTiles, static_cast<std::size_t>(target_)));
  ASSERT_TRUE(Choose("查看侦察"));
  EXPECT_EQ(Gold(), gold) << "reading it again is free";
  EXPECT_EQ(TextAt("date"), "0700/01/01 (3天前)");
}

TEST_F(ScoutTest, ShortOfGoldIsRefusedAndShowsNothing) {
  {
    GameStateLock lock;
    CityAt(CapitalId()).golds = 99;
  }
  ASSERT_TRUE(Press("mapBtn"));
  ScoutTarget();
  EXPECT_EQ(Toasts().back(), "铜钱不足");
  EXPECT_EQ(Gold(), 99);
  EXPECT_EQ(Dialogs(), std::vector<std::string>{kMap});
  EXPECT_TRUE(State()->scoutReports.empty());
}

TEST_F(ScoutTest, AFullGarrisonOfSeventyFiveStacksScrolls) {
  FillTheGarrison();
  ASSERT_TRUE(Press("mapBtn"));
  ScoutTarget();
  ASSERT_EQ(RowsAt("stackBox").size(), 75U);
  EXPECT_EQ(TextAt("soldierTotal"), "兵力:75000000");
  BothShots("scout_report_75");
  // The last stack is brought into view and read like the first.
  EXPECT_EQ(RowsAt("stackBox").back().Find("strength").Text(), "攻625 防562 血437");
}

TEST_F(ScoutTest, OnlyTheStacksInViewAreMadeUntilScrolledTo) {
  FillTheGarrison();
  ASSERT_TRUE(Press("mapBtn"));
  ScoutTarget();
  // Read without making the rows: the first screenful is made, the rest waits.
  const std::vector<Node> waiting = driver_.Lookup("stackBox").Children();
  ASSERT_EQ(waiting.size(), 75U);
  EXPECT_FALSE(RowsInView::IsWaiting(waiting.front().Item()));
  EXPECT_TRUE(RowsInView::IsWaiting(waiting.back().Item()));

  QQuickItem* list = ScrollOf(waiting.front());
  ASSERT_NE(list, nullptr);
  // The list's sizes as its rows stand now, not whenever the window draws its next frame.
  driver_.LayOut(driver_.Lookup("stackBox"));
  list->setProperty("contentY", list->property("contentHeight").toDouble() - list->height());
  Drain();
  PhoneShot("scout_report_75_scrolled");
  const std::vector<Node> scrolled = driver_.Lookup("stackBox").Children();
  EXPECT_FALSE(RowsInView::IsWaiting(scrolled.back().Item())) << "made as it came into view";
  EXPECT_EQ(scrolled.back().Find("name").Text(), "二五级骑兵");
}

class ScoutOddsTest : public ScoutTest {
 protected:
  void OpenJourneyAt(int cityId) {
    ASSERT_TRUE(PressRow(kTiles, static_cast<std::size_t>(cityId)));
    ASSERT_TRUE(Choose("出征"));
    ASSERT_TRUE(Press("addAllSoldier"));
    ASSERT_TRUE(Press("Holder/SubmitBox/success"));
    ASSERT_TRUE(Press("go"));
  }
};

TEST_F(ScoutOddsTest, TheGoQuestionGivesTheOddsOfAScoutedCityAndSaysSoOfAnother) {
  {
    GameStateLock lock;
    SetStack(CityAt(CapitalId()), "三级骑兵", 3, 400);
  }
  ASSERT_TRUE(Press("mapBtn"));
  ScoutTarget();
  ASSERT_TRUE(Press("back"));
  StepHours(72);
  OpenJourneyAt(target_);
  EXPECT_THAT(TextAt("Holder/Message/Text"), ::testing::EndsWith(",是否确定?\n注:攻击国家将直接宣战"))
      << "the question itself stays as it was";
  // The estimate runs on a worker; the note reads "据侦察(3天前):正在估算胜算…" until it is done.
  OddsLine::Settle();
  EXPECT_THAT(TextAt("Holder/Note/Text"),
              ::testing::MatchesRegex("据侦察\\(3天前\\):胜算约[0-9]+%，预计损失约[0-9]+兵"));
  BothShots("scout_go_with_odds");
  ASSERT_TRUE(Press("Holder/SubmitBox/cancel"));
  ASSERT_TRUE(Press("back"));  // the map again

  int other = -1;
  for (auto& city : State()->cityList) {
    if (city.IsComputers() && city.id != target_) other = city.id;
  }
  OpenJourneyAt(other);
  EXPECT_EQ(TextAt("Holder/Note/Text"), "未侦察，胜负难料");
  BothShots("scout_go_without_odds");
}

}  // namespace
}  // namespace orvan::ui
