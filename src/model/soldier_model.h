#pragma once

#include <cstdint>
#include <string>

namespace orvan {

// A soldier stack of a city or an expedition, or a training order in a queue.
struct SoldierModel {
  std::string name;
  int level = 0;
  int type = 0;
  std::int64_t count = 0;
  std::int64_t time = 0;

  SoldierModel() = default;
  // The kind follows from the name: "步兵" 0, "弓兵" 1, "骑兵" 2, anything else 0.
  SoldierModel(std::string soldierName, int soldierLevel);

  static int TypeOfName(const std::string& soldierName);

  // Removes fallen soldiers; a stack never goes below 0.
  void ReduceNum(std::int64_t dieNum);
  // Per-soldier strengths: level x 0.5 x the kind's base value, cut to a whole number.
  int GetHp() const;
  int GetAttr() const;
  int GetDef() const;
};

}  // namespace orvan
