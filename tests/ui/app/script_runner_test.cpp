// The script runner: commands, the path lookup through dialogs, and the lines it cannot do.

#include "app/script_runner.h"

#include <QFile>
#include <sstream>

#include "ui/dialogs/alert.h"
#include "ui_harness.h"

namespace orvan::ui {
namespace {

class ScriptRunnerTest : public UiHarness {
 protected:
  ScriptRunnerTest() { Open("Main"); }
  int Run(const std::string& script) { return runner_.RunText(script); }
  std::ostringstream out_;
  std::ostringstream err_;
  app::ScriptRunner runner_{stage_, timers_, out_, err_};
};

TEST_F(ScriptRunnerTest, PlaysANewGameAndReportsWhatIsShown) {
  const std::string shot = std::string(ORVAN_SCREENSHOT_DIR) + "/script_home.png";
  EXPECT_EQ(Run("# a new game\n"
                "click newGame\n"
                "type Box/InputField \"  大燕 \"\n"
                "click Box/nBox/n3   # the hard one\n"
                "click Box/Holder/go\n"
                "click Holder/SubmitBox/success\n"
                "hours 30\n"
                "texts\n"
                "click start\n"
                "texts\n"
                "shot " +
                shot + "\n"),
            0)
      << err_.str();
  EXPECT_NE(out_.str().find("countryName\t大燕\n"), std::string::npos) << out_.str();
  EXPECT_NE(out_.str().find("time\t元年\\n0700/01/02\\n06:00:00\n"), std::string::npos) << out_.str();
  EXPECT_NE(out_.str().find("startTv\t开始\n"), std::string::npos) << "after the pause";
  EXPECT_EQ(State()->difficulty, 3);
  EXPECT_TRUE(QFile::exists(QString::fromStdString(shot)));
}

TEST_F(ScriptRunnerTest, SlidesAndListsToasts) {
  Alert::ShowSliderDiaog(50, "请选择", nullptr);
  EXPECT_EQ(Run("slide Box/Slider 30\ntexts\n"), 0) << err_.str();
  EXPECT_NE(out_.str().find("Box/InputField/Text\t30\n"), std::string::npos) << out_.str();
  EXPECT_EQ(Run("click Box/back\nclick load\ntoasts\nwait 0\n"), 0) << err_.str();
  EXPECT_NE(out_.str().find("暂无存档\n"), std::string::npos) << out_.str();
}

TEST_F(ScriptRunnerTest, EveryLineSeesTheDialogsQueuedBeforeIt) {
  Alert::ShowSimpleDialog("", "正在优化存档，请稍后，请勿关闭游戏");
  EXPECT_EQ(Run("texts\n"), 0) << err_.str();
  EXPECT_NE(out_.str().find("Holder/Message/Text\t正在优化存档，请稍后，请勿关闭游戏\n"), std::string::npos)
      << out_.str();
}

TEST_F(ScriptRunnerTest, ALineThatCannotBeDoneSaysWhyAndEndsTheRun) {
  struct Case {
    std::string line;
    std::string why;
  };
  const std::vector<Case> cases = {
      {"click nowhere", "no element nowhere on the screen"},
      {"type newGame 大汉", "newGame is not an input"},
      {"slide newGame 3", "newGame is not a slider"},
      {"hours two", "not a whole number of hours: two"},
      {"wait -1", "not a number of seconds: -1"},
      {"jump", "unknown command jump"},
      {"click", "usage: click PATH"},
      {"type \"open", "a double quote is not closed"},
  };
  for (const Case& c : cases) {
    err_.str("");
    EXPECT_EQ(Run("texts\n" + c.line + "\ntexts\n"), 1) << c.line;
    EXPECT_NE(err_.str().find("line 2: " + c.line), std::string::npos) << err_.str();
    EXPECT_NE(err_.str().find(c.why), std::string::npos) << err_.str();
  }
}

TEST_F(ScriptRunnerTest, APressOnACoveredButtonFails) {
  ASSERT_TRUE(Press("newGame"));
  EXPECT_EQ(Run("click about\n"), 1);
  EXPECT_NE(err_.str().find("did not take the press"), std::string::npos) << err_.str();
}

}  // namespace
}  // namespace orvan::ui
