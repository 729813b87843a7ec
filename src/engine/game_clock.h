#pragma once

#include <chrono>
#include <cstddef>

#include "model/records_fwd.h"
#include "ports/ports.h"

namespace orvan {

// What one hourly step did that whoever runs it must act on. The step returns it, as the rules
// beneath it return what the step must know (RunAttr counts the battles the player saw): nothing
// below calls up to say so, and no flag is left set for the loop to find.
struct StepReport {
  // A battle the player took part in: its report is on its way to the UI thread, and the loop waits
  // one more step interval after this step, with the lock released, so the player can read it.
  bool battleToPauseFor = false;
  // Entries the step added to the event log (the log itself keeps only the newest).
  std::size_t logEntries = 0;
  // What the player is told of at once: hostile armies that set out, starvation, finished work.
  HourNews news;
};

// The events the player chose to have the clock stop for: a choice of the device (stored settings,
// actions::PauseSwitches), in force for every loop and for whoever plays the clock by hand.
struct StopSwitches {
  bool hostileArmy = true;
  bool starvation = true;
  bool finishedWork = false;
  bool operator==(const StopSwitches&) const = default;
};

// The game clock. OrvanGlobal::StartGame draws a run token, stores it in `threadId` and starts a loop
// on a thread of its own that runs the hourly step on that state, holding it by shared pointer.
// The loop sleeps for the step interval, then runs the step under the game-state lock, for as long
// as its token is the state's `threadId`; StopGame (or writing -1, or replacing the singleton) ends
// it at its next check. The lock is never held while a loop sleeps.
//
// The loops live here; the step they run lives above war and ai (src/step), which starts them.
class GameClock {
 public:
  using HourlyStep = StepReport (*)(OrvanGlobal& state);

  // The one hourly step (src/step): the date moves on by one hour and `time` shows it, every owned
  // city runs (TUtils::RunCity), every expedition moves (TUtils::RunAttr), and the step that ends at
  // 01:00 on the 15th queues the save to the UI thread (Platform's saver port). Takes the game-state
  // lock itself; a caller may already hold it. The hour in which the player's last city falls ends
  // there: it stops the clock and queues no save, and the clock of a lost game starts no more
  // (model/game_end.h). Tests and orvan-cli call it directly to run the game
  // as fast as the machine allows; no test needs to wait on real seconds, and direct callers never
  // wait for a battle's report.
  static StepReport Step(OrvanGlobal& state);

  // True for the hour that queues the monthly save: 01:00 on day 15.
  static bool IsSaveHour(const OrvanGlobal& state);

  // Real time a loop sleeps before each step at the game's own pace: 1000 ms unless changed (tests
  // shorten it).
  static void SetStepInterval(std::chrono::milliseconds interval);
  static std::chrono::milliseconds StepInterval();

  // Game hours per step interval, chosen by the player: 1 (the game's own pace), 2, 5 or 10. A loop
  // sleeps the interval divided by it before each step, and as long again after a reported battle,
  // so everything measured in game hours keeps its length in game hours. A loop asleep when the speed
  // changes keeps its sleep; the next one is at the new speed.
  static constexpr int kSpeeds[] = {1, 2, 5, 10};
  // Any other value is taken as 1.
  static void SetSpeed(int hoursPerInterval);
  static int Speed();
  // The real time a loop sleeps before one step at the speed in force.
  static std::chrono::microseconds StepSleep();

  static void SetStopSwitches(StopSwitches switches);
  static StopSwitches StopSwitchesInForce();
  // True when `news` holds an event that `switches` stop the clock for.
  static bool StopsFor(const HourNews& news, StopSwitches switches);
  // What the runner of a step does with its news, after the step and with the lock released: the
  // clock of `token` stops when the news is one the player chose to stop for (as the pause button
  // stops it; a newer start is left alone), finished work is told only when the player chose it,
  // and the rest is queued to the UI thread's news desk. The loops call it after every step; the
  // UI driver, which plays the clock by hand, does too.
  static void TellNews(OrvanGlobal& state, int token, HourNews news);

  // Starts a loop on `state` (held by shared pointer) under a fresh run token, running `step` after
  // each sleep. A loop of the same state still asleep sees its token gone and ends now.
  static void StartLoop(const StatePtr& state, HourlyStep step);
  // The loop itself, on the calling thread, for as long as `token` is the state's `threadId`.
  static void RunLoop(OrvanGlobal& state, int token, HourlyStep step);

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
