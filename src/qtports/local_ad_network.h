#pragma once

#include <QObject>
#include <functional>

#include "ads/ad_network.h"
#include "ui/kit/node.h"

namespace orvan {

// How long the local network's splash and rewarded video last, in seconds.
struct LocalAdLengths {
  int splashSeconds = 3;
  int videoSeconds = 5;
};

// The advertising network this build ships in place of a vendor's: the game's own splash and a
// rewarded "video" of its art, each an overlay above the scenes. Like a network's answers, every
// load completes later, at a following turn of the UI thread, and every callback arrives there. A
// video reports its reward verified only when it has run to its end; closing it before then
// forgoes the reward.
class LocalAdNetwork : public QObject, public AdNetwork {
  Q_OBJECT
 public:
  using Lengths = LocalAdLengths;
  static constexpr char kSplashTemplate[] = "ads/SplashAd";
  static constexpr char kVideoTemplate[] = "ads/RewardVideo";
  // The splash links to the game's own page, so a click takes it away like any non-download one.
  static constexpr int kPageInteraction = 2;

  explicit LocalAdNetwork(Lengths lengths = {});

  void SetLengths(Lengths lengths) { lengths_ = lengths; }
  // The interaction type of the splashes served from now on.
  void SetSplashInteraction(int type) { splashInteraction_ = type; }

  void Initialise(AdListener& listener) override;
  void LoadSplash(const SplashRequest& request, AdListener& listener) override;
  void ShowSplash(const SplashAd& splash) override;
  void RemoveSplash() override;
  void LoadRewardVideo(const RewardVideoRequest& request, AdListener& listener) override;
  void ShowRewardVideo(const RewardVideo& video) override;
  void DisposeRewardVideo(const RewardVideo& video) override;

 private:
  void Later(std::function<void()> action);
  void CountDownSplash(int secondsLeft);
  void CountDownVideo(int secondsLeft);
  void FinishVideo();
  void CloseVideo();

  Lengths lengths_;
  int splashInteraction_ = kPageInteraction;
  int lastVideoId_ = 0;
  AdListener* splashListener_ = nullptr;
  AdListener* videoListener_ = nullptr;
  ui::Node splash_;
  ui::Node video_;
  bool videoFinished_ = false;
};

}  // namespace orvan
