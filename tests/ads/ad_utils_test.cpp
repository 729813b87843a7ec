/*
 * Plays the advertising network's part by hand to check how AdUtils handles splashes and rewarded
 * videos. The usual path is that a test hands over a loaded video, presses an offer, delivers the
 * verification callback, and then looks at the city, toasts, log or broadcasts. Requests go to a
 * recording network, so nothing happens between these steps unless the test causes it. Cases that
 * put a city into the shared game instance drop that instance at their end, so the city does not
 * reach the next case.
 */
#include "ads/ad_utils.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "actions/command.h"
#include "model/city_handle.h"
#include "model/game_random.h"
#include "model/records.h"
#include "ports/plain_ports.h"
#include "world_builder.h"

namespace orvan {
namespace {

// Stands in for the advertising network: records what the manager asked for; the test delivers
// the callbacks itself.
class FakeNetwork : public AdNetwork {
 public:
  void Initialise(AdListener& /*listener*/) override { ++initialised; }
  void LoadSplash(const SplashRequest& request, AdListener& /*listener*/) override {
    splashRequests.push_back(request);
  }
  // The splash is reduced to one flag, so a test can ask whether it is still up after a click.
  void ShowSplash(const SplashAd& /*splash*/) override { splashOnScreen = true; }
  void RemoveSplash() override { splashOnScreen = false; }
  void LoadRewardVideo(const RewardVideoRequest& request, AdListener& /*listener*/) override {
    rewardRequests.push_back(request);
  }
  void ShowRewardVideo(const RewardVideo& video) override { shown.push_back(video.id); }
  void DisposeRewardVideo(const RewardVideo& video) override { disposed.push_back(video.id); }

  int initialised = 0;
  std::vector<SplashRequest> splashRequests;
  std::vector<RewardVideoRequest> rewardRequests;
  std::vector<int> shown;
  std::vector<int> disposed;
  bool splashOnScreen = false;
};

class AdUtilsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Platform::Reset();
    ad.SetNetwork(&network);
    GameRandom::Seed(8);
  }

  // Loads a video and shows it for `offer`, as a player pressing an offer twice would.
  void WatchOffer(const std::function<void()>& offer) {
    // The video has to be held before the press: without one, a press merely requests a video and
    // shows nothing. The fresh id keeps videos of one test apart.
    ad.OnRewardVideoLoaded(RewardVideo{++videoIds});
    offer();
  }

  // A city of the player's in the game, which holds what a reward halves, as the screens offer it.
  static CityModel& PlayersCity() {
    const StatePtr state = OrvanGlobal::GetInstance();
    // The city is made on the first call and found again by later ones, so orders and plots added
    // by a test collect in the same city.
    if (state->cityList.empty()) state->cityList.emplace_back(0, "城", kPlayerCountryId);
    return state->cityList[0];
  }

  // A city of the player's in a world of its own, not the game's, as an offer keeps what it was
  // made for.
  static CityHandle DetachedCity(int id) {
    auto world = std::make_shared<OrvanGlobal>();
    // Unowned cities fill the places before the wanted one, so its position equals its id: for id
    // 3, cities 0, 1 and 2 come first.
    for (int other = 0; other < id; ++other) world->cityList.emplace_back(other, "空城", kNobody);
    world->cityList.emplace_back(id, "城", kPlayerCountryId);
    return {world, id};
  }

  std::vector<std::string> LogTexts() const {
    std::vector<std::string> texts;
    for (const auto& line : PlainPorts::Get().log.Lines()) texts.push_back(line.text);
    return texts;
  }

  // Declared before `ad`, which is given its address in SetUp, so it is destroyed after `ad`.
  FakeNetwork network;
  AdUtils ad;
  int videoIds = 0;
};

TEST_F(AdUtilsTest, InitialisationLeadsToOneSplashRequestWhateverItsOutcome) {
  ad.Init();
  EXPECT_EQ(network.initialised, 1);
  // Initialisation is reported as failed here, and the splash request must go out all the same.
  ad.OnInitCompleted(false, "no network");
  ASSERT_EQ(network.splashRequests.size(), 1U);
  EXPECT_EQ(network.splashRequests[0].acceptedWidth, 1080);
  EXPECT_EQ(network.splashRequests[0].acceptedHeight, 1920);
  EXPECT_EQ(network.splashRequests[0].timeoutMs, 3000);
  EXPECT_EQ(LogTexts(), (std::vector<std::string>{
                            "`````````````````初始化``````False-----no network",
                            "splashClickByDownloadBar=False",
                        }));
}

