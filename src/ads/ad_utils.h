#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "actions/command.h"
#include "actions/reward_actions.h"
#include "ads/ad_network.h"
#include "model/city_handle.h"
#include "model/records_fwd.h"

namespace orvan {

// The advertisement manager: starts the network, shows the splash, keeps one rewarded video
// loaded and grants the game's reward when a video was watched to the end and verified.
class AdUtils : public AdListener {
 public:
  // Reward types: which offer asked for the video that is shown.
  enum RewardType : int {
    kNone = 0,
    kGranted = -1,
    kCityUp = 2,
    kBuildUp = 3,
    kGeneral = 4,
    kSoldier = 5,
    kWarehouse = 6,
    kBag = 7,
  };
  static constexpr int kBagMinGold = actions::kGoldBagMin;
  static constexpr int kBagMaxGold = actions::kGoldBagMax;

  AdUtils() = default;
  // The manager of the process, made on first use.
  static AdUtils& GetAd();

  // The network every request goes through; without one, requests go nowhere.
  void SetNetwork(AdNetwork* network) { network_ = network; }
  // Slot ids are settings of the build.
  static std::string SplashSlotId();
  static std::string RewardSlotId();

  void Init();
  void LoadSplashAd();
  void LoadExpressRewardAd();
  void ShowExpressRewardAd(int type);

  // The six offers; each records its target and shows the video.
  void GoCityUp(const CityHandle& target);
  // `plot` is the plot's place in the city's list of plots.
  void GoBuildUp(const CityHandle& target, std::size_t plot);
  void GoGeneral();
  // Orders are named by their serials (a training order's OrderSerial, WorkshopQueue::SerialAt).
  void GoSoldier(std::uint64_t order);
  void GoWarehouse(std::uint64_t targetOrder);
  void GoBag(const CityHandle& target);

  int adType = kNone;
  // The reward the watched video applies, in the world the offer was made in (the city it names
  // may belong to a world a load has since replaced; the reward still goes there, never elsewhere).
  // The special general has none: the general screen recruits when it hears of the video.
  std::optional<actions::Command> pendingReward;
  StatePtr pendingWorld;
  std::optional<RewardVideo> rewardAd;
  std::optional<SplashAd> splashAd;
  bool splashClickByDownloadBar = false;
  static constexpr bool callbackOnMainThread = true;

  // AdListener
  void OnInitCompleted(bool success, const std::string& message) override;
  void OnSplashError(int code, const std::string& message) override;
  void OnSplashLoaded(const SplashAd& splash) override;
  void OnSplashTimeout() override {}
  void OnSplashClicked(int interactionType) override;
  void OnSplashShown() override;
  void OnSplashSkipped() override;
  void OnSplashTimeOver() override;
  void OnSplashClosed() override;
  void OnRewardError(int code, const std::string& message) override;
  void OnRewardVideoLoaded(const RewardVideo& video) override;
  void OnRewardVideoCached() override;
  void OnRewardShown() override;
  void OnRewardBarClicked() override;
  void OnRewardVideoError() override;
  void OnRewardClosed() override {}
  void OnRewardVideoComplete() override {}
  void OnRewardSkipped() override {}
  void OnRewardVerified(bool verified, int amount, const std::string& name) override;
  void OnDownloadActive() override;
  void OnDownloadPaused() override;
  void OnDownloadFailed() override;
  void OnDownloadFinished() override;
  void OnInstalled() override;

 private:
  // Keeps the reward an offer asks for and shows the video.
  void Offer(StatePtr world, std::optional<actions::Command> reward, int type);
  void GrantReward();
  void RemoveSplashView();

  AdNetwork* network_ = nullptr;
};

}  // namespace orvan
