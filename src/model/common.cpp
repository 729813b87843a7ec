/*
 * Builds the rules tables on first call as function-local statics, so they are ready whatever
 * order the source files are initialised in, and hands out references to them. Some tables derive
 * from others: building codes from the name list, level numbers from the level words, kind values
 * from SoldierModel's arrays. The name builders at the end read the level and kind tables to name
 * stacks and their equipment.
 */
#include "model/common.h"

#include <array>
#include <cstddef>

#include "model/soldier_model.h"

#ifndef ORVAN_SERVER_URL
#define ORVAN_SERVER_URL ""
#endif

namespace orvan {
namespace {

Color FromBytes(int red, int green, int blue, int alpha) {
  // Color holds parts from 0 to 1, so an alpha byte of 107 becomes about 0.42.
  return {static_cast<float>(red) / 255.0F, static_cast<float>(green) / 255.0F,
          static_cast<float>(blue) / 255.0F, static_cast<float>(alpha) / 255.0F};
}

}  // namespace

const OrderedMap<std::string, int>& Common::buildMap() {
  static const OrderedMap<std::string, int> map = [] {
    OrderedMap<std::string, int> m;
    int code = 1;
    // Codes follow list position from 1, so 金矿 is 1 and 工部 is 6; moving a name in buildList
    // changes the codes that plots are compared with.
    for (const std::string& name : buildList()) m.Set(name, code++);
    return m;
  }();
  return map;
}

const std::vector<std::string>& Common::buildList() {
  static const std::vector<std::string> list = {"金矿", "农田", "兵营", "马厩", "靶场", "工部"};
  return list;
}

const std::vector<std::string>& Common::aiBuildPool() {
  static const std::vector<std::string> pool = {"金矿", "农田", "马厩", "兵营", "靶场", "马厩"};
  return pool;
}

const std::string& Common::URL() {
  static const std::string url = ORVAN_SERVER_URL;
  return url;
}

const std::vector<Color>& Common::COUNTRYSCOLOR() {
  // Position matters: kPlayerColorIndex picks the last entry, so a colour inserted before it would
  // shift the player's.
  static const std::vector<Color> colors = {
      FromBytes(98, 239, 176, 107), FromBytes(255, 0, 118, 107), FromBytes(255, 149, 0, 107),
      FromBytes(0, 255, 255, 107),  FromBytes(255, 255, 0, 107), FromBytes(255, 0, 255, 107),
      FromBytes(0, 0, 255, 107),    FromBytes(0, 255, 0, 107),   FromBytes(255, 0, 0, 107),
  };
  return colors;
}

const std::map<int, std::string>& Common::soldierTypeMap() {
  static const std::map<int, std::string> map = {{0, "步兵"}, {1, "弓兵"}, {2, "骑兵"}};
  return map;
}

const OrderedMap<std::string, int>& Common::soldierBuildTypeMap() {
  static const OrderedMap<std::string, int> map = [] {
    OrderedMap<std::string, int> m;
    // The kind codes must agree with soldierTypeMap: 靶场 trains kind 1, the 弓兵.
    m.Set("兵营", 0);
    m.Set("靶场", 1);
    m.Set("马厩", 2);
    return m;
  }();
  return map;
}

const std::map<int, std::string>& Common::levelMap() {
  // Past 20 the words skip the ten (21 is 二一), so they are looked up here rather than composed.
  static const std::map<int, std::string> map = {
      {1, "一"},    {2, "二"},    {3, "三"},    {4, "四"},    {5, "五"},    {6, "六"},    {7, "七"},
      {8, "八"},    {9, "九"},    {10, "十"},   {11, "十一"}, {12, "十二"}, {13, "十三"}, {14, "十四"},
      {15, "十五"}, {16, "十六"}, {17, "十七"}, {18, "十八"}, {19, "十九"}, {20, "二十"}, {21, "二一"},
      {22, "二二"}, {23, "二三"}, {24, "二四"}, {25, "二五"},
  };
  return map;
}

const std::map<std::string, int>& Common::levelMap2() {
  static const std::map<std::string, int> map = [] {
    std::map<std::string, int> m;
    for (const auto& [level, word] : levelMap()) m.emplace(word, level);
    return m;
  }();
  return map;
}

namespace {

// The position in the array becomes the kind code, so each array must keep the order 步兵, 弓兵, 骑兵.
std::map<int, int> ByKind(const std::array<int, 3>& baseValues) {
  std::map<int, int> map;
  for (std::size_t kind = 0; kind < baseValues.size(); ++kind)
    map.emplace(static_cast<int>(kind), baseValues[kind]);
  return map;
}

}  // namespace

const std::map<int, int>& Common::soldierHpMap() {
  static const std::map<int, int> map = ByKind(SoldierModel::kBaseHp);
  return map;
}

const std::map<int, int>& Common::soldierAttrMap() {
  static const std::map<int, int> map = ByKind(SoldierModel::kBaseAttack);
  return map;
}

const std::map<int, int>& Common::soldierDefMap() {
  static const std::map<int, int> map = ByKind(SoldierModel::kBaseDefence);
  return map;
}

std::string Common::LevelWord(int level) {
  auto it = levelMap().find(level);
  return it == levelMap().end() ? std::string() : it->second;
}

// Level 3 and type 1 give 三级弓兵; an unknown level or type drops just its own word, so level 26
// gives 级弓兵.
std::string Common::SoldierName(int level, int type) {
  auto kind = soldierTypeMap().find(type);
  return LevelWord(level) + "级" + (kind == soldierTypeMap().end() ? std::string() : kind->second);
}

std::string Common::EquipmentName(const std::string& soldierName) { return soldierName + "装备"; }

}  // namespace orvan
