/*
 * Gives each UI test a stage of its own over process-wide state that is cleared before and after
 * it. Input goes through the driver, whose refusals become gtest assertion results carrying its
 * reason. Scene loads, time steps and resizes each end in Drain, so that queued work is handled
 * before the test looks.
 */
#include "ui_harness.h"

#include <chrono>
#include <thread>

#include "ads/ad_utils.h"
#include "engine/game_clock.h"
#include "model/game_random.h"
#include "ports/plain_ports.h"
#include "ui/kit/background_music.h"
#include "ui/screens/screens.h"

namespace orvan::ui {

UiHarness::UiHarness() {
  using namespace std::chrono_literals;
  Platform::Reset();
  OrvanGlobal::DropInstance();
  GameRandom::Seed(7);
  GameClock::SetStepInterval(24h);
  ports_.Install();
  PlainPorts::Get().dataFolder.SetPath(dataDir_.path().toStdString());
  // Assigning a fresh manager replaces the old one whole, so the network has to be set after it.
  AdUtils::GetAd() = AdUtils();
  AdUtils::GetAd().SetNetwork(&adNetwork_);
  RegisterScreens(stage_);
  stage_.SetTimers(&timers_);
  stage_.Window().show();
}

UiHarness::~UiHarness() {
  Drain();  // nothing this test queued may reach the next one
  GameClock::StopAllLoops();
  // Catches whatever stopping the loops has queued, while the timers are still attached.
  Drain();
  stage_.SetTimers(nullptr);
  OrvanGlobal::DropInstance();
  // The global manager was given a pointer to adNetwork_, a member that dies with this harness.
  AdUtils::GetAd() = AdUtils();
  Platform::Reset();
  // The count must match exactly: a test that expects two problems fails on one as well.
  EXPECT_EQ(stage_.TemplateProblems(), allowedTemplateProblems_) << "a template reported errors or warnings";
}

void UiHarness::Open(const std::string& scene) {
  stage_.LoadScene(scene);
  Drain();
}

void UiHarness::Advance(double seconds) {
  timers_.Advance(seconds);
  Drain();
}

namespace {

::testing::AssertionResult Outcome(const UiDriver::Result& result) {
  if (result.ok) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << result.why;
}

}  // namespace

::testing::AssertionResult UiHarness::Press(const std::string& path) { return Outcome(driver_.Click(path)); }

::testing::AssertionResult UiHarness::Type(const std::string& path, const std::string& text) {
  return Outcome(driver_.Type(path, text));
}

::testing::AssertionResult UiHarness::Slide(const std::string& path, double value) {
  return Outcome(driver_.Slide(path, value));
}

std::string UiHarness::Shot(const std::string& name) {
  const std::string path = std::string(ORVAN_SCREENSHOT_DIR) + "/" + name + ".png";
  EXPECT_TRUE(driver_.Shot(path)) << path;
  return path;
}

bool UiHarness::MusicSettles() {
  // Up to 10000 sleeps of 1 ms, so a stuck thread costs about ten seconds or more.
  for (int tries = 0; tries < 10000 && !BackgroundMusic::Get().Settled(); ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return BackgroundMusic::Get().Settled();
}

void UiHarness::PhoneShots(const std::string& name) {
  const QSize before = stage_.Window().size();
  for (const QSize size : {QSize(450, 800), QSize(360, 640)}) {
    stage_.Window().resize(size);
    Drain();
    Shot(name + "_" + std::to_string(size.width()) + "x" + std::to_string(size.height()));
  }
  stage_.Window().resize(before);
  Drain();
}

// ASSERT_* leaves only this function; the caller runs on after a failed step.
void UiHarness::StartNewGame(const std::string& name, int difficulty) {
  Open("Main");
  ASSERT_TRUE(Press("newGame"));
  ASSERT_TRUE(Type("Box/InputField", name));
  ASSERT_TRUE(Press("Box/nBox/n" + std::to_string(difficulty)));
  ASSERT_TRUE(Press("Box/Holder/go"));
  ASSERT_EQ(stage_.SceneName(), "Home");
}

}  // namespace orvan::ui
