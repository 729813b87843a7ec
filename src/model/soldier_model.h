#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace orvan {

struct CityModel;
namespace save_fields {
struct SoldierFields;
}

// A soldier stack of a city or an expedition, or a training order in a queue. The name decides
// the kind, so both are set together, by the constructor or by the save's own fields, and only
// read elsewhere.
struct SoldierModel {
  int level = 0;
  std::int64_t count = 0;
  std::int64_t time = 0;

  SoldierModel() = default;
  // The kind follows from the name: "步兵" 0, "弓兵" 1, "骑兵" 2, anything else 0.
  SoldierModel(std::string soldierName, int soldierLevel);

  const std::string& Name() const { return name_; }
  int Type() const { return type_; }
  // What names a training order while it waits in its queue: a number given when it is queued or
  // read from a save, never saved; 0 for a stack that was never an order.
  std::uint64_t OrderSerial() const { return orderSerial_; }

  static int TypeOfName(const std::string& soldierName);

  // Removes fallen soldiers; a stack never goes below 0.
  void ReduceNum(std::int64_t dieNum);
  // Per-soldier strengths: level x 0.5 x the kind's base value, cut to a whole number; a kind
  // outside the three has none. Every strike of a battle asks for them.
  int GetHp() const { return Strength(kBaseHp); }
  int GetAttr() const { return Strength(kBaseAttack); }
  int GetDef() const { return Strength(kBaseDefence); }

  // The base values by kind (步兵, 弓兵, 骑兵), as Common's soldierHpMap, soldierAttrMap and
  // soldierDefMap list them.
  static constexpr std::array<int, 3> kBaseHp = {40, 40, 35};
  static constexpr std::array<int, 3> kBaseAttack = {45, 55, 50};
  static constexpr std::array<int, 3> kBaseDefence = {50, 40, 45};

 private:
  friend struct CityModel;
  friend struct save_fields::SoldierFields;

  // A city numbers an order as it joins its queue.
  void NumberAsOrder();

  int Strength(const std::array<int, 3>& baseValues) const {
    if (type_ < 0 || type_ >= static_cast<int>(baseValues.size())) return 0;
    return static_cast<int>(level * 0.5 * baseValues[static_cast<std::size_t>(type_)]);
  }

  std::string name_;
  int type_ = 0;
  std::uint64_t orderSerial_ = 0;
};

}  // namespace orvan