TEST_F(AdUtilsTest, DownloadSplashStaysWhenClickedAnyOtherGoes) {
  ad.OnSplashLoaded(SplashAd{kDownloadInteraction});
  EXPECT_TRUE(network.splashOnScreen);
  ad.OnSplashClicked(kDownloadInteraction);
  EXPECT_TRUE(network.splashOnScreen);

  ad.OnSplashLoaded(SplashAd{2});
  ad.OnSplashClicked(2);
  EXPECT_FALSE(network.splashOnScreen);
  // The first splash logs one line more than the second, because its interaction type, printed as
  // 4, is the download one.
  EXPECT_EQ(LogTexts(), (std::vector<std::string>{"splash OnSplashAdLoad", "splash is download type ",
                                                  "splash Ad OnAdClicked type 4", "splash OnSplashAdLoad",
                                                  "splash Ad OnAdClicked type 2"}));
}

TEST_F(AdUtilsTest, FirstPressLoadsSecondPressShows) {
  CityHandle target = DetachedCity(3);
  // No video is held yet, so this press turns into a load request. The same press after the load
  // shows video 5.
  ad.GoBag(target);
  EXPECT_TRUE(network.shown.empty());
  EXPECT_EQ(network.rewardRequests.size(), 1U);
  EXPECT_EQ(network.rewardRequests[0].mediaExtra, "media_extra");
  ad.OnRewardVideoLoaded(RewardVideo{5});
  ad.GoBag(target);
  EXPECT_EQ(network.shown, std::vector<int>{5});
}

TEST_F(AdUtilsTest, GoldBagAddsTwoToFiveThousandToTheAskingCity) {
  // The amount is drawn at random, so the range is tried over many draws. A new city each round
  // starts without gold, which makes its gold equal to that round's reward.
  for (int i = 0; i < 50; ++i) {
    CityHandle target = DetachedCity(3);
    WatchOffer([&] { ad.GoBag(target); });
    ad.OnRewardVerified(true, 1, "gold");
    EXPECT_GE(target->golds, AdUtils::kBagMinGold);
    EXPECT_LE(target->golds, AdUtils::kBagMaxGold);
    EXPECT_EQ(ad.adType, AdUtils::kGranted);
  }
}

TEST_F(AdUtilsTest, HalvingDropsTheRemainder) {
  struct Case {
    std::int64_t before;
    std::int64_t after;
  };
  // Halving is integer division: 7 gives 3, 100001 gives 50000, and an order with 1 hour left
  // drops to 0. An order already at 0 stays there and does not go negative.
  for (const Case c : {Case{7, 3}, Case{1, 0}, Case{0, 0}, Case{100001, 50000}}) {
    PlayersCity().propBuildList.Queue(worlds::Goods("一级砖").Hours(c.before));
    // Orders of earlier cases are queued in the same city, so the serial is read right after
    // queueing to name the order of this case.
    const std::uint64_t order = PlayersCity().propBuildList.LastSerial();
    WatchOffer([&] { ad.GoWarehouse(order); });
    ad.OnRewardVerified(true, 1, "");
    EXPECT_EQ(PlayersCity().propBuildList.Find(order)->time, c.after) << c.before;
  }
  CityModel& city = PlayersCity();
  city.buildList.Add(worlds::Plot("金矿").Hours(71));
  // The plot was appended, so it is the last one. Its 71 hours become 35, the same rounding as for
  // workshop orders.
  const std::size_t plot = city.buildList.size() - 1;
  WatchOffer([&] { ad.GoBuildUp(CityHandle(OrvanGlobal::GetInstance(), 0), plot); });
  ad.OnRewardVerified(true, 1, "");
  EXPECT_EQ(city.buildList[plot].Time(), 35);
  OrvanGlobal::DropInstance();
}

TEST_F(AdUtilsTest, EachRewardSaysWhatItGaveAsAToast) {
  CityHandle city = DetachedCity(3);
  city->isUp = true;
  city->time = 72;
  WatchOffer([&] { ad.GoCityUp(city); });
  ad.OnRewardVerified(true, 1, "");
  WatchOffer([&] { ad.GoBag(city); });
  ad.OnRewardVerified(true, 1, "");
  // The first toast shows 72 as 00:01:12 and its half, 36, as 00:00:36. The second amount is
  // random, so it is read back from the city, which had no gold before the reward.
  EXPECT_EQ(PlainPorts::Get().toaster.Toasts(),
            (std::vector<std::string>{"剩余时间减半:00:01:12→00:00:36",
                                      "获得" + std::to_string(city->golds) + "铜钱"}));
}

TEST_F(AdUtilsTest, TwoOffersInARowRewardOnlyTheLaterOnce) {
  CityHandle upgrading = DetachedCity(1);
  upgrading->time = 100;
  CityHandle bagCity = DetachedCity(2);
  ad.OnRewardVideoLoaded(RewardVideo{1});
  ad.GoCityUp(upgrading);
  // This press replaces the pending upgrade offer before any verification arrives, so the upgrade
  // keeps its 100 and the gold goes to the other city.
  ad.GoBag(bagCity);
  ad.OnRewardVerified(true, 1, "");
  ad.OnRewardVerified(true, 1, "");  // a second verification finds the reward granted already
  EXPECT_EQ(upgrading->time, 100);
  EXPECT_GE(bagCity->golds, 2000);
  EXPECT_LE(bagCity->golds, 5000);
}

