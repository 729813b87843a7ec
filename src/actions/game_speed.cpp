/*
 * Steps the clock's speed through its table of speeds and writes the choice to the device's
 * settings, from which ApplyStored puts it back in force.
 */
#include "actions/game_speed.h"

#include <iterator>

#include "engine/game_clock.h"
#include "ports/ports.h"

namespace orvan::actions {

std::string GameSpeed::TextOf(int hoursPerInterval) { return std::to_string(hoursPerInterval) + "倍速"; }

std::string GameSpeed::Text() { return TextOf(GameClock::Speed()); }

std::string GameSpeed::Next() {
  const int* speeds = std::begin(GameClock::kSpeeds);
  const int count = static_cast<int>(std::size(GameClock::kSpeeds));
  // Stays the first speed when the current one is not in the table.
  int next = speeds[0];
  for (int i = 0; i < count; ++i) {
    if (speeds[i] == GameClock::Speed()) next = speeds[(i + 1) % count];
  }
  GameClock::SetSpeed(next);
  Platform::Get().settings->SetInt(kSettingKey, next);
  return Text();
}

void GameSpeed::ApplyStored() { GameClock::SetSpeed(Platform::Get().settings->GetInt(kSettingKey)); }

}  // namespace orvan::actions
