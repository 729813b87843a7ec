#pragma once

#include <map>
#include <string>
#include <vector>

#include "model/color.h"
#include "model/ordered_map.h"

namespace orvan {

// The fixed rules data of the game, filled once on first use and never changed.
class Common {
 public:
  // Building name -> building code ("金矿" 1 ... "工部" 6); 0 is an empty plot.
  static const OrderedMap<std::string, int>& buildMap();
  // The six building names in code order.
  static const std::vector<std::string>& buildList();
  // The buildings a computer's build plan draws from; the stable comes up twice as often.
  static const std::vector<std::string>& aiBuildPool();
  // The price unit of upgrades.
  static constexpr int BUILDCOST = 1000;
  // Base address of the game's server (a build setting; empty when none is configured).
  static const std::string& URL();
  // The nine country colours; index 8 is the player's.
  static const std::vector<Color>& COUNTRYSCOLOR();
  static constexpr int kPlayerColorIndex = 8;
  // Soldier kind code -> kind word ("步兵", "弓兵", "骑兵").
  static const std::map<int, std::string>& soldierTypeMap();
  // Training building -> the kind code it trains.
  static const OrderedMap<std::string, int>& soldierBuildTypeMap();
  // Level 1..25 -> level word ("一" ... "二五").
  static const std::map<int, std::string>& levelMap();
  // Level word -> level, the exact inverse of levelMap.
  static const std::map<std::string, int>& levelMap2();
  // Kind code -> base hit points, attack and defence of one soldier.
  static const std::map<int, int>& soldierHpMap();
  static const std::map<int, int>& soldierAttrMap();
  static const std::map<int, int>& soldierDefMap();

  static constexpr int kMinLevel = 1;
  static constexpr int kMaxLevel = 25;

  // The level word of a level 1..25, or an empty text for any other level.
  static std::string LevelWord(int level);
  // "一级步兵": the name of a stack or training order.
  static std::string SoldierName(int level, int type);
  // "一级步兵装备": the equipment a stack of that name is trained from.
  static std::string EquipmentName(const std::string& soldierName);
  // Food is always this warehouse item.
  static inline const std::string kFood = "粮食";
  static inline const std::string kEmptyPlot = "空";
};

}  // namespace orvan
