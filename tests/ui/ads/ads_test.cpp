// Advertising in the game window: the local network's splash and rewarded video on the real
// templates, the rewards they lead to, and the home screen's gold bag.

#include <algorithm>
#include <memory>

#include "ads/ad_utils.h"
#include "model/city_model.h"
#include "model/game_state_lock.h"
#include "model/records.h"
#include "ports/plain_ports.h"
#include "ui/screens/home_script.h"
#include "ui_harness.h"
#include "world_builder.h"

namespace orvan::ui {
namespace {

// Template paths in the form Overlays() reports them, so a test can compare the whole list and
// notice a second overlay as well as a missing one.
constexpr char kSplash[] = "ads/SplashAd";
constexpr char kVideo[] = "ads/RewardVideo";

// Drives the ads through the home screen and the shared AdUtils. The ad's state (rewardAd, adType)
// is read afresh through Ad() at each check, since showing and closing a video changes it.
class AdsTest : public UiHarness {
 protected:
  AdUtils& Ad() { return AdUtils::GetAd(); }
  std::vector<std::string> Overlays() const { return driver_.Overlays(); }
  // Matches a whole log line exactly, wherever it stands in the log. It says nothing of order or
  // of how often the line came.
  bool Logged(const std::string& line) const {
    const auto lines = PlainPorts::Get().log.Lines();
    return std::any_of(lines.begin(), lines.end(), [&](const auto& logged) { return logged.text == line; });
  }
  // The home screen of a new game, hint closed. Through the title scene, which preloads a video,
  // or straight to the home scene, before any video was asked for.
  void HomeOfANewGame(bool throughTheTitle) {
    // The two ways differ in what AdUtils holds afterwards: through the title rewardAd is filled,
    // straight to home it is empty. Tests of the first press depend on the second way.
    if (throughTheTitle) {
      StartNewGame("大汉");
    } else {
      StatePtr state = State();
      state->difficulty = 1;
      state->StartNewGame("大汉");
      Open("Home");
    }
    // Closes the first-visit hint, whose button has the same path as the gold question's. Left
    // open, it would take the press that AskForGold means for the question.
    ASSERT_TRUE(Press("Holder/SubmitBox/success"));
  }
  // Looks the city up by the current selectId at each call. A test that changes selectId has to
  // keep the old number and ask State()->City() itself.
  CityModel& Current() const { return State()->City(State()->selectId); }
  // Presses the gold bag and confirms the question.
  ::testing::AssertionResult AskForGold() {
    if (auto pressed = Press("bag"); !pressed) return pressed;
    // The text is checked before confirming because other dialogs share this button path, and a
    // press there would pass for a yes to the gold offer.
    if (TextAt("Holder/Message/Text") != HomeScript::kGoldOfferText) {
      return ::testing::AssertionFailure() << "no gold question";
    }
    return Press("Holder/SubmitBox/success");
  }
};

// The splash runs 3 seconds: after 2.0 the label reads 1, after 1.0 more the overlay is gone. The
// scene changes beneath it in the meantime.
TEST_F(AdsTest, SplashCountsDownOverTheStartAndStaysThroughTheSceneChange) {
  Open("Welcome");
  ASSERT_EQ(Overlays(), std::vector<std::string>{kSplash});
  EXPECT_EQ(TextAt("skip"), "跳过 3");
  Shot("ad_splash");
  Advance(2.0);
  EXPECT_EQ(stage_.SceneName(), "Main") << "the title scene does not wait for the splash";
  EXPECT_EQ(Overlays(), std::vector<std::string>{kSplash});
  EXPECT_EQ(TextAt("skip"), "跳过 1");
  Advance(1.0);
  EXPECT_TRUE(Overlays().empty());
  EXPECT_TRUE(Logged("splash Ad OnAdShow"));
  EXPECT_TRUE(Logged("splash Ad OnAdTimeOver"));
  EXPECT_TRUE(At("newGame").IsClickable());
}

TEST_F(AdsTest, ADownloadSplashStaysWhenClickedAnyOtherGoes) {
  struct Case {
    int interaction;
    bool stays;
  };
  // The download case comes first and leaves its splash standing, so the loop closes it with skip
  // before the next case opens the scene again and expects exactly one overlay.
  for (const Case c : {Case{kDownloadInteraction, true}, Case{LocalAdNetwork::kPageInteraction, false}}) {
    adNetwork_.SetSplashInteraction(c.interaction);
    Open("Welcome");
    ASSERT_EQ(Overlays(), std::vector<std::string>{kSplash});
    ASSERT_TRUE(Press("body"));
    EXPECT_EQ(Overlays().size(), c.stays ? 1U : 0U) << c.interaction;
    // The interaction number is part of the line, so a line logged by the first case cannot
    // satisfy the second.
    EXPECT_TRUE(Logged("splash Ad OnAdClicked type " + std::to_string(c.interaction)));
    if (c.stays) {
      ASSERT_TRUE(Press("skip"));
    }
    EXPECT_TRUE(Overlays().empty());
  }
}

TEST_F(AdsTest, FirstPressBeforeAVideoLoadsSecondPressShowsIt) {
  HomeOfANewGame(false);
  // The starting point of the test: with a video already loaded, the first press would show it and
  // there would be no load to observe.
  ASSERT_FALSE(Ad().rewardAd.has_value());
  const std::int64_t gold = Current().golds;
  ASSERT_TRUE(AskForGold());
  EXPECT_TRUE(Overlays().empty()) << "nothing to show yet";
  EXPECT_TRUE(Logged("OnRewardVideoAdLoad")) << "the press started a load, which came back";
  EXPECT_EQ(Current().golds, gold);

  ASSERT_TRUE(AskForGold());
  ASSERT_EQ(Overlays(), std::vector<std::string>{kVideo});
  EXPECT_EQ(TextAt("countdown"), "奖励已发放") << "a video of no length has run to its end";
  // The reward is drawn from a range, so the check is a bound and not an exact sum. It is there
  // before close is pressed, as this video ends at once.
  EXPECT_GE(Current().golds, gold + AdUtils::kBagMinGold);
  ASSERT_TRUE(Press("close"));
  EXPECT_TRUE(Overlays().empty());
  EXPECT_TRUE(Ad().rewardAd.has_value()) << "the next video is loaded";
}

TEST_F(AdsTest, GoldOfferFromHomeShowsTheGoldOfTheAskingCityWithinHalfASecond) {
  // Set before the game starts, so the lengths hold when the title scene asks for its video. Three
  // seconds leave room to look at the countdown and to change city midway.
  adNetwork_.SetLengths({.splashSeconds = 3, .videoSeconds = 3});
  HomeOfANewGame(true);
  ASSERT_TRUE(Ad().rewardAd.has_value()) << "the title scene preloaded a video";
  const int asking = State()->selectId;
  const std::int64_t gold = Current().golds;
  ASSERT_TRUE(AskForGold());
  ASSERT_EQ(Overlays(), std::vector<std::string>{kVideo});
  EXPECT_EQ(TextAt("countdown"), "3 秒后可领取奖励");
  Advance(1.0);
  EXPECT_EQ(TextAt("countdown"), "2 秒后可领取奖励");
  Shot("ad_reward_video");
  {
    // The block ends before time advances, so the lock is not held while the clock and the window
    // run. The remainder wraps the last city round to city 0.
    GameStateLock lock;
    // The player's city changes while the video plays; the reward keeps to the city that asked.
    State()->selectId = (asking + 1) % kCityCount;
  }
  // Two of the three seconds have passed and the city still has its old gold. The next second ends
  // the video and brings the reward.
  Advance(1.0);
  EXPECT_EQ(State()->City(asking).golds, gold);
  Advance(1.0);
  EXPECT_EQ(TextAt("countdown"), "奖励已发放");
  Shot("ad_reward_video_done");
  const std::int64_t rewarded = State()->City(asking).golds;
  EXPECT_GE(rewarded, gold + AdUtils::kBagMinGold);
  EXPECT_LE(rewarded, gold + AdUtils::kBagMaxGold);
  ASSERT_TRUE(Press("close"));

  {
    // The home screen shows the selected city's gold, so the asking city must be selected again
    // before its label can be compared with the reward.
    GameStateLock lock;
    State()->selectId = asking;
  }
  Advance(0.5);
  EXPECT_EQ(TextAt("goods"), std::to_string(rewarded));
}

TEST_F(AdsTest, ClosingTheVideoEarlyGrantsNothingAndLoadsNothing) {
  adNetwork_.SetLengths({.splashSeconds = 3, .videoSeconds = 3});
  HomeOfANewGame(true);
  const std::int64_t gold = Current().golds;
  // The id is what tells this video from a newly loaded one, since rewardAd would be filled in
  // either case.
  const int video = Ad().rewardAd->id;
  ASSERT_TRUE(AskForGold());
  Advance(2.0);
  ASSERT_TRUE(Press("close"));
  EXPECT_TRUE(Overlays().empty());
  // One second of the video was left when it was closed. Waiting five gives a countdown that
  // outlived its overlay time to run out and show itself in the gold.
  Advance(5.0);
  EXPECT_EQ(Current().golds, gold);
  EXPECT_EQ(Ad().adType, AdUtils::kBag) << "the offer stays as it was";
  ASSERT_TRUE(Ad().rewardAd.has_value());
  EXPECT_EQ(Ad().rewardAd->id, video) << "no new video was asked for";
}

// The first offer finds no video and merely starts a load; the gold offer then replaces it as the
// one waiting. The video shown must reward the gold bag and leave the city's level-up time alone.
TEST_F(AdsTest, TwoOffersInARowRewardOnlyTheLaterOnce) {
  HomeOfANewGame(false);
  const CityHandle upgrading(State(), State()->selectId);
  {
    GameStateLock lock;
    upgrading->time = 100;
  }
  const std::int64_t gold = Current().golds;
  Ad().GoCityUp(upgrading);  // as the build screen offers it: no video yet, one is loaded
  // Lets the load started by GoCityUp come back, so that the gold offer finds a video and shows it
  // at its first press.
  Drain();
  ASSERT_TRUE(AskForGold());
  ASSERT_TRUE(Press("close"));
  Drain();
  EXPECT_EQ(upgrading->time, 100);
  const std::int64_t rewarded = Current().golds - gold;
  EXPECT_GE(rewarded, AdUtils::kBagMinGold);
  EXPECT_LE(rewarded, AdUtils::kBagMaxGold) << "granted once";
}

TEST_F(AdsTest, AVerifiedVideoWithoutAnOfferGrantsNothingButLoadsTheNext) {
  HomeOfANewGame(true);
  const std::int64_t gold = Current().golds;
  // Both values stand for no open offer: none was made, or the last was already granted. The
  // videos are shown directly, past the gold question, which would set an offer of its own.
  for (int type : {AdUtils::kNone, AdUtils::kGranted}) {
    ASSERT_TRUE(Ad().rewardAd.has_value());
    // Taken before the showing, because afterwards rewardAd holds the following video and the two
    // ids are compared.
    const int shown = Ad().rewardAd->id;
    Ad().ShowExpressRewardAd(type);
    Drain();
    ASSERT_EQ(Overlays(), std::vector<std::string>{kVideo}) << type;
    ASSERT_TRUE(Press("close"));
    Drain();
    ASSERT_TRUE(Ad().rewardAd.has_value()) << type;
    EXPECT_NE(Ad().rewardAd->id, shown) << "the next video came";
  }
  EXPECT_EQ(Current().golds, gold);
}

TEST_F(AdsTest, EachOfferRewardsItsOwnTargetThroughTheNetwork) {
  HomeOfANewGame(true);
  StatePtr state = State();
  const CityHandle city(state, state->selectId);
  std::size_t plot = 0;
  std::uint64_t training = 0;
  {
    // What the build, warehouse and soldier screens offer: the level-up under way and the records
    // of the city's own.
    GameStateLock lock;
    city->isUp = true;
    city->time = 7;
    worlds::City(*state, *city).AddPlot(worlds::Plot("金矿").Hours(1));
    // The plot just added is the last in the list. The index is kept for the offer and for the
    // check of that same plot.
    plot = city->buildList.size() - 1;
    worlds::City(*state, *city).QueueGoods(worlds::Goods("一级砖").Hours(0));
    training = city->QueueSoldiers(worlds::Stack("一级步兵", 1, 0, 9));
  }
  // The general and soldier screens answer these messages; here a stand-in on the canvas hears them.
  std::vector<std::string> heard;
  auto* listener = new Component(stage_.Canvas());
  listener->Receive("A3DD4E", [&](const std::string& argument) { heard.push_back("A3DD4E " + argument); });
  listener->Receive("ShowBuildList",
                    [&](const std::string& argument) { heard.push_back("ShowBuildList " + argument); });

  // Runs one offer to its end. The first Drain brings the video up so that close can be pressed,
  // the second lets the next video load, which the following offer needs to show at its first
  // call.
  auto watch = [&](const std::function<void()>& offer) {
    offer();
    Drain();
    ASSERT_TRUE(Press("close"));
    Drain();
  };
  watch([&] { Ad().GoCityUp(city); });
  watch([&] { Ad().GoBuildUp(city, plot); });
  // The newest serial in the goods queue belongs to the order queued above, as nothing since then
  // has added another.
  const std::uint64_t order = city->propBuildList.LastSerial();
  watch([&] { Ad().GoWarehouse(order); });
  watch([&] { Ad().GoSoldier(training); });
  watch([&] { Ad().GoGeneral(); });
  // The level-up goes from 7 to 3 and the training from 9 to 4, as whole-number halving gives. The
  // plot's single hour ends at 0.
  EXPECT_EQ(city->time, 3);
  EXPECT_EQ(city->buildList[plot].Time(), 0);
  EXPECT_EQ(city->propBuildList.Find(order)->time, 0);
  EXPECT_EQ(city->FindTrainingOrder(training)->time, 4);
  EXPECT_EQ(heard,
            (std::vector<std::string>{"ShowBuildList " + std::to_string(state->selectId), "A3DD4E 1"}));
}

}  // namespace
}  // namespace orvan::ui
