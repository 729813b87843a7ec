/*
 * Pins the fixed tables that other code looks things up in: level words, building codes, country
 * colours and soldier kinds. The tables depend on each other, so several tests check one against
 * another.
 */
#include <gtest/gtest.h>

#include "model/common.h"

namespace orvan {
namespace {

TEST(Common, LevelWordsMapBackToTheirLevels) {
  ASSERT_EQ(Common::levelMap().size(), 25U);
  // Each word must lead back to its own level, so two levels may not share a word.
  for (const auto& [level, word] : Common::levelMap()) {
    EXPECT_EQ(Common::levelMap2().at(word), level) << word;
  }
  EXPECT_EQ(Common::levelMap().at(21), "二一");
  EXPECT_EQ(Common::levelMap().at(20), "二十");
}

TEST(Common, BuildingCodesFollowTheBuildingList) {
  const std::vector<std::string> expected = {"金矿", "农田", "兵营", "马厩", "靶场", "工部"};
  EXPECT_EQ(Common::buildList(), expected);
  for (std::size_t i = 0; i < expected.size(); ++i) {
    // A code is the list position plus one, so 金矿 is 1 and 工部 is 6; reordering the list would
    // change the codes.
    EXPECT_EQ(*Common::buildMap().Find(expected[i]), static_cast<int>(i) + 1);
  }
}

TEST(Common, PlayerColourIsRedWithTheSharedAlpha) {
  // Index 8 is the last of the nine colours.
  const Color& red = Common::COUNTRYSCOLOR().at(8);
  EXPECT_FLOAT_EQ(red[0], 1.0F);
  EXPECT_FLOAT_EQ(red[1], 0.0F);
  EXPECT_FLOAT_EQ(red[2], 0.0F);
  EXPECT_FLOAT_EQ(red[3], 107.0F / 255.0F);
  for (const Color& color : Common::COUNTRYSCOLOR()) EXPECT_FLOAT_EQ(color[3], 107.0F / 255.0F);
  EXPECT_EQ(Common::COUNTRYSCOLOR().size(), 9U);
}

TEST(Common, SoldierKindsTrainInTheirBuildings) {
  EXPECT_EQ(*Common::soldierBuildTypeMap().Find("兵营"), 0);
  EXPECT_EQ(*Common::soldierBuildTypeMap().Find("靶场"), 1);
  EXPECT_EQ(*Common::soldierBuildTypeMap().Find("马厩"), 2);
  EXPECT_EQ(Common::SoldierName(3, 1), "三级弓兵");
  EXPECT_EQ(Common::EquipmentName("一级步兵"), "一级步兵装备");
}

}  // namespace
}  // namespace orvan
