/*
 * Moves an element's opacity towards UI_Alpha with a ticker that runs just while the two differ.
 * The fade calls set the target, and WakeUp starts the ticker, which feeds frame times to
 * ChangeColor and stops itself at rest. Until componentComplete has taken the parent as the group,
 * AtRest is true and nothing moves.
 */
#include "ui/dialogs/show_hide_image.h"

#include <algorithm>
#include <cmath>

namespace orvan::ui {

namespace {

// Calls the fade once per animation frame with the time since the frame before.
class FrameTicker : public QAbstractAnimation {
 public:
  explicit FrameTicker(ShowHideImage* fade) : QAbstractAnimation(fade), fade_(fade) {}
  int duration() const override { return -1; }

 protected:
  void updateCurrentTime(int currentTime) override {
    const double seconds = (currentTime - lastTime_) / 1000.0;
    lastTime_ = currentTime;
    fade_->ChangeColor(seconds);
    if (fade_->AtRest()) stop();
  }
  void updateState(State newState, State) override {
    // Qt starts again from time 0, so a stale lastTime_ would make the first step negative.
    if (newState == Running) lastTime_ = 0;
  }

 private:
  ShowHideImage* fade_;
  int lastTime_ = 0;
};

}  // namespace

ShowHideImage::ShowHideImage(QObject* parent) : QObject(parent), ticker_(new FrameTicker(this)) {}

void ShowHideImage::componentComplete() {
  canvasGroup_ = qobject_cast<QQuickItem*>(parent());
  WakeUp();
}

bool ShowHideImage::AtRest() const {
  return canvasGroup_.isNull() || static_cast<float>(canvasGroup_->opacity()) == UI_Alpha;
}

void ShowHideImage::ChangeColor(double frameSeconds) {
  if (AtRest()) return;
  // At speed 0.8 a 16 ms frame closes 0.0128 of the gap; the upper limit keeps a long frame from
  // overshooting.
  const double factor = std::clamp(alphaSpeed * frameSeconds, 0.0, 1.0);
  const double current = canvasGroup_->opacity();
  double next = current + (UI_Alpha - current) * factor;
  // The steps shrink with the gap and would creep on near the target; snapping within 0.01 lets
  // AtRest become true.
  if (std::abs(next - UI_Alpha) <= 0.01) next = UI_Alpha;
  canvasGroup_->setOpacity(next);
}

void ShowHideImage::UI_FadeIn_Event() {
  UI_Alpha = 1.0F;
  if (canvasGroup_) canvasGroup_->setEnabled(true);
  WakeUp();
}

void ShowHideImage::UI_FadeOut_Event() {
  UI_Alpha = 0.0F;
  if (canvasGroup_) canvasGroup_->setEnabled(false);
  WakeUp();
}

void ShowHideImage::ToHideThis() {
  if (canvasGroup_) canvasGroup_->setOpacity(0);
  WakeUp();
}

void ShowHideImage::WakeUp() {
  if (!AtRest() && ticker_->state() != QAbstractAnimation::Running) ticker_->start();
}

}  // namespace orvan::ui
