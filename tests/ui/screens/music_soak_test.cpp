// The background music never holds the UI thread: the home scene opened and left over and over with
// the music on (and switched off and on now and then), and clips switched faster than the music's thread
// takes them in, each under a watchdog that aborts naming the step if the UI thread stops answering.

#include <chrono>
#include <string>
#include <thread>

#include "ui/kit/background_music.h"
#include "ui_harness.h"
#include "ui_watchdog.h"

namespace orvan::ui {
namespace {

using namespace std::chrono_literals;

// Far above the longest step of these tests on a loaded machine, far below CTest's timeout.
constexpr std::chrono::milliseconds kAnswerLimit = 10s;

using MusicSoakTest = UiHarness;

TEST_F(MusicSoakTest, TheHomeSceneOpensAndLeavesAThousandTimesWithTheMusicOn) {
  UiWatchdog watchdog(kAnswerLimit);
  watchdog.Step("starting a new game");
  StartNewGame("大汉");
  watchdog.Step("closing the first-visit hint");
  ASSERT_TRUE(Press("Holder/SubmitBox/success"));
  BackgroundMusic& music = BackgroundMusic::Get();
  ASSERT_TRUE(music.IsPlaying());
  ASSERT_EQ(music.Clip(), BackgroundMusicFile());
  const auto clipsBefore = music.ClipsTakenIn();
  for (int round = 1; round <= 1000; ++round) {
    const std::string of = "round " + std::to_string(round) + " of 1000";
    watchdog.Step("Stage::LoadScene(\"Main\"), leaving the home scene, " + of);
    Open("Main");
    watchdog.Step("Stage::LoadScene(\"Home\") -> HomeScript::Open -> PlayMusic, " + of);
    Open("Home");
    ASSERT_EQ(stage_.SceneName(), "Home") << of;
    if (round % 100 == 0) {
      watchdog.Step("the settings' music switch off and on again, " + of);
      ASSERT_TRUE(Press("setting"));
      ASSERT_TRUE(Press("Box/sound"));
      ASSERT_TRUE(Press("Box/sound"));
      ASSERT_TRUE(Press("Box/back"));
    }
  }
  watchdog.Step("waiting for the music's thread");
  EXPECT_TRUE(MusicSettles());
  EXPECT_TRUE(music.IsPlaying());
  EXPECT_EQ(music.ClipsTakenIn(), clipsBefore) << "a scene opened anew set the clip it had again";
}

TEST_F(MusicSoakTest, ClipsSwitchedFasterThanTheyAreTakenInNeverHoldTheUiThread) {
  UiWatchdog watchdog(kAnswerLimit);
  BackgroundMusic& music = BackgroundMusic::Get();
  const QString clips[] = {BackgroundMusicFile(), QStringLiteral("/nonexistent/bgm.wav")};
  const auto clipsBefore = music.ClipsTakenIn();
  for (int round = 0; round < 200; ++round) {
    watchdog.Step("BackgroundMusic::SetClip, Play and Stop, switch " + std::to_string(round + 1));
    music.SetClip(clips[round % 2]);
    music.Play();
    if (round % 3 == 0) music.Stop();
    Drain();
  }
  watchdog.Step("the last clip");
  music.SetClip(BackgroundMusicFile());
  music.Play();
  EXPECT_GE(music.ClipsTakenIn() - clipsBefore, 200U) << "every switch is a new clip";
  watchdog.Step("waiting for the music's thread");
  EXPECT_TRUE(MusicSettles());
  EXPECT_TRUE(music.IsPlaying());
}

TEST(UiWatchdogTest, AUiThreadThatStopsAnsweringAbortsNamingItsStep) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(
      {
        UiWatchdog watchdog(100ms);
        watchdog.Step("a step that never returns");
        std::this_thread::sleep_for(5s);
      },
      "stuck in: a step that never returns");
}

}  // namespace
}  // namespace orvan::ui
