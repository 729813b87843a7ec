#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/ordered_map.h"

namespace orvan {

// What the name of goods says about them, read once when the goods enter a warehouse, an
// expedition or the picks, since the computer players go through every warehouse every day.
struct GoodsKey : KeyHash<std::string> {
  // The level that the word before "级" names ("三级弓兵装备" is 3); 0 when it names none.
  std::uint8_t level = 0;
  // "装备" is in the name.
  bool equipment = false;
  // The goods are the food ("粮食"), which the hours look up in every city.
  bool food = false;

  GoodsKey() = default;
  explicit GoodsKey(const std::string& goodsName);

  static int LevelOf(std::string_view goodsName);
  static bool IsEquipment(std::string_view goodsName);

  // Equipment of a level, which the computer turns into soldiers of that level.
  bool IsTrainingEquipment() const { return equipment && level != 0; }
  // A map of goods counts its training equipment: most warehouses hold none on most days.
  bool Flagged() const { return IsTrainingEquipment(); }

  friend bool operator==(const GoodsKey&, const GoodsKey&) = default;
};

}  // namespace orvan
