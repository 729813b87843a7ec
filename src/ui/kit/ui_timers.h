#pragma once

#include <QAnimationDriver>
#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

namespace orvan::ui {

// The delayed calls of the screens (the toast's life, the start delay, the home refresh). The game
// uses real time; tests and scripts install a stepped clock that they advance themselves.
class UiTimers {
 public:
  virtual ~UiTimers() = default;
  // Runs `action` once after `seconds`, unless `owner` is destroyed first.
  virtual void After(double seconds, QObject* owner, std::function<void()> action) = 0;
};

class RealTimers : public UiTimers {
 public:
  void After(double seconds, QObject* owner, std::function<void()> action) override;
};

// Time stands still until Advance: due calls run in order of their due time, each seeing the
// clock at its own due time, so a call that re-arms itself runs as often as real time would allow.
class SteppedTimers : public UiTimers {
 public:
  SteppedTimers();
  ~SteppedTimers() override;
  SteppedTimers(const SteppedTimers&) = delete;
  SteppedTimers& operator=(const SteppedTimers&) = delete;

  void After(double seconds, QObject* owner, std::function<void()> action) override;
  // Moves the clock on, in frames of 1/60 s: the due calls run and animations (fades, floating
  // texts) advance with it.
  void Advance(double seconds);
  double Now() const { return now_; }
  // Calls not yet run whose owner still lives.
  int Pending() const;

 private:
  struct Call {
    double due;
    long sequence;
    QPointer<QObject> owner;
    std::function<void()> action;
  };
  class Frames;
  bool RunNextDueBy(double limit);

  Frames* frames_;
  double now_ = 0;
  long nextSequence_ = 0;
  std::vector<Call> calls_;
};

}  // namespace orvan::ui
