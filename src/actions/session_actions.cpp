#include "actions/session_actions.h"

#include <memory>
#include <string>

#include "model/game_state_lock.h"
#include "model/orvan_global.h"
#include "model/text_utils.h"

namespace orvan::actions {
namespace {

bool ClockRuns(const OrvanGlobal& state) { return state.threadId != OrvanGlobal::kStoppedToken; }

}  // namespace

Outcome Apply(const StartNewGame& command) {
  const std::string name = TrimWhiteSpace(command.name);
  if (name.empty()) return Outcome::Refused(kEmptyCountryNameText);
  GameStateLock lock;
  auto state = std::make_shared<OrvanGlobal>();
  state->difficulty = command.difficulty;
  OrvanGlobal::SetInstance(state);
  state->StartNewGame(name);
  state->StartGame();
  return Outcome::Done();
}

Outcome Apply(OrvanGlobal& state, const OpenHome& /*command*/) {
  GameStateLock lock;
  if (!state.isOne) {
    // A new game's clock was started by the new-game dialog; it waits for the player to have read.
    state.isOne = true;
    state.StopGame();
    return Outcome::Done(kFirstVisitHintText);
  }
  if (!state.pausedByPlayer) state.StartGame();
  return Outcome::Done();
}

Outcome Apply(OrvanGlobal& state, const StartOrPause& /*command*/) {
  GameStateLock lock;
  if (ClockRuns(state)) {
    state.pausedByPlayer = true;
    state.StopGame();
    return Outcome::Done(kClockPausedButtonText);
  }
  state.pausedByPlayer = false;
  state.StartGame();
  return Outcome::Done(kClockRunningButtonText);
}

Outcome Apply(OrvanGlobal& state, const HoldClock& /*command*/) {
  GameStateLock lock;
  const bool ran = ClockRuns(state);
  state.StopGame();
  return ran ? Outcome::Done() : Outcome::Refused({});
}

Outcome Apply(OrvanGlobal& state, const ReleaseClock& command) {
  if (!command.clockRan) return Outcome::Refused({});
  GameStateLock lock;
  state.StartGame();
  return Outcome::Done();
}

Outcome Apply(OrvanGlobal& state, const SetMusic& command) {
  GameStateLock lock;
  state.isPlaying = command.on;
  return Outcome::Done(MusicText(command.on));
}

bool MusicOn(const OrvanGlobal& state) {
  GameStateLock lock;
  return state.isPlaying;
}

const char* MusicText(bool on) { return on ? kMusicOnText : kMusicOffText; }

}  // namespace orvan::actions
