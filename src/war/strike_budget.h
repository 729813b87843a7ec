#pragma once

#include <cstdint>

namespace orvan {

// The strikes that the battles of one hour may still fight one at a time, on the thread that runs
// the hour. A battle past its own share, or past what the hour has left, strikes in bulk (battle.cpp),
// so a save full of absurd armies still steps an hour in a moment. Outside an hour (a battle called
// on its own) there is no limit but the battle's own.
class StrikeBudget {
 public:
  // The hour's budget for as long as it lives.
  class ForThisHour {
   public:
    ForThisHour();
    ~ForThisHour();
    ForThisHour(const ForThisHour&) = delete;
    ForThisHour& operator=(const ForThisHour&) = delete;
  };

  // A hundred times the strikes of a battle of a million soldiers a side: more than the battles of
  // an hour of any game come to.
  static constexpr std::int64_t kStrikesPerHour = 1000000;

  static std::int64_t Left();
  static void Spend(std::int64_t strikes);
};

}  // namespace orvan
