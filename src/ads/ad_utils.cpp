/*
 * Passes requests to the advertising network and reacts to its callbacks. On the splash side, the
 * end of initialisation requests a splash, which is shown as soon as it has loaded. On the reward
 * side, an offer stores the world, the command and the type, then shows the loaded video or
 * requests one. Only a verified callback applies the stored command, after which the stored state
 * is cleared and the next video is requested. One set of pending fields serves all offers, so a
 * new offer replaces the one before it.
 */
#include "ads/ad_utils.h"

#include <string>

#include "actions/reward_actions.h"
#include "model/game_state_lock.h"
#include "model/records.h"
#include "ports/ports.h"

#ifndef ORVAN_SPLASH_SLOT_ID
#define ORVAN_SPLASH_SLOT_ID ""
#endif
#ifndef ORVAN_REWARD_SLOT_ID
#define ORVAN_REWARD_SLOT_ID ""
#endif

namespace orvan {
namespace {

void Info(const std::string& line) { Platform::Get().log->Info(line); }
void Error(const std::string& line) { Platform::Get().log->Error(line); }

}  // namespace

AdUtils& AdUtils::GetAd() {
  static AdUtils ad;
  return ad;
}

std::string AdUtils::SplashSlotId() { return ORVAN_SPLASH_SLOT_ID; }
std::string AdUtils::RewardSlotId() { return ORVAN_REWARD_SLOT_ID; }

void AdUtils::Init() {
  if (network_ != nullptr) network_->Initialise(*this);
}

void AdUtils::OnInitCompleted(bool success, const std::string& message) {
  Info(std::string(17, '`') + "初始化" + std::string(6, '`') + (success ? "True" : "False") + "-----" +
       message);
  // The success flag is only logged; the splash is requested either way.
  LoadSplashAd();
}

void AdUtils::LoadSplashAd() {
  Info(std::string("splashClickByDownloadBar=") + (splashClickByDownloadBar ? "True" : "False"));
  if (network_ == nullptr) return;
  SplashRequest request;
  request.slotId = SplashSlotId();
  network_->LoadSplash(request, *this);
}

void AdUtils::OnSplashError(int code, const std::string& message) {
  Info("splash load Onerror:" + std::to_string(code) + ":" + message);
}

void AdUtils::OnSplashLoaded(const SplashAd& splash) {
  Info("splash OnSplashAdLoad");
  splashAd = splash;
  if (splash.interactionType == kDownloadInteraction) Info("splash is download type ");
  if (network_ != nullptr) network_->ShowSplash(splash);
}

void AdUtils::OnSplashClicked(int interactionType) {
  Info("splash Ad OnAdClicked type " + std::to_string(interactionType));
  if (interactionType != kDownloadInteraction) RemoveSplashView();
}

void AdUtils::OnSplashShown() { Info("splash Ad OnAdShow"); }

void AdUtils::OnSplashSkipped() {
  Info("splash Ad OnAdSkip");
  RemoveSplashView();
}

void AdUtils::OnSplashTimeOver() {
  Info("splash Ad OnAdTimeOver");
  RemoveSplashView();
}

void AdUtils::OnSplashClosed() { RemoveSplashView(); }

// Skipping, running out of time, closing and a click can each lead here, so the network may be
// asked more than once to remove the same splash.
void AdUtils::RemoveSplashView() {
  if (network_ != nullptr) network_->RemoveSplash();
}

void AdUtils::LoadExpressRewardAd() {
  // The old video is handed back before the field is cleared, since the network needs its value.
  // Without a network the field is still emptied.
  if (rewardAd && network_ != nullptr) network_->DisposeRewardVideo(*rewardAd);
  rewardAd.reset();
  if (network_ == nullptr) return;
  RewardVideoRequest request;
  request.slotId = RewardSlotId();
  network_->LoadRewardVideo(request, *this);
}

void AdUtils::OnRewardError(int /*code*/, const std::string& message) { Error("OnRewardError: " + message); }

void AdUtils::OnRewardVideoLoaded(const RewardVideo& video) {
  Info("OnRewardVideoAdLoad");
  rewardAd = video;
}

void AdUtils::OnRewardVideoCached() { Info("OnRewardVideoCached"); }
void AdUtils::OnRewardShown() { Info("rewardVideoAd show"); }
void AdUtils::OnRewardBarClicked() { Info("rewardVideoAd bar click"); }
void AdUtils::OnRewardVideoError() { Error("rewardVideoAd error"); }

// The type is recorded even when no video is ready, because GrantReward reads it later. In that
// case the call only requests a video, and OnRewardVideoLoaded keeps it without showing it.
void AdUtils::ShowExpressRewardAd(int type) {
  adType = type;
  if (rewardAd) {
    if (network_ != nullptr) network_->ShowRewardVideo(*rewardAd);
  } else {
    LoadExpressRewardAd();
  }
}

// The reward is stored before the video is requested, so it is already in place whenever the
// verification arrives.
void AdUtils::Offer(StatePtr world, std::optional<actions::Command> reward, int type) {
  pendingWorld = std::move(world);
  pendingReward = std::move(reward);
  ShowExpressRewardAd(type);
}

void AdUtils::GoCityUp(const CityHandle& target) {
  Offer(target.World(), actions::HalveCityLevelUp{target.Id()}, kCityUp);
}

void AdUtils::GoBuildUp(const CityHandle& target, std::size_t plot) {
  Offer(target.World(), actions::HalvePlotTime{target.Id(), plot}, kBuildUp);
}

// With neither world nor command, GrantReward skips ApplyCommand and only sends the broadcast.
void AdUtils::GoGeneral() { Offer(nullptr, std::nullopt, kGeneral); }

// A serial carries no city handle to take the world from, so the world current at the time of the
// offer is kept.
void AdUtils::GoSoldier(std::uint64_t order) {
  Offer(OrvanGlobal::GetInstance(), actions::HalveTrainingTime{order}, kSoldier);
}

void AdUtils::GoWarehouse(std::uint64_t order) {
  Offer(OrvanGlobal::GetInstance(), actions::HalveProductionTime{order}, kWarehouse);
}

void AdUtils::GoBag(const CityHandle& target) {
  Offer(target.World(), actions::GrantGoldBag{target.Id()}, kBag);
}

// An unverified video changes nothing: the type, the pending reward and the loaded video stay as
// they are.
void AdUtils::OnRewardVerified(bool verified, int /*amount*/, const std::string& /*name*/) {
  if (!verified) return;
  GrantReward();
  Info("rewardVideoAd close");
  // Must follow GrantReward, which picks its branch by this type. Afterwards it keeps a repeated
  // verification from sending the general's broadcast again.
  adType = kGranted;
  Info("rewardVideoAd complete");
  rewardAd.reset();  // the shown video is the network's to close; it is not disposed here
  LoadExpressRewardAd();
}

void AdUtils::GrantReward() {
  // The reward changes live records that the clock's step changes too; each reward action takes the
  // game-state lock, and so does reading the current city for the screens' notifications.
  GameStateLock lock;
  // This is the current world, used only for the selected city's id below; the reward itself goes
  // to pendingWorld, which can be a different one after a load.
  OrvanGlobal& state = *OrvanGlobal::GetInstance();
  Broadcaster& broadcaster = *Platform::Get().broadcaster;
  actions::Outcome granted;
  if (adType == kGeneral) {
    // The general screen recruits (actions::RecruitRewardGeneral) when it hears this, and says
    // whom it recruited.
    broadcaster.Broadcast("A3DD4E", "1");
  }
  if (adType != kNone && adType != kGranted && pendingReward && pendingWorld) {
    granted = actions::ApplyCommand(*pendingWorld, *pendingReward);
  }
  // Cleared whether the command was applied or refused, so one offer is granted at most once and a
  // refused reward is not tried again.
  pendingReward.reset();
  pendingWorld.reset();
  // Sent after the command has run, so screens that redraw on it find the shortened training time.
  if (adType == kSoldier) broadcaster.Broadcast("ShowBuildList", std::to_string(state.selectId));
  // Every reward says what it gave.
  if (granted.done && !granted.text.empty()) Platform::Get().toaster->ShowToast(granted.text);
}

void AdUtils::OnDownloadActive() { Info("下载中，点击下载区域暂停"); }
void AdUtils::OnDownloadPaused() { Info("下载暂停，点击下载区域继续"); }
void AdUtils::OnDownloadFailed() { Error("下载失败，点击下载区域重新下载"); }
void AdUtils::OnDownloadFinished() { Info("下载完成，点击下载区域重新下载"); }
void AdUtils::OnInstalled() { Info("安装完成，点击下载区域打开"); }

}  // namespace orvan
