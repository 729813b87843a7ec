#pragma once

#include <string>

#include "actions/outcome.h"
#include "model/records_fwd.h"

// The changes of the game as a whole that the player makes from the title, home and settings
// screens: a new game, the clock, the music and the home screen's first visit. Each is a value of
// its own small type, a player command like the others (actions/command.h): ApplyCommand takes
// the game-state lock, checks, changes and returns what the screen shows.
namespace orvan::actions {

inline constexpr char kEmptyCountryNameText[] = "国家名不能为空";
inline constexpr char kFirstVisitHintText[] =
    "开局建议三块地<金矿><工部><兵营>,上二级城后增加<农田>,详细攻略点击设置里有";
// The home screen's start button as it reads once the clock runs, and once it is paused.
inline constexpr char kClockRunningButtonText[] = "开始";
inline constexpr char kClockPausedButtonText[] = "暂停";
inline constexpr char kMusicOnText[] = "音乐:开";
inline constexpr char kMusicOffText[] = "音乐:关";

// The new-game dialog's go: a fresh world for the player's country `name` (white space around it
// dropped; refused when nothing is left) at `difficulty` (the dialog offers 1 to 3), made the game
// on screen with its clock running. Always a fresh state: the title screen may already hold a
// loaded world, and a new world is only ever made on an empty one.
struct StartNewGame {
  std::string name;
  int difficulty = 1;
  bool operator==(const StartNewGame&) const = default;
};

// The home screen opened, for a new or loaded game or another city. On the game's first visit the
// clock waits for the one-time hint, whose text the outcome carries (the screen releases the clock
// when the hint is read); on any other the clock runs unless the player paused it, so a switch of
// city keeps the pause.
struct OpenHome {
  bool operator==(const OpenHome&) const = default;
};

// The home screen's start button: a running clock is paused, and stays paused through the home
// screen's reopening; a stopped one runs. The outcome's text is the button's new text.
struct StartOrPause {
  bool operator==(const StartOrPause&) const = default;
};

// A dialog that holds the game while it is open (the settings, the first goals): the clock stops.
// Done when it was running, which the dialog keeps to release it with.
struct HoldClock {
  bool operator==(const HoldClock&) const = default;
};

// The holding dialog closed: the clock runs again if it ran when the dialog held it, so a game the
// player paused stays paused.
struct ReleaseClock {
  bool clockRan = true;
  bool operator==(const ReleaseClock&) const = default;
};

// The settings' music switch: whether the background music plays, kept in the save. The outcome's
// text is the switch's new text; the screen plays or stops the music itself.
struct SetMusic {
  bool on = true;
  bool operator==(const SetMusic&) const = default;
};
// Whether the music plays, as the state has it, and the switch's text for either.
bool MusicOn(const OrvanGlobal& state);
const char* MusicText(bool on);

}  // namespace orvan::actions
