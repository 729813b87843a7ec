#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "actions/outcome.h"
#include "model/records_fwd.h"

// The first goals (目标) of a new player: a short list of steps, each met when the game state shows
// it, none rewarded. The home screen shows the next unmet one until all are met or the player
// closes them; the closing is kept in the save.
namespace orvan::actions {

enum class FirstGoalKind { kMine, kFarm, kWorkshop, kBarracks, kGeneral, kScoutedNeighbour, kCityTaken };

struct FirstGoal {
  FirstGoalKind kind;
  std::string title;
  // One line of why, in the game's voice.
  std::string why;
  bool met = false;
};

inline const std::string kGoalsTitle = "目标";
inline const std::string kGoalsAllMetText = "目标全部达成";

// Every goal in its order, each with whether the state shows it met. Takes the game-state lock.
std::vector<FirstGoal> FirstGoals(const OrvanGlobal& state);

// What the home screen's panel shows: the next unmet goal and its place ("1/6"), or nothing once
// every goal is met or the player has closed them.
struct FirstGoalsPanel {
  bool shown = false;
  // Hidden because every goal is met (not closed, not a fallen country).
  bool allMet = false;
  std::size_t place = 0;  // from 1
  std::size_t count = 0;
  std::string title;
  std::string why;
};
FirstGoalsPanel FirstGoalsPanelOf(const OrvanGlobal& state);

// The list as its dialog shows it: a line per goal, done or not.
inline const std::string kGoalDoneMark = "已完成";
inline const std::string kGoalOpenMark = "未完成";

// The player closes the goals for this game (the command CloseFirstGoals); they do not come back
// after a save and a continue.
inline const std::string kCloseGoalsOption = "不再显示目标";

}  // namespace orvan::actions
