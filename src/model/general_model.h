#pragma once

#include <string>

namespace orvan {

// A general: fights only through `buff`, the per-cent bonus it gives every stack of its side.
struct GeneralModel {
  std::string name;
  int level = 0;
  int age = 0;
  int maxHp = 0;
  int hp = 0;
  int command = 0;
  double buff = 0;
  int star = 0;

  static constexpr int kMaxLevel = 30;

  // One level up after a won battle; nothing at the top level.
  void Up();
};

}  // namespace orvan
