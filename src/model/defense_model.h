#pragma once

#include <cstdint>

namespace orvan {

// A defence work: index 0 of a city's defensesList is the wall, index 1 the traps.
struct DefenseModel {
  int level = 1;
  std::int64_t maxValue = 10;
  std::int64_t value = 0;
  int time = 0;
  bool isBuild = false;

  void Up();
  void UpSuccess();
};

}  // namespace orvan
