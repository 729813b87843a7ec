// The script runner: commands, the path lookup through dialogs, and the lines it cannot do.

#include "app/script_runner.h"

#include <QFile>
#include <algorithm>
#include <sstream>

#include "model/game_state_lock.h"
#include "ports/plain_ports.h"
#include "ui/dialogs/alert.h"
#include "ui_harness.h"

namespace orvan::ui {
namespace {

// Real time that passes the moment it is waited for: what a script waits on costs the test
// nothing, and the test can read how long the script waited.
class InstantTime : public app::RealTime {
 public:
  double Now() const override { return now_; }
  void Sleep(double seconds) override { now_ += seconds; }

 private:
  // Starts at zero, so in a test with a single run Now() reads directly as the seconds waited.
  double now_ = 0;
};

// Opens the title scene and runs script text against the harness's stage and timers. Output,
// errors and waiting time are captured in members, which keep growing over several runs unless a
// test clears them.
class ScriptRunnerTest : public UiHarness {
 protected:
  ScriptRunnerTest() { Open("Main"); }
  // Gives 0 when the script got through and 1 when a line failed; the reason is then in err_.
  int Run(const std::string& script) { return runner_.RunText(script); }
  std::vector<std::string> OutLines() const {
    std::vector<std::string> lines;
    std::istringstream in(out_.str());
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  // Compares the beginning of a line, so an entry can be found without knowing the details that
  // follow, such as an interaction type.
  bool Logged(const std::string& start) const {
    const auto lines = PlainPorts::Get().log.Lines();
    return std::any_of(lines.begin(), lines.end(),
                       [&](const auto& line) { return line.text.starts_with(start); });
  }
  std::ostringstream out_;
  std::ostringstream err_;
  InstantTime realTime_;
  // Declared last because it is built from the streams and the clock above; members are
  // initialised in order of declaration.
  app::ScriptRunner runner_{stage_, timers_, out_, err_, &realTime_};
};

TEST_F(ScriptRunnerTest, PlaysANewGameAndReportsWhatIsShown) {
  const std::string shot = std::string(ORVAN_SCREENSHOT_DIR) + "/script_home.png";
  // One script covers the path from the title scene to a paused game. The name is typed with
  // blanks around it and expected back without them, and the third difficulty button must end up
  // as difficulty 3.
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
  // Thirty hours after 0700/01/01 00:00 is 06:00 on the second day. Line breaks inside a text are
  // printed as a backslash and an n, which keeps each element on one output line.
  EXPECT_NE(out_.str().find("time\t元年\\n0700/01/02\\n06:00:00\n"), std::string::npos) << out_.str();
  EXPECT_NE(out_.str().find("startTv\t开始\n"), std::string::npos) << "after the pause";
  EXPECT_EQ(State()->difficulty, 3);
  EXPECT_TRUE(QFile::exists(QString::fromStdString(shot)));
}

TEST_F(ScriptRunnerTest, TextsPrintsWhatThePlayerReadsOfAStyledText) {
  StartNewGame("大燕");
  ASSERT_TRUE(Press("Holder/SubmitBox/success"));
  ASSERT_TRUE(Press("ranking"));
  ASSERT_EQ(Run("texts\n"), 0) << err_.str();
  const std::vector<std::string> lines = OutLines();
  // The line must end with a tab and the bare name, so markup on either side of the name fails
  // here.
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
    return line.find("/name") != std::string::npos && line.ends_with("\t大燕");
  })) << out_.str();
  EXPECT_EQ(out_.str().find("<font"), std::string::npos) << "never the styled text's tags: " << out_.str();
  EXPECT_EQ(out_.str().find("<b>"), std::string::npos) << out_.str();
}

TEST_F(ScriptRunnerTest, SlidesAndListsToasts) {
  // No Drain is needed: the slider dialog exists as soon as the call returns. Its maximum of 50
  // leaves room for the 30 below.
  Alert::ShowSliderDiaog(50, "请选择", nullptr);
  EXPECT_EQ(Run("slide Box/Slider 30\ntexts\n"), 0) << err_.str();
  EXPECT_NE(out_.str().find("Box/InputField/Text\t30\n"), std::string::npos) << out_.str();
  // Loading without a saved game raises the toast that is listed next. A wait of zero seconds is
  // accepted.
  EXPECT_EQ(Run("click Box/back\nclick load\ntoasts\nwait 0\n"), 0) << err_.str();
  EXPECT_NE(out_.str().find("暂无存档\n"), std::string::npos) << out_.str();
}

TEST_F(ScriptRunnerTest, EveryLineSeesTheDialogsQueuedBeforeIt) {
  Alert::ShowSimpleDialog("", "正在优化存档，请稍后，请勿关闭游戏");
  // The dialog is still queued at this point and the test does not drain it, so the runner must do
  // that before it carries out the line.
  EXPECT_EQ(Run("texts\n"), 0) << err_.str();
  EXPECT_NE(out_.str().find("Holder/Message/Text\t正在优化存档，请稍后，请勿关闭游戏\n"), std::string::npos)
      << out_.str();
}

