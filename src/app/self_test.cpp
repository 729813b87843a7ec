/*
 * Drives the app's real scenes through UiDriver, much as a player would, and folds each check into
 * one verdict that becomes the return value. Delays pass by Advance on stepped timers instead of
 * by waiting, and Settle follows before the result is looked at. The checks build on one another,
 * since a scene is reached only through the clicks before it.
 */
#include "app/self_test.h"

#include <chrono>
#include <iostream>
#include <string>
#include <vector>

#include "engine/game_clock.h"
#include "qtports/local_ad_network.h"
#include "ui/kit/ui_timers.h"
#include "ui/screens/welcome_script.h"
#include "ui/testing/ui_driver.h"

namespace orvan::app {

namespace {

bool Check(bool ok, const std::string& what) {
  std::cout << (ok ? "  ok    " : "  FAIL  ") << what << '\n';
  return ok;
}

bool SceneShown(ui::Stage& stage, const std::string& name, const char* element) {
  return stage.SceneName() == name && stage.Canvas() && stage.Canvas().TryFind(element) &&
         !stage.Grab().isNull();
}

}  // namespace

int RunSelfTest(ui::Stage& stage) {
  using namespace std::chrono_literals;
  // The clock loop must not step on its own while the test looks at the home scene.
  GameClock::SetStepInterval(24h);
  ui::SteppedTimers timers;
  // From here the screens' delayed calls come due only when Advance moves these timers on. They
  // live in this function's frame, so the stage has to let go of them before the return.
  stage.SetTimers(&timers);
  ui::UiDriver driver(stage);
  stage.Window().show();

  std::cout << "self-test\n";
  bool ok = true;
  stage.LoadScene("Welcome");
  driver.Settle();
  // The &= evaluates its right side even after a failure, so later checks still run and print
  // their own lines.
  ok &= Check(stage.SceneName() == "Welcome" && stage.Canvas() && !stage.Grab().isNull(), "start scene");
  ok &=
      Check(driver.Overlays() == std::vector<std::string>{LocalAdNetwork::kSplashTemplate}, "splash over it");
  ok &= Check(driver.Click("skip").ok && driver.Overlays().empty(), "splash skipped");

  timers.Advance(ui::WelcomeScript::kDelaySeconds);
  driver.Settle();
  ok &= Check(SceneShown(stage, "Main", "newGame"), "title scene after the start delay");

  ok &= Check(driver.Click("newGame").ok, "new-game dialog opens");
  ok &= Check(driver.Type("Box/InputField", "自检国").ok && driver.Click("Box/Holder/go").ok,
              "new game starts");
  timers.Advance(0.5);
  driver.Settle();
  // The exact clock text holds only while no hourly step has run; one step would show 01:00:00.
  ok &= Check(SceneShown(stage, "Home", "messageBox") &&
                  stage.Canvas().Find("time").Text() == "元年\n0700/01/01\n00:00:00",
              "home scene with the first hour of the game");
  ok &= Check(stage.TemplateProblems() == 0, "no template problems");

  GameClock::StopAllLoops();
  stage.SetTimers(nullptr);
  std::cout << (ok ? "self-test passed\n" : "self-test FAILED\n");
  return ok ? 0 : 1;
}

}  // namespace orvan::app
