#pragma once

#include <chrono>

#include "model/records_fwd.h"

namespace orvan {

// The game clock. OrvanGlobal::StartGame draws a run token, stores it in `threadId` and starts a loop
// on a thread of its own that runs GameThread(token) on that state, holding it by shared pointer.
// The loop sleeps for the step interval, then runs Step() under the game-state lock, for as long as
// its token is the state's `threadId`; StopGame (or writing -1, or replacing the singleton) ends it at
// its next check. The lock is never held while a loop sleeps.
//
// Step() is the one hourly step. Tests and orvan-cli call it directly to run the game as fast as the
// machine allows; no test needs to wait on real seconds.
class GameClock {
 public:
  // One game hour on `state`: the date moves on by one hour and `time` shows it, every owned city
  // runs (TUtils::RunCity), every expedition moves (TUtils::RunAttr), and the step that ends at 01:00
  // on the 15th queues the save to the UI thread (Platform's saver port). The hour in which the
  // player's last city falls ends there: it stops the clock and queues no save, and the clock of a
  // lost game starts no more (model/game_end.h). Takes the game-state lock itself; a caller may
  // already hold it.
  static void Step(OrvanGlobal& state);

  // True for the hour that queues the monthly save: 01:00 on day 15.
  static bool IsSaveHour(const OrvanGlobal& state);

  // Real time a loop sleeps before each step: 1000 ms unless changed (tests shorten it).
  static void SetStepInterval(std::chrono::milliseconds interval);
  static std::chrono::milliseconds StepInterval();

  // Called by a rule inside a step on the clock thread (a battle the player sees): the loop waits one
  // more step interval after this step, with the lock released. Direct callers of Step never wait.
  static void PauseAfterThisStep();

  // Loops started and not yet ended, whatever state they run on.
  static int RunningLoops();
  // Wakes every sleeping loop, so one whose token is gone ends now instead of after its sleep.
  static void WakeLoops();
  // Stops every loop (their states' `threadId` goes to -1) and waits until their threads have ended.
  // For tests and the end of the program; never call it while holding the game-state lock, since a
  // loop may be waiting for the lock to finish its step.
  static void StopAllLoops();
};

}  // namespace orvan
