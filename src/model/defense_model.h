#pragma once

#include <cstdint>

#include "model/saturating.h"

namespace orvan {

// What a save holds of a defence work, field by field. A work is made from it only through
// DefenseModel::Loaded.
struct DefenceFields {
  int level = 1;
  std::int64_t maxValue = 10;
  std::int64_t value = 0;
  int time = 0;
  bool isBuild = false;
};

// A defence work: index 0 of a city's defensesList is the wall, index 1 the traps. Its fields change
// only through the calls below: a raise sets the timer and ends in the next level and its capacity,
// and a work is filled up to its capacity, never past it by the rules.
class DefenseModel {
 public:
  DefenseModel() = default;
  // A work exactly as a save holds it.
  static DefenseModel Loaded(const DefenceFields& fields);

  int Level() const { return fields_.level; }
  std::int64_t MaxValue() const { return fields_.maxValue; }
  std::int64_t Value() const { return fields_.value; }
  int Time() const { return fields_.time; }
  bool IsBuild() const { return fields_.isBuild; }
  const DefenceFields& Fields() const { return fields_; }

  void Up();
  void UpSuccess();
  // An hour of the raise under way, `step` hours off its timer; it ends when the timer runs out.
  // Inline: every city runs it for both its works every hour, and most hours it only counts down.
  void RunHour(int step) {
    if (!fields_.isBuild) return;
    SubtractSaturating(fields_.time, step);
    if (fields_.time <= 0) UpSuccess();
  }
  // `count` bricks or traps more; the caller has checked the room left.
  void Fill(std::int64_t count);
  // Filled to capacity, as the computer fills its works without spending anything.
  void FillToCapacity();

 private:
  DefenceFields fields_;
};

}  // namespace orvan
