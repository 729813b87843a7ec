// The game clock: its loops on their own threads and the run tokens that end them. The hourly step
// they run is the step layer's.

#include "engine/game_clock.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <list>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/t_utils.h"
#include "model/game_end.h"
#include "model/game_state_lock.h"
#include "model/orvan_global.h"
#include "model/x_utils.h"
#include "ports/ports.h"

namespace orvan {
namespace {

constexpr int kFirstToken = 1;
constexpr int kLastToken = 99999;
constexpr int kSaveDay = 15;
constexpr int kSaveHour = 1;

std::atomic<std::int64_t> stepIntervalMs{1000};
std::atomic<int> speed{1};
std::atomic<bool> stopForHostileArmy{StopSwitches{}.hostileArmy};
std::atomic<bool> stopForStarvation{StopSwitches{}.starvation};
std::atomic<bool> stopForFinishedWork{StopSwitches{}.finishedWork};

// Every loop started and not yet reaped. A token is never handed to two running loops, and every
// thread is joined, so neither a test's end nor the program's exit leaves a loop behind.
class LoopRegistry {
 public:
  static LoopRegistry& Get() {
    static LoopRegistry registry;
    return registry;
  }

  void Start(const StatePtr& state, GameClock::HourlyStep step) {
    // The run token is a draw, and draws are made under the game-state lock; taking it before the
    // registry's own lock keeps one order of the two locks everywhere.
    GameStateLock gameLock;
    std::lock_guard lock(mutex_);
    ReapEnded();
    state->threadId = OrvanGlobal::kStoppedToken;
    const int token = DrawFreeToken();
    state->threadId = token;
    auto loop = loops_.insert(loops_.end(), Loop{token, state, {}, false});
    try {
      loop->thread = std::thread([this, state, token, loop, step] {
        GameClock::RunLoop(*state, token, step);
        MarkEnded(loop);
      });
    } catch (...) {
      loops_.erase(loop);
      state->threadId = OrvanGlobal::kStoppedToken;
      throw;
    }
    // A loop of the same state still asleep sees its token gone and ends now.
    wake_.notify_all();
  }

  // Sleeps up to `interval`; false when the loop is to end instead of stepping.
  bool Sleep(const OrvanGlobal& state, int token, std::chrono::microseconds interval) {
    std::unique_lock lock(mutex_);
    auto tokenGone = [&] { return state.threadId != token; };
    wake_.wait_for(lock, interval, tokenGone);
    return !tokenGone();
  }

  void WakeAll() { wake_.notify_all(); }

  int Running() {
    std::lock_guard lock(mutex_);
    int running = 0;
    for (const Loop& loop : loops_) running += loop.ended ? 0 : 1;
    return running;
  }

  void StopAll() {
    std::vector<std::thread> threads;
    {
      std::lock_guard lock(mutex_);
      for (Loop& loop : loops_) {
        if (StatePtr state = loop.state.lock()) {
          int token = loop.token;
          state->threadId.compare_exchange_strong(token, OrvanGlobal::kStoppedToken);
        }
        if (loop.thread.joinable()) threads.push_back(std::move(loop.thread));
      }
    }
    wake_.notify_all();
    for (std::thread& thread : threads) {
      // A loop that ends the program itself cannot wait for its own end.
      if (thread.get_id() == std::this_thread::get_id()) {
        thread.detach();
      } else {
        thread.join();
      }
    }
    std::lock_guard lock(mutex_);
    ReapEnded();
  }

 private:
  struct Loop {
    int token;
    std::weak_ptr<OrvanGlobal> state;
    std::thread thread;
    bool ended;
  };

  LoopRegistry() {
    // What a loop uses must outlive the registry, whose destructor waits for the loops at exit;
    // statics made before it are destroyed after it.
    GameStateLock::Mutex();
    Platform::Get();
    TUtils::GetInstance();
  }
  ~LoopRegistry() { StopAll(); }

  // Redraws while a running loop holds the token, so two loops never share one.
  int DrawFreeToken() const {
    for (;;) {
      const int token = XUtils::GetRandomNumInt(kFirstToken, kLastToken);
      bool held = false;
      for (const Loop& loop : loops_) held = held || (!loop.ended && loop.token == token);
      if (!held) return token;
    }
  }

