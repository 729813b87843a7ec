#pragma once

#include <string>

namespace orvan {

// A loaded splash advertisement; type 4 is an app download, which stays on screen when clicked.
struct SplashAd {
  int interactionType = 0;
};
inline constexpr int kDownloadInteraction = 4;

// A loaded rewarded video, ready to show.
struct RewardVideo {
  int id = 0;
};

struct SplashRequest {
  std::string slotId;
  int acceptedWidth = 1080;
  int acceptedHeight = 1920;
  bool fullScreenButton = true;
  bool confirmDownloadByPopup = true;
  int timeoutMs = 3000;
  bool callbackOnMainThread = true;
};

struct RewardVideoRequest {
  std::string slotId;
  bool deepLinksAllowed = true;
  std::string userId;
  std::string mediaExtra = "media_extra";
  bool vertical = true;
  bool callbackOnMainThread = true;
};

// The callbacks the advertising network delivers, all on the UI thread.
class AdListener {
 public:
  virtual ~AdListener() = default;
  virtual void OnInitCompleted(bool success, const std::string& message) = 0;

  virtual void OnSplashError(int code, const std::string& message) = 0;
  virtual void OnSplashLoaded(const SplashAd& splash) = 0;
  virtual void OnSplashTimeout() = 0;
  virtual void OnSplashClicked(int interactionType) = 0;
  virtual void OnSplashShown() = 0;
  virtual void OnSplashSkipped() = 0;
  virtual void OnSplashTimeOver() = 0;
  virtual void OnSplashClosed() = 0;

  virtual void OnRewardError(int code, const std::string& message) = 0;
  virtual void OnRewardVideoLoaded(const RewardVideo& video) = 0;
  virtual void OnRewardVideoCached() = 0;
  virtual void OnRewardShown() = 0;
  virtual void OnRewardBarClicked() = 0;
  virtual void OnRewardVideoError() = 0;
  virtual void OnRewardClosed() = 0;
  virtual void OnRewardVideoComplete() = 0;
  virtual void OnRewardSkipped() = 0;
  virtual void OnRewardVerified(bool verified, int amount, const std::string& name) = 0;

  virtual void OnDownloadActive() = 0;
  virtual void OnDownloadPaused() = 0;
  virtual void OnDownloadFailed() = 0;
  virtual void OnDownloadFinished() = 0;
  virtual void OnInstalled() = 0;
};

// What the game asks of an advertising network. A phone build would wrap the vendor's SDK; this
// build ships a local network that shows the game's own splash and rewarded overlay.
class AdNetwork {
 public:
  virtual ~AdNetwork() = default;
  virtual void Initialise(AdListener& listener) = 0;
  virtual void LoadSplash(const SplashRequest& request, AdListener& listener) = 0;
  virtual void ShowSplash(const SplashAd& splash) = 0;
  virtual void RemoveSplash() = 0;
  virtual void LoadRewardVideo(const RewardVideoRequest& request, AdListener& listener) = 0;
  virtual void ShowRewardVideo(const RewardVideo& video) = 0;
  virtual void DisposeRewardVideo(const RewardVideo& video) = 0;
};

}  // namespace orvan
