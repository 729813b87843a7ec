#pragma once

#include <string>

namespace orvan::actions {

// The game's speed: how many game hours pass in each step interval of the clock. It is a choice of
// the device, kept in its stored settings, not in the save: a loaded game runs at the speed the
// player chose on this device.
class GameSpeed {
 public:
  static inline const std::string kSettingKey = "gameSpeed";

  // The speed in force, as the home screen's button shows it: "1倍速" ... "10倍速".
  static std::string Text();
  static std::string TextOf(int hoursPerInterval);
  // The home screen's `speed` button: the next of 1, 2, 5 and 10 (after 10, 1 again), stored and in
  // force from the clock's next step. Returns the new speed's text.
  static std::string Next();
  // At the start of the app: the stored choice (1 when none was stored, or an unknown value).
  static void ApplyStored();
};

}  // namespace orvan::actions
