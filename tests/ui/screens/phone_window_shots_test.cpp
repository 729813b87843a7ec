// Pictures of what a new player meets first, at the phone-sized window, to look at beside the
// pictures of earlier builds (screenshots/phone/ in the build folder).

#include "ads/ad_utils.h"
#include "app/app_options.h"
#include "model/general_model.h"
#include "save/save_store.h"
#include "ui/dialogs/alert.h"
#include "ui/screens/home_script.h"
#include "ui_harness.h"
#include "world_builder.h"

namespace orvan::ui {
namespace {

// Each test brings a screen to a chosen moment and saves a picture of it. Nothing here compares
// the pictures, so the tests fail only where a press or typed text does not get through. The
// window gets its phone size before a scene is opened, and HomeOfANewGame is the common way to the
// home screen. Advance picks the moment within an animation, while StepHours moves the game's own
// clock.
class PhoneWindowShots : public UiHarness {
 protected:
  PhoneWindowShots() {
    stage_.Window().resize(450, 800);
    Drain();
  }
  std::string PhoneShot(const std::string& name) { return Shot("phone/" + name); }
  // A failed press is recorded, but it leaves only this helper: the calling test runs on.
  void HomeOfANewGame() {
    StartNewGame("大汉");
    ASSERT_TRUE(Press("Holder/SubmitBox/success"));  // the first-visit hint
  }
};

TEST_F(PhoneWindowShots, StartSceneAtOneSecond) {
  Open("Welcome");
  Advance(1.0);
  PhoneShot("start_1s");
}

TEST_F(PhoneWindowShots, TitleWhileTheMottoFloats) {
  Open("Main");
  Advance(1.8);
  PhoneShot("title_motto_1_8s");
  // Counted on from the first picture: 1.8 + 0.6 gives the 2.4 seconds in the name.
  Advance(0.6);
  PhoneShot("title_motto_2_4s");
}

TEST_F(PhoneWindowShots, NewGameDialog) {
  Open("Main");
  ASSERT_TRUE(Press("newGame"));
  PhoneShot("new_game");
  ASSERT_TRUE(Type("Box/InputField", "大汉国"));
  PhoneShot("new_game_typed");
}

TEST_F(PhoneWindowShots, EmptyAndFullPickLists) {
  HomeOfANewGame();
  Alert::ShowSelectGeneralListDialog({}, "选择武将", [](const GeneralModel&) {});
  Drain();
  PhoneShot("pick_list_empty");
  // Closed before the next list is shown, or the two would lie on top of each other.
  ASSERT_TRUE(Press("list/back"));

  std::vector<GeneralModel> generals;
  for (int i = 0; i < 9; ++i) {
    generals.push_back(worlds::General("武将" + std::to_string(i + 1)));
  }
  // The pick does not matter here, so the callback does nothing.
  Alert::ShowSelectGeneralListDialog(generals, "选择武将", [](const GeneralModel&) {});
  Drain();
  PhoneShot("pick_list_full");
  ASSERT_TRUE(Press("list/back"));

  Alert::ShowSelectListDialog({"一", "二"}, "选择", [](const std::string&) {});
  Drain();
  PhoneShot("pick_list_texts");
}

TEST_F(PhoneWindowShots, ToastOverTheHomeScreen) {
  HomeOfANewGame();
  Alert::ShowToast("保存成功");
  Advance(0.5);  // faded in
  PhoneShot("toast_home");
}

TEST_F(PhoneWindowShots, HomeOfANewGame) {
  HomeOfANewGame();
  PhoneShot("home_new_game");
}

TEST_F(PhoneWindowShots, HomeLogAfterSomeDays) {
  HomeOfANewGame();
  // 480 game hours fill the log. The half second after them lets the screen catch up before the
  // picture.
  StepHours(24 * 20);
  Advance(0.5);
  PhoneShot("home_log_days");
}

TEST_F(PhoneWindowShots, ToastOverADialog) {
  HomeOfANewGame();
  ASSERT_TRUE(Press("setting"));
  ASSERT_TRUE(Press("Box/save"));
  Advance(0.5);
  PhoneShot("toast_settings");
  ASSERT_TRUE(Press("Box/back"));
  Platform::Get().settings->SetInt(SaveStore::kOptimisedKey, 1);  // no offer to optimise the save
  Open("Main");
  ASSERT_TRUE(Press("newGame"));
  ASSERT_TRUE(Press("Holder/SubmitBox/success"));  // over the save just written
  // Pressed without typing a name, for the toast that the picture shows.
  ASSERT_TRUE(Press("Box/Holder/go"));
  Advance(0.5);
  PhoneShot("toast_new_game");
}

TEST_F(PhoneWindowShots, ToastOverTheTitle) {
  Open("Main");
  // This test has written no save, so there is nothing to load and a toast answers.
  ASSERT_TRUE(Press("load"));
  Advance(0.5);
  PhoneShot("toast_title");
}

TEST_F(PhoneWindowShots, TheSmallestWindow) {
  // Replaces the 450 by 800 of the constructor with the app's own minimum, so the pictures follow
  // if that changes. They go to smallest/ through Shot, not PhoneShot.
  stage_.Window().resize(app::AppOptions::kMinimumWindow);
  Drain();
  Open("Main");
  ASSERT_TRUE(Press("newGame"));
  Shot("smallest/new_game");
  ASSERT_TRUE(Type("Box/InputField", "大汉"));
  ASSERT_TRUE(Press("Box/Holder/go"));
  ASSERT_TRUE(Press("Holder/SubmitBox/success"));
  StepHours(24 * 5);
  Advance(0.5);
  Shot("smallest/home");
  ASSERT_TRUE(Press("setting"));
  Shot("smallest/settings");
}

TEST_F(PhoneWindowShots, RewardVideo) {
  // Set before the video opens: at three seconds long it is still running when the picture is
  // taken after one.
  adNetwork_.SetLengths({.splashSeconds = 3, .videoSeconds = 3});
  HomeOfANewGame();
  ASSERT_TRUE(Press("bag"));
  ASSERT_TRUE(Press("Holder/SubmitBox/success"));
  Advance(1.0);
  PhoneShot("reward_video");
}

}  // namespace
}  // namespace orvan::ui
