// The settings dialog of the home screen, its help and documents, and the background music, on the
// real templates.

#include <QFile>
#include <thread>

#include "engine/game_clock.h"
#include "model/game_state_lock.h"
#include "save/save_store.h"
#include "ui/dialogs/setting_alerts.h"
#include "ui/kit/background_music.h"
#include "ui_harness.h"

namespace orvan::ui {
namespace {

// Names as Dialogs() lists them, from the bottom dialog to the top one. Comparing whole lists
// shows both what is open and what lies over it.
constexpr char kSettings[] = "dialog/setting/settingDialog";
constexpr char kHelp[] = "dialog/setting/HelpDialog";
constexpr char kDocument[] = "dialog/setting/WebTextDialog";
constexpr char kQuestion[] = "dialog/alert/DoubleDialog";

// Reads the text from the source tree to hold it against what the dialog shows. A file that cannot
// be opened fails the test through EXPECT, since ASSERT cannot be used in a function that returns
// a value.
std::string SourceText(const std::string& relative) {
  QFile file(QString::fromStdString(std::string(ORVAN_SOURCE_DIR) + "/" + relative));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << relative;
  return file.readAll().toStdString();
}

// Waits, a bounded while, for every clock loop to have ended.
bool ClockLoopsEnd() {
  // Wakes loops that are asleep so they can notice that they should end, without sitting out their
  // wait first.
  GameClock::WakeLoops();
  // Up to 2000 waits of at least a millisecond, so about two seconds or more before giving up. The
  // count is read again at the end because the loop may also stop from running out of tries.
  for (int tries = 0; tries < 2000 && GameClock::RunningLoops() != 0; ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return GameClock::RunningLoops() == 0;
}

// Opening the settings stops the game clock and closing them starts it again, so the tests watch
// the clock's token along with the dialogs. The music is one shared player, read through
// BackgroundMusic::Get().
class SettingsTest : public UiHarness {
 protected:
  // The home screen of a new game with the first-visit hint closed, and the settings open.
  void OpenSettings() {
    // The hint has to go first, otherwise it would lie over the home screen and the list of
    // dialogs would not be the settings alone.
    StartNewGame("大汉");
    ASSERT_TRUE(Press("Holder/SubmitBox/success"));
    ASSERT_TRUE(Press("setting"));
    ASSERT_EQ(Dialogs(), std::vector<std::string>{kSettings});
  }
  // Tells that the state carries the stop token. A loop may still be on its way out at that
  // moment; ClockLoopsEnd() is what waits for it.
  bool ClockStopped() const { return State()->threadId == OrvanGlobal::kStoppedToken; }
  static bool MusicPlays() { return BackgroundMusic::Get().IsPlaying(); }
};

TEST_F(SettingsTest, GameTimeStandsStillWhileSettingsIsOpen) {
  StartNewGame("大汉");
  ASSERT_TRUE(Press("Holder/SubmitBox/success"));
  // Moves the game away from its starting hour, so the time compared at the end is one the clock
  // has reached.
  StepHours(5);
  const std::string before = State()->time;
  ASSERT_TRUE(Press("setting"));
  EXPECT_TRUE(ClockStopped());
  EXPECT_TRUE(ClockLoopsEnd()) << "no clock loop may step while settings is open";
  EXPECT_EQ(TextAt("Box/sound/Text"), SettingAlert::kMusicOn);
  Shot("dialog_settings");

  ASSERT_TRUE(Press("Box/back"));
  EXPECT_TRUE(Dialogs().empty());
  EXPECT_FALSE(ClockStopped());
  // Closing starts one loop again. A second beside it would mean that stopping had left an old
  // loop alive.
  EXPECT_EQ(GameClock::RunningLoops(), 1);
  EXPECT_EQ(State()->time, before);
}

TEST_F(SettingsTest, TwoPressesOfMusicReturnLabelAndFlag) {
  OpenSettings();
  ASSERT_TRUE(MusicPlays()) << "a new game starts with music";
  struct Step {
    const char* label;
    bool playing;
  };
  // Music is on at the start, so the first press gives off and the second on. Label, saved flag
  // and player are checked together because each is kept separately and they must agree.
  for (const Step& step : {Step{SettingAlert::kMusicOff, false}, Step{SettingAlert::kMusicOn, true}}) {
    ASSERT_TRUE(Press("Box/sound"));
    EXPECT_EQ(TextAt("Box/sound/Text"), step.label);
    EXPECT_EQ(State()->isPlaying, step.playing);
    EXPECT_EQ(MusicPlays(), step.playing);
  }
}

// The game is saved with the music off and the music is then switched on again. Off after loading
// can therefore come from the save alone and not from the state left running.
TEST_F(SettingsTest, MusicStateSurvivesASaveAndALoad) {
  OpenSettings();
  ASSERT_TRUE(Press("Box/sound"));
  ASSERT_FALSE(State()->isPlaying);
  ASSERT_TRUE(Press("Box/save"));
  EXPECT_EQ(Toasts(), std::vector<std::string>{"保存成功"});
  EXPECT_EQ(Dialogs(), std::vector<std::string>{kSettings}) << "saving leaves the dialog open";

  ASSERT_TRUE(Press("Box/sound"));
  ASSERT_TRUE(State()->isPlaying);
  // Kept to compare with the state after loading: a load puts another state object in place and
  // does not fill the old one.
  const StatePtr before = State();
  ASSERT_TRUE(Press("Box/load"));
  ASSERT_TRUE(Press("Holder/SubmitBox/success"));  // loading over the game on screen asks first
  EXPECT_NE(State(), before) << "the saved game took the running one's place";
  EXPECT_FALSE(State()->isPlaying);
  EXPECT_EQ(stage_.SceneName(), "Home");
  EXPECT_TRUE(Dialogs().empty()) << "the new home scene came without the dialog";
  EXPECT_FALSE(ClockStopped()) << "opening home started the clock";
  EXPECT_FALSE(MusicPlays());

  // Opens the dialog anew, so the label is built from the loaded flag and is not left over from
  // the earlier dialog.
  ASSERT_TRUE(Press("setting"));
  EXPECT_EQ(TextAt("Box/sound/Text"), SettingAlert::kMusicOff);
}

// With nothing to load there is no question and no scene change, just a toast. The running state
// stays the same object, and the clock remains stopped because the settings are still open.
TEST_F(SettingsTest, LoadWithoutASaveKeepsTheDialogAndTheClockStopped) {
  OpenSettings();
  ASSERT_FALSE(SaveStore::HasSave());
  const StatePtr before = State();
  ASSERT_TRUE(Press("Box/load"));
  EXPECT_EQ(Toasts(), std::vector<std::string>{"暂无存档"});
  EXPECT_EQ(Dialogs(), std::vector<std::string>{kSettings});
  EXPECT_EQ(State(), before);
  EXPECT_TRUE(ClockStopped());
}

// The question is answered both ways in turn, cancel first, since a confirmed quit would leave the
// request set and spoil the check after cancel.
TEST_F(SettingsTest, QuitAsksFirstAndQuitsWithoutSaving) {
  OpenSettings();
  ASSERT_TRUE(Press("Box/exit"));
  ASSERT_EQ(Dialogs(), (std::vector<std::string>{kSettings, kQuestion}));
  EXPECT_EQ(TextAt("Holder/TitleBox/Title/Text"), "提示");
  EXPECT_EQ(TextAt("Holder/Message/Text"), SettingAlert::kQuitQuestion);
  Shot("dialog_settings_quit");
  ASSERT_TRUE(Press("Holder/SubmitBox/cancel"));
  EXPECT_EQ(Dialogs(), std::vector<std::string>{kSettings}) << "cancel leaves the settings open";
  EXPECT_FALSE(ports_.scenes.QuitRequested());

  ASSERT_TRUE(Press("Box/exit"));
  ASSERT_TRUE(Press("Holder/SubmitBox/success"));
  EXPECT_TRUE(ports_.scenes.QuitRequested());
  // Quitting writes no save of its own, so progress since the last save is given up.
  EXPECT_FALSE(SaveStore::HasSave());
}

TEST_F(SettingsTest, DocumentsShowTheWholeTextAndCloseBackToTheSettings) {
  OpenSettings();
  struct Case {
    const char* button;
    const char* title;
    const char* file;
    const char* shot;
  };
  // Both documents use the same dialog template and differ in title and text. The text is compared
  // in full with its file, so a cut or altered passage fails.
  for (const Case& c :
       {Case{"Box/yh", "用户服务协议", "assets/text/user_agreement.txt", "dialog_user_agreement"},
        Case{"Box/ys", "隐私政策", "assets/text/privacy_policy.txt", "dialog_privacy_policy"}}) {
    ASSERT_TRUE(Press(c.button));
    ASSERT_EQ(Dialogs(), (std::vector<std::string>{kSettings, kDocument}));
    EXPECT_EQ(TextAt("Holder/TitleBox/Title/Text"), c.title);
    EXPECT_EQ(TextAt("Holder/Scroll View/Viewport/Content"), SourceText(c.file));
    Shot(c.shot);
    // Closes the document on top and leaves the settings beneath, from which the next pass presses
    // its button.
    ASSERT_TRUE(Press("Holder/Holder2/dismiss"));
    EXPECT_EQ(Dialogs(), std::vector<std::string>{kSettings});
  }
  EXPECT_TRUE(ClockStopped()) << "the documents leave the clock alone";
}

TEST_F(SettingsTest, UserAgreementHasItsTenChapters) {
  const std::string agreement = WebTextAlert::UserAgreement();
  // Looks for the headings in the agreement's text itself, without a window. The document test
  // would still pass if a chapter were missing from both the file and the dialog.
  for (const char* chapter : {"第一章 总则", "第二章 服务内容", "第三章 使用规则", "第四章 知识产权",
                              "第五章 隐私声明", "第六章 费用说明", "第七章 免责声明",
                              "第八章 未成年人与健康游戏", "第九章 法律适用", "第十章 其他条款"}) {
    EXPECT_NE(agreement.find(chapter), std::string::npos) << chapter;
  }
  EXPECT_NE(WebTextAlert::PrivacyPolicy().find("承诺尊重和保护每一位用户的隐私"), std::string::npos);
}

TEST_F(SettingsTest, HelpShowsItsSectionsScrollingAndClosesBackToTheSettings) {
  OpenSettings();
  ASSERT_TRUE(Press("Box/help"));
  ASSERT_EQ(Dialogs(), (std::vector<std::string>{kSettings, kHelp}));
  Shot("dialog_help");
  // Collects the texts on screen first and then searches for the headings, so their order and the
  // words between them may change freely.
  std::vector<std::string> texts;
  for (const auto& shown : driver_.Texts()) texts.push_back(shown.text);
  for (const char* heading : {"游戏简介", "城池与建筑", "粮食", "视频奖励", "存档"}) {
    EXPECT_NE(std::find(texts.begin(), texts.end(), heading), texts.end()) << heading;
  }
  Node view = At("Box/Scroll View");
  // Checked before use, because the lines below reach through Item().
  ASSERT_TRUE(view);
  // The furthest scroll offset is the content's height less the view's: content of 1500 in a view
  // of 1000 could move by 500. Content no taller than its view would have nowhere to scroll.
  EXPECT_GT(view.Item()->property("contentHeight").toDouble(), view.Height()) << "the help scrolls";
  // The last section can be scrolled to.
  view.Item()->setProperty("contentY", view.Item()->property("contentHeight").toDouble() - view.Height());
  Shot("dialog_help_end");

  ASSERT_TRUE(Press("Box/back"));
  EXPECT_EQ(Dialogs(), std::vector<std::string>{kSettings});
  EXPECT_TRUE(ClockStopped());
}

// The same dialog opened without the settings beneath it, so closing the second document leaves no
// dialog at all.
TEST_F(SettingsTest, TitleSceneOpensTheDocumentsToo) {
  Open("Main");
  ASSERT_TRUE(Press("ys"));
  EXPECT_EQ(TextAt("Holder/TitleBox/Title/Text"), "隐私政策");
  ASSERT_TRUE(Press("Holder/Holder2/dismiss"));
  ASSERT_TRUE(Press("yh"));
  EXPECT_EQ(TextAt("Holder/TitleBox/Title/Text"), "用户服务协议");
  ASSERT_TRUE(Press("Holder/Holder2/dismiss"));
  EXPECT_TRUE(Dialogs().empty());
}

TEST_F(SettingsTest, MusicWithoutASoundDeviceOrClipShowsThePlayerNothing) {
  StartNewGame("大汉");
  ASSERT_TRUE(Press("Holder/SubmitBox/success"));
  BackgroundMusic& music = BackgroundMusic::Get();
  const std::string notAClip = std::string(ORVAN_SOURCE_DIR) + "/README.md";
  // Three ways for a clip to be of no use: no path, a path to no file, and a file that exists but
  // holds no sound.
  for (const std::string& clip : {std::string(), std::string("/nonexistent/bgm.wav"), notAClip}) {
    music.SetClip(QString::fromStdString(clip));
    // Waits for the player to finish with the clip and then drains the queue, so a dialog or toast
    // raised by the failure would be on screen when the checks look.
    EXPECT_TRUE(MusicSettles()) << clip;
    Drain();
    EXPECT_TRUE(Dialogs().empty()) << clip;
    EXPECT_TRUE(Toasts().empty()) << clip;
    EXPECT_TRUE(MusicPlays()) << "the game still counts the music as on";
  }
  // The player is shared beyond this test, so the real clip is put back and allowed to settle
  // before the test ends.
  music.SetClip(BackgroundMusicFile());
  EXPECT_TRUE(MusicSettles());
}

}  // namespace
}  // namespace orvan::ui
