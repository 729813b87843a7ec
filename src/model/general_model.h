#pragma once

#include <cstdint>
#include <string>

namespace orvan {

// What names one general while it changes hands (city, picks, expedition, another city): a number
// given when the general is made or read from a save, carried along with every copy and never
// saved. A place in a list would not do, since it moves whenever a general before it leaves.
class GeneralSerial {
 public:
  GeneralSerial();
  std::uint64_t Value() const { return value_; }
  friend bool operator==(const GeneralSerial&, const GeneralSerial&) = default;

 private:
  std::uint64_t value_;
};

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
  GeneralSerial serial = GeneralSerial();

  static constexpr int kMaxLevel = 30;

  // One level up after a won battle; nothing at the top level.
  void Up();
};

}  // namespace orvan