TEST_F(AdUtilsTest, VerifiedWithoutAnOfferGrantsNothingButLoadsTheNextVideo) {
  // kGranted is the state a paid reward leaves behind, so this also covers a callback that comes
  // after the reward was given.
  for (int type : {AdUtils::kNone, AdUtils::kGranted}) {
    ad.adType = type;
    ad.OnRewardVideoLoaded(RewardVideo{9});
    // Counted after the video is loaded, so the one extra request below can come only from the
    // verification.
    const std::size_t requests = network.rewardRequests.size();
    ad.OnRewardVerified(true, 1, "");
    EXPECT_EQ(network.rewardRequests.size(), requests + 1);
    EXPECT_FALSE(ad.rewardAd.has_value());
  }
  EXPECT_TRUE(PlainPorts::Get().broadcaster.Messages().empty());
}

TEST_F(AdUtilsTest, UnverifiedRewardChangesNothing) {
  CityHandle target = DetachedCity(3);
  WatchOffer([&] { ad.GoBag(target); });
  const std::size_t requests = network.rewardRequests.size();
  ad.OnRewardVerified(false, 1, "");
  EXPECT_EQ(target->golds, 0);
  // The offer and its video both stay held and no new video is requested, unlike after a
  // successful verification, which uses them up.
  EXPECT_EQ(ad.adType, AdUtils::kBag);
  EXPECT_TRUE(ad.rewardAd.has_value());
  EXPECT_EQ(network.rewardRequests.size(), requests);
}

TEST_F(AdUtilsTest, GeneralAndTrainingRewardsNotifyTheirScreens) {
  // The selected id differs on purpose from the id of the city that trains, which is 0: the
  // ShowBuildList message below must carry the selection, 42.
  OrvanGlobal::GetInstance()->selectId = 42;
  WatchOffer([&] { ad.GoGeneral(); });
  ad.OnRewardVerified(true, 1, "");
  SoldierModel training("一级步兵", 1);
  training.time = 31;
  const std::uint64_t order = PlayersCity().QueueSoldiers(training);
  WatchOffer([&] { ad.GoSoldier(order); });
  ad.OnRewardVerified(true, 1, "");
  // 31 halves to 15, with the remainder dropped.
  EXPECT_EQ(PlayersCity().FindTrainingOrder(order)->time, 15);
  const auto messages = PlainPorts::Get().broadcaster.Messages();
  ASSERT_EQ(messages.size(), 2U);
  EXPECT_EQ(messages[0].name, "A3DD4E");
  EXPECT_EQ(messages[0].argument, "1");
  EXPECT_EQ(messages[1].name, "ShowBuildList");
  EXPECT_EQ(messages[1].argument, "42");
  OrvanGlobal::DropInstance();
}

TEST_F(AdUtilsTest, AnOfferHoldsItsRewardAsACommandInItsWorldUntilGranted) {
  const CityHandle city = DetachedCity(2);
  city->isUp = true;
  city->time = 10;
  WatchOffer([&] { ad.GoBuildUp(city, 3); });
  // The command names its target by city id and plot index, not by reference. Plot 3 does not
  // exist in this city, which does no harm because the offer is replaced before it is verified.
  EXPECT_EQ(ad.pendingReward, actions::Command(actions::HalvePlotTime{2, 3}));
  // The world is kept beside the command, since id 2 means nothing without it: this city lives in
  // a detached world, not in the shared game.
  EXPECT_EQ(ad.pendingWorld, city.World());
  ad.GoGeneral();
  EXPECT_FALSE(ad.pendingReward.has_value()) << "the general screen recruits when it hears of the video";
  ad.GoCityUp(city);
  EXPECT_EQ(ad.pendingReward, actions::Command(actions::HalveCityLevelUp{2}));
  ad.OnRewardVerified(true, 1, "");
  // Only the last offer is paid, so 10 is halved once, to 5.
  EXPECT_EQ(city->time, 5);
  EXPECT_FALSE(ad.pendingReward.has_value());
  EXPECT_EQ(ad.pendingWorld, nullptr);
}

TEST_F(AdUtilsTest, ReloadingDisposesAHeldVideo) {
  ad.OnRewardVideoLoaded(RewardVideo{4});
  // The held video is disposed of and forgotten at once, so none is held until the network
  // delivers another.
  ad.LoadExpressRewardAd();
  EXPECT_EQ(network.disposed, std::vector<int>{4});
  EXPECT_FALSE(ad.rewardAd.has_value());
}

}  // namespace
}  // namespace orvan