TEST_F(ScriptRunnerTest, ALineThatCannotBeDoneSaysWhyAndEndsTheRun) {
  struct Case {
    std::string line;
    std::string why;
  };
  // Among the cases are a missing element, elements of the wrong kind, bad numbers, a missing
  // argument and an open quote. Each must name its cause in words a script's writer can act on.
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
    // Cleared for each case, so a message from an earlier one cannot satisfy the checks.
    err_.str("");
    // The good line in front puts the bad one second, which shows that lines are counted from 1.
    EXPECT_EQ(Run("texts\n" + c.line + "\ntexts\n"), 1) << c.line;
    EXPECT_NE(err_.str().find("line 2: " + c.line), std::string::npos) << err_.str();
    EXPECT_NE(err_.str().find(c.why), std::string::npos) << err_.str();
  }
}

TEST_F(ScriptRunnerTest, APressOnACoveredButtonFails) {
  // Opens a dialog over the title scene. The button below still exists, so the failure must be
  // about the press and not about a missing element.
  ASSERT_TRUE(Press("newGame"));
  EXPECT_EQ(Run("click about\n"), 1);
  EXPECT_NE(err_.str().find("did not take the press"), std::string::npos) << err_.str();
}

TEST_F(ScriptRunnerTest, ACommentStartsAtAHashBeforeABlank) {
  struct Case {
    std::string line;
    std::vector<std::string> words;
  };
  // A hash inside a word belongs to it, as in tempItem#2 or #89 after a slash, because paths use
  // it for numbers. It opens a comment when it stands alone after a blank or tab, or begins the
  // line. Inside double quotes it is kept, and the quotes themselves are dropped from the word.
  const std::vector<Case> cases = {
      {"click listBox/tempItem#2/more   # the second row", {"click", "listBox/tempItem#2/more"}},
      {"click listBox/#89", {"click", "listBox/#89"}},
      {"click go #", {"click", "go"}},
      {"hours 5\t# a tab before it", {"hours", "5"}},
      {"# a line of its own", {}},
      {"  #click newGame", {}},
      {"echo 第#1回", {"echo", "第#1回"}},
      {"type Box/InputField \"大汉 # 国\"  # the quoted one stays", {"type", "Box/InputField", "大汉 # 国"}},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_EQ(app::ScriptRunner::Words(c.line, &error), c.words) << c.line;
    EXPECT_EQ(error, "") << c.line;
  }
}

TEST_F(ScriptRunnerTest, RowsArePrintedWithTheirNumberAndTheirPathsLeadBackToThem) {
  StartNewGame("大汉");
  ASSERT_TRUE(Press("Holder/SubmitBox/success"));
  {
    GameStateLock lock;
    // Two rows carry the same text, so the text alone cannot identify a row and the number has to.
    State()->messageList = {"魏攻蜀", "吴降汉", "魏攻蜀"};
  }
  stage_.Broadcast("ShowMessage", "1");
  ASSERT_EQ(Run("texts\n"), 0) << err_.str();
  const std::vector<std::string> lines = OutLines();
  // Begins with a quote mark: the path contains a blank, so texts prints it quoted and it can be
  // used as one word in a script.
  const std::string box = "\"Scroll View/Viewport/messageBox/";
  for (const std::string& row :
       {box + "messageItem#1\"\t魏攻蜀", box + "messageItem#2\"\t吴降汉", box + "messageItem#3\"\t魏攻蜀"}) {
    EXPECT_NE(std::find(lines.begin(), lines.end(), row), lines.end()) << row << "\n" << out_.str();
  }
  // A number without a name picks by position among the siblings.
  EXPECT_EQ(TextAt("messageBox/#2"), "吴降汉");
  EXPECT_FALSE(At("messageBox/messageItem#4")) << "three rows";
  EXPECT_FALSE(At("messageBox/messageItem#0")) << "counted from 1";

  // Every row's path leads back to its own text.
  for (const std::string& line : lines) {
    if (!line.starts_with(box)) continue;
    const std::size_t tab = line.find('\t');
    // Strips the quotes: in a line such as "ab", tab, x the tab is at index 4, so the path starts
    // at 1 and has 4 - 2 = 2 characters.
    EXPECT_EQ(TextAt(line.substr(1, tab - 2)), line.substr(tab + 1)) << line;
  }
}

TEST_F(ScriptRunnerTest, APickListEntryIsTakenByItsNumberOrByItsTextAndNumber) {
  struct Case {
    std::string path;
    std::string picked;
  };
  // With entries 魏, 吴, 魏 and the added 返回, a bare number counts all entries, so #2 is 吴 and #4 is
  // the way back. A number after a name counts entries of that name alone.
  const std::vector<Case> cases = {
      {"Content/#2", "吴"},
      {"Content/魏#2", "魏"},
      {"Content/#4", "返回"},
  };
  for (const Case& c : cases) {
    std::string picked;
    Alert::ShowSelectListDialog({"魏", "吴", "魏"}, "选择国家",
                                [&](const std::string& text) { picked = text; });
    out_.str("");
    ASSERT_EQ(Run("texts\nclick " + c.path + "\n"), 0) << c.path << '\n' << err_.str();
    EXPECT_EQ(picked, c.picked) << c.path;
    EXPECT_TRUE(Dialogs().empty()) << c.path;
  }
}

