// The game clock: its loops on their own threads, the run tokens that end them, and the hourly step.

#include "engine/game_clock.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <list>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/t_utils.h"
#include "model/game_date.h"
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
// Set by a rule during a step on this thread; the loop reads it once the step is done.
thread_local bool pauseRequested = false;

// Every loop started and not yet reaped. A token is never handed to two running loops, and every
// thread is joined, so neither a test's end nor the program's exit leaves a loop behind.
class LoopRegistry {
 public:
  static LoopRegistry& Get() {
    static LoopRegistry registry;
    return registry;
  }

  void Start(const StatePtr& state) {
    std::lock_guard lock(mutex_);
    ReapEnded();
    state->threadId = OrvanGlobal::kStoppedToken;
    const int token = DrawFreeToken();
    state->threadId = token;
    auto loop = loops_.insert(loops_.end(), Loop{token, state, {}, false});
    try {
      loop->thread = std::thread([this, state, token, loop] {
        state->GameThread(token);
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
  bool Sleep(const OrvanGlobal& state, int token, std::chrono::milliseconds interval) {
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

bool TakePauseRequest() { return std::exchange(pauseRequested, false); }

// The game's calendar, and the four-digit years of its saves, end with the year 9999.
bool IsTheLastHour(const GameDate& date) {
  return date.year == 9999 && date.month == 12 && date.day == 31 && date.hour == 23;
}
const std::string kEndOfTimeText = "已到9999年12月31日，时钟停止";

// The clock stands still on the last hour instead of running into a date no save can hold; the log
// says why, once.
void StopAtTheLastHour(OrvanGlobal& state) {
  state.StopGame();
  const bool told = !state.messageList.empty() && state.messageList.front().ends_with(kEndOfTimeText);
  if (!told) state.AddMessage(kEndOfTimeText);
}

}  // namespace

void GameClock::Step(OrvanGlobal& state) {
  GameStateLock lock;
  pauseRequested = false;
  if (IsTheLastHour(state.timeDate)) {
    StopAtTheLastHour(state);
    return;
  }
  state.timeDate.AddHours(1);
  state.time = state.timeDate.ToClockText();
  TUtils& engine = TUtils::GetInstance();
  engine.RunCity(state);
  engine.RunAttr(state);
  if (IsSaveHour(state)) Platform::Get().uiQueue->Post([] { Platform::Get().saver->SaveGame(); });
}

bool GameClock::IsSaveHour(const OrvanGlobal& state) {
  return state.timeDate.day == kSaveDay && state.timeDate.hour == kSaveHour;
}

void GameClock::SetStepInterval(std::chrono::milliseconds interval) { stepIntervalMs = interval.count(); }

std::chrono::milliseconds GameClock::StepInterval() {
  return std::chrono::milliseconds(stepIntervalMs.load());
}

void GameClock::PauseAfterThisStep() { pauseRequested = true; }

int GameClock::RunningLoops() { return LoopRegistry::Get().Running(); }

void GameClock::WakeLoops() { LoopRegistry::Get().WakeAll(); }

void GameClock::StopAllLoops() { LoopRegistry::Get().StopAll(); }

void OrvanGlobal::StartGame() {
  const StatePtr self = weak_from_this().lock();
  if (!self)
    throw std::logic_error("OrvanGlobal::StartGame: the clock runs only on a state held by shared_ptr");
  LoopRegistry::Get().Start(self);
}

void OrvanGlobal::StopGame() {
  threadId = kStoppedToken;
  GameClock::WakeLoops();
}

void OrvanGlobal::GameThread(int id) {
  LoopRegistry& loops = LoopRegistry::Get();
  while (id == threadId) {
    if (!loops.Sleep(*this, id, GameClock::StepInterval())) return;
    bool pause = false;
    {
      GameStateLock lock;
      // A stop made while this loop waited for the lock is honoured before stepping.
      if (id != threadId) return;
      GameClock::Step(*this);
      pause = TakePauseRequest();
    }
    if (pause && !loops.Sleep(*this, id, GameClock::StepInterval())) return;
  }
}

}  // namespace orvan
