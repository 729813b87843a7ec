/*
 * Carries out the commands that act on the game as a whole. Each Run lets the step stop before
 * anything is changed and only then writes the state. The clock handlers share pausedByPlayer:
 * StartOrPause sets and clears it and OpenHome heeds it, while HoldClock and ReleaseClock leave it
 * alone and pass on only whether the clock ran.
 */
#include "actions/session_actions.h"

#include <memory>
#include <string>

#include "actions/command_body.h"
#include "model/game_state_lock.h"
#include "model/orvan_global.h"
#include "model/text_utils.h"

namespace orvan::actions::detail {

Outcome Run(Step& step, OrvanGlobal& /*onScreen*/, const StartNewGame& command) {
  const std::string name = TrimWhiteSpace(command.name);
  if (name.empty()) return Outcome::Refused(kEmptyCountryNameText);
  if (step.StopsBeforeChange()) return {};
  auto state = std::make_shared<OrvanGlobal>();
  // Written before StartNewGame is called, so the chosen difficulty is already in the state while
  // the world is made.
  state->difficulty = command.difficulty;
  OrvanGlobal::SetInstance(state);
  state->StartNewGame(name);
  state->StartGame();
  return Outcome::Done();
}

Outcome Run(Step& step, OrvanGlobal& state, const OpenHome& /*command*/) {
  if (step.StopsBeforeChange()) return {};
  // isOne is false until the first visit; setting it here makes the hint appear once per game.
  if (!state.isOne) {
    // A new game's clock was started by the new-game dialog; it waits for the player to have read.
    state.isOne = true;
    state.StopGame();
    return Outcome::Done(kFirstVisitHintText);
  }
  if (!state.pausedByPlayer) state.StartGame();
  return Outcome::Done();
}

Outcome Run(Step& step, OrvanGlobal& state, const StartOrPause& /*command*/) {
  if (step.StopsBeforeChange()) return {};
  if (state.ClockRuns()) {
    state.pausedByPlayer = true;
    state.StopGame();
    return Outcome::Done(kClockPausedButtonText);
  }
  state.pausedByPlayer = false;
  state.StartGame();
  return Outcome::Done(kClockRunningButtonText);
}

Outcome Run(Step& step, OrvanGlobal& state, const HoldClock& /*command*/) {
  if (step.StopsBeforeChange()) return {};
  const bool ran = state.ClockRuns();
  state.StopGame();
  // The refusal has no text: it only tells the caller that the clock already stood still.
  return ran ? Outcome::Done() : Outcome::Refused({});
}

Outcome Run(Step& step, OrvanGlobal& state, const ReleaseClock& command) {
  // Tested before the step may stop, so a run that changes nothing also learns that there is no
  // clock to release.
  if (!command.clockRan) return Outcome::Refused({});
  if (step.StopsBeforeChange()) return {};
  state.StartGame();
  return Outcome::Done();
}

Outcome Run(Step& step, OrvanGlobal& state, const SetMusic& command) {
  if (step.StopsBeforeChange()) return {};
  state.isPlaying = command.on;
  return Outcome::Done(MusicText(command.on));
}

}  // namespace orvan::actions::detail

namespace orvan::actions {

bool MusicOn(const OrvanGlobal& state) {
  GameStateLock lock;
  return state.isPlaying;
}

const char* MusicText(bool on) { return on ? kMusicOnText : kMusicOffText; }

}  // namespace orvan::actions