  void MarkEnded(std::list<Loop>::iterator loop) {
    std::lock_guard lock(mutex_);
    loop->ended = true;
  }

  // Joins and forgets the loops that have ended. Needs the mutex.
  void ReapEnded() {
    for (auto loop = loops_.begin(); loop != loops_.end();) {
      if (!loop->ended) {
        ++loop;
        continue;
      }
      if (loop->thread.joinable()) loop->thread.join();
      loop = loops_.erase(loop);
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::list<Loop> loops_;
};

}  // namespace

bool GameClock::IsSaveHour(const OrvanGlobal& state) {
  return state.timeDate.day == kSaveDay && state.timeDate.hour == kSaveHour;
}

void GameClock::SetStepInterval(std::chrono::milliseconds interval) { stepIntervalMs = interval.count(); }

std::chrono::milliseconds GameClock::StepInterval() {
  return std::chrono::milliseconds(stepIntervalMs.load());
}

void GameClock::SetSpeed(int hoursPerInterval) {
  bool known = false;
  for (int offered : kSpeeds) known = known || offered == hoursPerInterval;
  speed = known ? hoursPerInterval : kSpeeds[0];
}

int GameClock::Speed() { return speed.load(); }

std::chrono::microseconds GameClock::StepSleep() {
  return std::chrono::duration_cast<std::chrono::microseconds>(StepInterval()) / Speed();
}

void GameClock::SetStopSwitches(StopSwitches switches) {
  stopForHostileArmy = switches.hostileArmy;
  stopForStarvation = switches.starvation;
  stopForFinishedWork = switches.finishedWork;
}

StopSwitches GameClock::StopSwitchesInForce() {
  return {stopForHostileArmy.load(), stopForStarvation.load(), stopForFinishedWork.load()};
}

bool GameClock::StopsFor(const HourNews& news, StopSwitches switches) {
  return (switches.hostileArmy && !news.hostileDepartures.empty()) ||
         (switches.starvation && !news.starvations.empty()) ||
         (switches.finishedWork && !news.finishedWork.empty());
}

void GameClock::TellNews(OrvanGlobal& state, int token, HourNews news) {
  const StopSwitches switches = StopSwitchesInForce();
  if (!switches.finishedWork) news.finishedWork.clear();
  if (news.Empty()) return;
  if (token != OrvanGlobal::kStoppedToken && StopsFor(news, switches)) {
    int running = token;
    news.clockStopped = state.threadId.compare_exchange_strong(running, OrvanGlobal::kStoppedToken);
    if (news.clockStopped) {
      // The pause button's stop: a switch of city keeps it until the player starts the clock.
      GameStateLock lock;
      state.pausedByPlayer = true;
      WakeLoops();
    }
  }
  Platform::Get().uiQueue->Post([news = std::move(news)] { Platform::Get().news->ShowNews(news); });
}

void GameClock::StartLoop(const StatePtr& state, HourlyStep step) { LoopRegistry::Get().Start(state, step); }

void GameClock::RunLoop(OrvanGlobal& state, int token, HourlyStep step) {
  LoopRegistry& loops = LoopRegistry::Get();
  while (token == state.threadId) {
    if (!loops.Sleep(state, token, StepSleep())) return;
    StepReport report;
    {
      GameStateLock lock;
      // A stop made while this loop waited for the lock is honoured before stepping.
      if (token != state.threadId) return;
      report = step(state);
    }
    TellNews(state, token, std::move(report.news));
    if (report.battleToPauseFor && !loops.Sleep(state, token, StepSleep())) return;
  }
}

int GameClock::RunningLoops() { return LoopRegistry::Get().Running(); }

void GameClock::WakeLoops() { LoopRegistry::Get().WakeAll(); }

void GameClock::StopAllLoops() { LoopRegistry::Get().StopAll(); }

void OrvanGlobal::StopGame() {
  threadId = kStoppedToken;
  GameClock::WakeLoops();
}

}  // namespace orvan
