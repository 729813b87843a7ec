/*
 * Plays the splash and the rewarded video as overlays on the stage and reports their progress to
 * an AdListener. A load remembers the listener and answers through Later; a show needs that
 * listener and an existing stage, builds the overlay, wires its buttons and starts a countdown.
 * Each tick schedules the next with one second less, until zero is reached or the overlay is gone.
 * Listeners are kept as plain pointers and references, so they must outlive the callbacks.
 */
#include "qtports/local_ad_network.h"

#include <string>
#include <utility>

#include "ui/kit/stage.h"

namespace orvan {

namespace {

constexpr double kTickSeconds = 1.0;
constexpr int kRewardAmount = 1;
constexpr char kRewardName[] = "奖励";
constexpr char kReadyMessage[] = "本地广告网络已就绪";

std::string SkipText(int secondsLeft) { return "跳过 " + std::to_string(secondsLeft); }

}  // namespace

LocalAdNetwork::LocalAdNetwork(Lengths lengths) : lengths_(lengths) {}

// The queued connection waits for the event loop even when the caller is on the same thread, so no
// listener is called from inside the load or show that caused it.
void LocalAdNetwork::Later(std::function<void()> action) {
  QMetaObject::invokeMethod(this, std::move(action), Qt::QueuedConnection);
}

void LocalAdNetwork::Initialise(AdListener& listener) {
  Later([&listener] { listener.OnInitCompleted(true, kReadyMessage); });
}

void LocalAdNetwork::LoadSplash(const SplashRequest& /*request*/, AdListener& listener) {
  splashListener_ = &listener;
  const SplashAd splash{splashInteraction_};
  Later([&listener, splash] { listener.OnSplashLoaded(splash); });
}

void LocalAdNetwork::ShowSplash(const SplashAd& splash) {
  if (!ui::Stage::Exists() || splashListener_ == nullptr) return;
  RemoveSplash();
  splash_ = ui::Stage::Current().ShowOverlay(kSplashTemplate);
  AdListener* listener = splashListener_;
  splash_.Find("skip").OnClick([listener] { listener->OnSplashSkipped(); });
  splash_.Find("body").OnClick(
      [listener, type = splash.interactionType] { listener->OnSplashClicked(type); });
  // Queued before the countdown starts, so even a splash of length 0 reports that it was shown
  // before its time is over.
  Later([listener] { listener->OnSplashShown(); });
  CountDownSplash(lengths_.splashSeconds);
}

void LocalAdNetwork::CountDownSplash(int secondsLeft) {
  // RemoveSplash leaves an empty node, so a tick that arrives after it ends the countdown here.
  if (!splash_) return;
  // A length of 3 shows 3, 2 and 1 on the skip button, and the tick at 0 reports the end. The
  // overlay itself stays until RemoveSplash is called.
  if (secondsLeft <= 0) {
    AdListener* listener = splashListener_;
    Later([listener] { listener->OnSplashTimeOver(); });
    return;
  }
  splash_.SetText("skip", SkipText(secondsLeft));
  ui::Stage::Current().After(kTickSeconds, splash_.Item(),
                             [this, secondsLeft] { CountDownSplash(secondsLeft - 1); });
}

void LocalAdNetwork::RemoveSplash() {
  if (splash_) splash_.Destroy();
  splash_ = ui::Node();
}

void LocalAdNetwork::LoadRewardVideo(const RewardVideoRequest& /*request*/, AdListener& listener) {
  videoListener_ = &listener;
  const RewardVideo video{++lastVideoId_};
  // One action makes both calls, so loaded comes directly before cached.
  Later([&listener, video] {
    listener.OnRewardVideoLoaded(video);
    listener.OnRewardVideoCached();
  });
}

void LocalAdNetwork::ShowRewardVideo(const RewardVideo& /*video*/) {
  if (!ui::Stage::Exists() || videoListener_ == nullptr) return;
  if (video_) video_.Destroy();
  video_ = ui::Stage::Current().ShowOverlay(kVideoTemplate);
  videoFinished_ = false;
  video_.Find("close").OnClick([this] { CloseVideo(); });
  video_.Find("hint").SetText("看完视频即可获得奖励，提前关闭将无法获得奖励");
  AdListener* listener = videoListener_;
  Later([listener] { listener->OnRewardShown(); });
  // The first tick waits for the next turn too, so even a video of no length ends after it showed.
  const int length = lengths_.videoSeconds;
  Later([this, length] { CountDownVideo(length); });
}

void LocalAdNetwork::CountDownVideo(int secondsLeft) {
  if (!video_) return;
  const int length = lengths_.videoSeconds;
  // The share already played: with a length of 5 and 2 seconds left, (5 - 2) / 5 = 0.6. The cast
  // prevents integer division, and a length of 0 counts as full instead of dividing by it.
  video_.Find("progress").SetValue(length > 0 ? double(length - secondsLeft) / length : 1.0);
  if (secondsLeft <= 0) {
    FinishVideo();
    return;
  }
  video_.SetText("countdown", std::to_string(secondsLeft) + " 秒后可领取奖励");
  ui::Stage::Current().After(kTickSeconds, video_.Item(),
                             [this, secondsLeft] { CountDownVideo(secondsLeft - 1); });
}

void LocalAdNetwork::FinishVideo() {
  videoFinished_ = true;
  video_.SetText("countdown", "奖励已发放");
  video_.SetText("hint", "视频已看完，关闭即可返回游戏");
  AdListener* listener = videoListener_;
  listener->OnRewardVideoComplete();
  listener->OnRewardVerified(true, kRewardAmount, kRewardName);
}

// Serves early and late closing alike: OnRewardClosed comes either way, and only an earlier
// OnRewardVerified tells the listener that the reward was earned.
void LocalAdNetwork::CloseVideo() {
  if (video_) video_.Destroy();
  video_ = ui::Node();
  videoListener_->OnRewardClosed();
}

void LocalAdNetwork::DisposeRewardVideo(const RewardVideo& /*video*/) {
  // Nothing is held for a video that is not shown.
}

}  // namespace orvan
