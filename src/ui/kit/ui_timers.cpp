/*
 * Runs delayed calls on one of two clocks: Qt's real timers, or a stepped clock that moves only
 * when Advance is called. Advance goes frame by frame, running posted events, then due calls in
 * order, then animations.
 */
#include "ui/kit/ui_timers.h"

#include <QCoreApplication>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <utility>

namespace orvan::ui {

void RealTimers::After(double seconds, QObject* owner, std::function<void()> action) {
  // Negative delays become 0, and the rest round to the nearest millisecond: 0.0126 s gives 13.
  const int ms = static_cast<int>(std::lround(std::max(0.0, seconds) * 1000.0));
  QTimer::singleShot(ms, owner, std::move(action));
}

// Replaces the animation clock while the stepped clock lives: animations see only stepped time.
class SteppedTimers::Frames : public QAnimationDriver {
 public:
  qint64 elapsed() const override { return elapsedMs_; }
  void Begin() { start(); }
  void AdvanceTo(qint64 ms) {
    elapsedMs_ = ms;
    advanceAnimation();
  }

 private:
  qint64 elapsedMs_ = 0;
};

SteppedTimers::SteppedTimers() : frames_(new Frames) {
  frames_->install();
  frames_->Begin();
}

SteppedTimers::~SteppedTimers() {
  frames_->uninstall();
  delete frames_;
}

void SteppedTimers::After(double seconds, QObject* owner, std::function<void()> action) {
  calls_.push_back({now_ + std::max(0.0, seconds), nextSequence_++, owner, std::move(action)});
}

void SteppedTimers::Advance(double seconds) {
  constexpr double kFrame = 1.0 / 60.0;
  const double target = now_ + std::max(0.0, seconds);
  while (now_ < target) {
    // What the event loop would have run between two frames (animations start this way).
    QCoreApplication::sendPostedEvents();
    // The last frame is cut short at the target: Advance(0.02) from 0 steps to about 0.0167 and
    // then 0.02, so animations see 17 ms and 20 ms.
    const double frameEnd = std::min(target, now_ + kFrame);
    while (RunNextDueBy(frameEnd)) {
    }
    now_ = frameEnd;
    frames_->AdvanceTo(static_cast<qint64>(std::llround(now_ * 1000.0)));
  }
  // Advance(0) skips the loop above, but calls already due still run here.
  while (RunNextDueBy(target)) {
  }
}

bool SteppedTimers::RunNextDueBy(double limit) {
  // Tiny tolerance, so ten steps of 0.1 s reach a call due after 1 s.
  constexpr double kEpsilon = 1e-9;
  auto next = calls_.end();
  for (auto it = calls_.begin(); it != calls_.end(); ++it) {
    if (it->due > limit + kEpsilon) continue;
    if (next == calls_.end() || it->due < next->due ||
        (it->due == next->due && it->sequence < next->sequence)) {
      next = it;
    }
  }
  if (next == calls_.end()) return false;
  Call call = std::move(*next);
  // Removed before it runs, because the action may itself add calls.
  calls_.erase(next);
  // The clock moves to the due time first, so a delay the action asks for counts from there, not
  // from the frame's end.
  now_ = std::max(now_, call.due);
  // A call whose owner is gone is used up without running.
  if (call.owner) call.action();
  return true;
}

int SteppedTimers::Pending() const {
  return static_cast<int>(
      std::count_if(calls_.begin(), calls_.end(), [](const Call& call) { return !call.owner.isNull(); }));
}

}  // namespace orvan::ui
