// The screens' scaffolding: openers with arguments, back wired once, the current city.

#include "ui/screens/scenes_utils.h"

#include <algorithm>
#include <string>
#include <vector>

#include "model/city_model.h"
#include "ui/screens/screen.h"
#include "ui_harness.h"

namespace orvan::ui {
namespace {

// A screen on the help dialog's template, whose back button is "Box/back".
class ProbeScreen : public Screen {
 public:
  // The log belongs to the test and must outlive the screen, which keeps just the pointer.
  ProbeScreen(const Node& root, std::vector<std::string>* log, bool givesBack = false)
      : Screen(root, "Box/back"), log_(log), givesBack_(givesBack) {}
  void ShowList(int cityId) { log_->push_back("list " + std::to_string(cityId)); }

 protected:
  // Runs before ShowScreen returns: the first test finds this entry ahead of the one ShowList
  // adds.
  void Opened() override {
    CityHandle city = City();
    log_->push_back("opened in " + (city ? city->Name() : std::string("-")));
  }
  void Back() override {
    log_->push_back("back");
    // With givesBack_ set, the press is logged and the screen stays open, so the same button can
    // be pressed again.
    if (!givesBack_) Close();
  }

 private:
  std::vector<std::string>* log_;
  bool givesBack_;
};

constexpr char kProbeTemplate[] = "dialog/setting/HelpDialog";

class ScenesUtilsTest : public UiHarness {
 protected:
  // The opening entry names the current city, so a game has to exist before a screen is shown.
  ScenesUtilsTest() { StartNewGame("大汉"); }
  std::string CurrentCityName() {
    const CityModel* city = State()->CurrentCity();
    return city ? city->Name() : "-";
  }
};

TEST_F(ScenesUtilsTest, AnOpenerWithAnArgumentReachesTheOpenedScreen) {
  ASSERT_TRUE(Press("Holder/SubmitBox/success"));  // the first-visit hint
  std::vector<std::string> log;
  ProbeScreen* screen = ScenesUtils::ShowScreen<ProbeScreen>(kProbeTemplate, &log);
  ASSERT_NE(screen, nullptr);
  // Called on the pointer ShowScreen returned, which shows that the caller gets the live screen
  // and can pass it an argument.
  screen->ShowList(42);
  EXPECT_EQ(log, (std::vector<std::string>{"opened in " + CurrentCityName(), "list 42"}));
  EXPECT_EQ(Dialogs(), std::vector<std::string>{kProbeTemplate});
  Drain();
  EXPECT_EQ(screen->Root().Item()->width(), Stage::kCanvasWidth) << "stretched over the canvas";
  EXPECT_EQ(screen->Root().Item()->height(), Stage::kCanvasHeight);

  ASSERT_TRUE(Press("Box/back"));
  EXPECT_TRUE(Dialogs().empty()) << "back closes the screen";
  EXPECT_EQ(log.back(), "back");
}

TEST_F(ScenesUtilsTest, AScreenMayDoMoreOnBackAndStayOpen) {
  ASSERT_TRUE(Press("Holder/SubmitBox/success"));
  std::vector<std::string> log;
  // The arguments after the template path go on to the constructor, so true arrives as givesBack.
  ScenesUtils::ShowScreen<ProbeScreen>(kProbeTemplate, &log, true);
  ASSERT_TRUE(Press("Box/back"));
  ASSERT_TRUE(Press("Box/back"));
  // Two presses must give two entries; a button wired twice would give four.
  EXPECT_EQ(std::count(log.begin(), log.end(), "back"), 2) << "wired once, run on each press";
  EXPECT_EQ(Dialogs(), std::vector<std::string>{kProbeTemplate});
}

TEST_F(ScenesUtilsTest, AScreenWithoutItsBackButtonOrTemplateIsATemplateProblem) {
  std::vector<std::string> log;
  class NoBack : public Screen {
   public:
    // The misspelling is deliberate: the template's button is "Box/back", so this path finds
    // nothing.
    explicit NoBack(const Node& root) : Screen(root, "Box/bakc") {}
  };
  // A missing back button is counted as a problem, yet the screen still opens; a missing template
  // gives nullptr.
  EXPECT_NE(ScenesUtils::ShowScreen<NoBack>(kProbeTemplate), nullptr);
  EXPECT_EQ(stage_.TemplateProblems(), 1) << "the misspelt back button";
  EXPECT_EQ(ScenesUtils::ShowScreen<ProbeScreen>("dialog/transport/noSuchDialog", &log), nullptr);
  // No entry means that Opened never ran for the missing template.
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(stage_.TemplateProblems(), 2);
  // Matches the two problems provoked above, one by each opening.
  allowedTemplateProblems_ = 2;
}

}  // namespace
}  // namespace orvan::ui