TEST_F(ScriptRunnerTest, APickListEntryCanBeClickedByThePathTextsPrinted) {
  std::string picked;
  Alert::ShowSelectListDialog({"魏", "吴", "魏"}, "选择国家",
                              [&](const std::string& text) { picked = text; });
  ASSERT_EQ(Run("texts\n"), 0) << err_.str();
  std::vector<std::string> paths;
  for (const std::string& line : OutLines()) {
    // Keeps the path exactly as printed, quotes included, so it can be put straight into the click
    // command below.
    if (line.ends_with("\t魏")) paths.push_back(line.substr(0, line.find('\t')));
  }
  const std::string content = "list/Scroll View/Viewport/Content";
  ASSERT_EQ(paths, (std::vector<std::string>{'"' + content + "/魏#1\"", '"' + content + "/魏#2\""}))
      << out_.str();
  // Children() counts from 0, so index 2 is the third entry. The position has to be checked
  // because both entries hand over the same text.
  EXPECT_EQ(At(content + "/魏#2"), At(content).Children()[2]) << "the second of the name is the third entry";
  EXPECT_EQ(Run("click " + paths[1] + "\n"), 0) << err_.str();
  EXPECT_EQ(picked, "魏");
}

TEST_F(ScriptRunnerTest, DialogsListsTheOpenDialogsBottomFirst) {
  Alert::ShowSimpleDialog("", "第一");
  Alert::ShowSelectListDialog({"甲"}, "选择", nullptr);
  Alert::ShowToast("一条提示");
  // The second entry of the list is the added way back, so clicking it closes the upper dialog and
  // the second listing shows what lay beneath. The echo separates the two listings.
  ASSERT_EQ(Run("dialogs\necho --\nclick Content/#2\ndialogs\n"), 0) << err_.str();
  // The toast is missing from both listings because it does not count as a dialog.
  EXPECT_EQ(out_.str(),
            "dialog/alert/SimpleDIalog\ndialog/alert/SelectDialog\n--\ndialog/alert/SimpleDIalog\n");
}

TEST_F(ScriptRunnerTest, AClickWaitsForTheSplashToGoWithoutPressingIt) {
  Open("Welcome");
  ASSERT_FALSE(driver_.Overlays().empty()) << "the splash is up";
  // The click is given while the splash still covers the screen, so the runner must let time pass
  // until the button can be pressed.
  ASSERT_EQ(Run("click newGame\n"), 0) << err_.str();
  EXPECT_EQ(Dialogs(), std::vector<std::string>{"dialog/alert/NewGameDialog"});
  EXPECT_TRUE(Logged("splash Ad OnAdTimeOver"));
  EXPECT_FALSE(Logged("splash Ad OnAdClicked")) << "the splash in the way was never pressed";
  // The tiny allowance covers rounding when many short sleeps are added up. The upper bound below
  // makes sure the click follows soon after the splash has gone.
  EXPECT_GE(realTime_.Now(), 3.0 - 1e-9) << "the splash's three seconds";
  EXPECT_LT(realTime_.Now(), 3.5);
}

TEST_F(ScriptRunnerTest, TypingWaitsForADialogThatOpensLater) {
  std::string typed;
  // Opens the dialog one second from now. The script starts before it exists, so the runner's
  // waiting must also move the stage's timers or the field would never appear.
  stage_.After(1.0, stage_.Canvas().Item(), [&] {
    Alert::ShowInputDialog("城池名字", "请输入", "", [&](const std::string& text) { typed = text; });
  });
  ASSERT_EQ(Run("type list/InputField 北城\nclick list/submit\n"), 0) << err_.str();
  EXPECT_EQ(typed, "北城");
  EXPECT_GE(realTime_.Now(), 1.0 - 1e-9);
  EXPECT_LT(realTime_.Now(), 1.5);
}

TEST_F(ScriptRunnerTest, AClickOrTypingGivesUpAfterFiveSeconds) {
  for (const char* line : {"click nowhere", "type nowhere 大汉", "click messageBox/messageItem#1"}) {
    // The clock runs on from case to case, so each wait is measured from its own start.
    const double start = realTime_.Now();
    err_.str("");
    EXPECT_EQ(Run(std::string(line) + "\n"), 1) << line;
    EXPECT_NE(err_.str().find("no element"), std::string::npos) << err_.str();
    EXPECT_GE(realTime_.Now() - start, app::ScriptRunner::kPatienceSeconds - 1e-9) << line;
    EXPECT_LT(realTime_.Now() - start, app::ScriptRunner::kPatienceSeconds + 0.5) << line;
  }
}

}  // namespace
}  // namespace orvan::ui
