#pragma once

#include <string>
#include <vector>

namespace orvan::actions {

// The events the player has the clock stop for (and, for finished work, be told of at all): a
// choice of the device, kept in its stored settings beside the game speed, not in the save. A key
// never stored reads as the switch's default; 1 is on and 2 is off.
class PauseSwitches {
 public:
  enum class Event { kHostileArmy, kStarvation, kFinishedWork };
  struct Switch {
    Event event;
    std::string settingKey;
    std::string label;  // the settings dialog's switch, before ":开" or ":关"
    bool onByDefault;
  };
  static inline constexpr int kStoredOn = 1;
  static inline constexpr int kStoredOff = 2;

  // In the order the settings dialog shows them.
  static const std::vector<Switch>& All();
  static bool IsOn(Event event);
  // The settings dialog's button: stores the other state and puts it in force at once. Returns the
  // button's new text.
  static std::string Toggle(Event event);
  static void Set(Event event, bool on);
  // "敌军来袭时暂停:开"
  static std::string Text(Event event);
  // At the start of the app: the stored choices (the defaults where none is stored).
  static void ApplyStored();
};

}  // namespace orvan::actions
