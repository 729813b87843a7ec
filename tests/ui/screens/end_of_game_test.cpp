// The end of a lost game: confirming "游戏结束,你灭国了" opens the summary of the fallen country
// instead of quitting; from it a new game replaces the save only with its own first save, and
// "退出游戏" (or the back key) asks before quitting.

#include <QKeyEvent>
#include <algorithm>
#include <fstream>
#include <sstream>

#include "actions/game_summary.h"
#include "model/attr_model.h"
#include "model/city_model.h"
#include "model/country_model.h"
#include "model/game_end.h"
#include "model/game_state_lock.h"
#include "model/history_point.h"
#include "model/soldier_model.h"
#include "save/save_store.h"
#include "screens/conquerors.h"
#include "ui/screens/end_script.h"
#include "ui/screens/main_script.h"
#include "ui_harness.h"

namespace orvan::ui {
namespace {

constexpr char kQuestion[] = "dialog/alert/DoubleDialog";
constexpr char kReport[] = "dialog/journey/attrLog";

class EndOfGameTest : public UiHarness {
 protected:
  EndOfGameTest() {
    Platform::Get().settings->SetInt(SaveStore::kMigrationStartedKey, 1);
    Platform::Get().settings->SetInt(SaveStore::kOptimisedKey, 1);
  }
  std::string SaveBytes() const { return FileBytes(SaveStore::SavePath()); }

  // A game that held three cities on the first of February 700 and one again afterwards, saved,
  // then falls in the next hour to an army of 1000.
  void AFallenGame() {
    StartNewGame("大汉");
    ASSERT_TRUE(Press("Holder/SubmitBox/success"));  // the first-visit hint
    ASSERT_TRUE(Press("start"));
    StepHours(24 * 31 - 1);  // to the last hour of January
    std::vector<int> lent;
    {
      GameStateLock lock;
      for (auto& city : State()->cityList) {
        if (lent.size() < 2 && city.Ascription() == kNobody) {
          city.ChangeOwner(kPlayerCountryId);
          lent.push_back(city.id);
        }
      }
    }
    StepHours(1);  // the first of February: a point of three cities
    {
      GameStateLock lock;
      for (int id : lent) State()->City(id).ChangeOwner(kNobody);
    }
    ASSERT_TRUE(SaveStore::SaveGame());
    living_ = SaveBytes();
    SendConquerorsToTheCapital(*State());
    StepHours(1);
    ASSERT_TRUE(PlayerHasFallen(*State()));
  }

  int MostCitiesInTheHistory() const {
    GameStateLock lock;
    int most = 0;
    for (const HistoryPoint& point : State()->history) {
      for (std::size_t i = 0; i < point.countryIds.size(); ++i) {
        if (point.countryIds[i] == kPlayerCountryId) most = std::max(most, point.cities[i]);
      }
    }
    return most;
  }

  // Confirms "游戏结束,你灭国了", then closes the report of the last battle, which stays on top of
  // the summary until the player has read it.
  void ConfirmTheEnd() {
    ASSERT_TRUE(Press("Holder/SubmitBox/success"));
    ASSERT_EQ(stage_.SceneName(), EndScript::kScene);
    ASSERT_EQ(Dialogs(), std::vector<std::string>{kReport});
    ASSERT_TRUE(Press("back"));
    ASSERT_TRUE(Dialogs().empty());
  }

  void PressKey(Qt::Key key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(&stage_.Window(), &press);
    QCoreApplication::sendEvent(&stage_.Window(), &release);
    Drain();
  }

  std::string living_;
};

TEST_F(EndOfGameTest, TheSummaryTellsTheFallenCountrysFiguresFromTheSavedCourseOfTheWar) {
  AFallenGame();
  ASSERT_EQ(MostCitiesInTheHistory(), 3);
  ConfirmTheEnd();
  EXPECT_FALSE(ports_.scenes.QuitRequested());
  EXPECT_EQ(TextAt("countryName"), "大汉");
  EXPECT_EQ(TextAt("stood"), "立国1个月");
  EXPECT_EQ(TextAt("mostCities"), "最多据有3座城池");
  EXPECT_EQ(TextAt("fall"), "亡于" + State()->timeDate.ToLogDate());
  EXPECT_EQ(TextAt("newGame"), "开始新游戏");
  EXPECT_EQ(TextAt("quit"), "退出游戏");
  EXPECT_TRUE(At("cities").Item()->isVisible()) << "the 国势 charts";
  EXPECT_EQ(SaveBytes(), living_) << "the fallen game is not saved";
  PhoneShots("end_summary");
}

TEST_F(EndOfGameTest, ANewGameFromTheSummaryReplacesTheSaveOnlyWithItsOwnFirstSave) {
  AFallenGame();
  ConfirmTheEnd();
  ASSERT_TRUE(Press("newGame"));
  EXPECT_EQ(TextAt("Holder/Message/Text"), MainScript::kReplaceSaveQuestion) << "as from the title";
  ASSERT_TRUE(Press("Holder/SubmitBox/success"));
  ASSERT_TRUE(Type("Box/InputField", "大魏"));
  ASSERT_TRUE(Press("Box/Holder/go"));
  ASSERT_EQ(stage_.SceneName(), "Home");
  ASSERT_TRUE(Press("Holder/SubmitBox/success"));  // the new game's first-visit hint
  EXPECT_FALSE(PlayerHasFallen(*State()));
  EXPECT_EQ(SaveBytes(), living_) << "untouched until the new game saves";

  ASSERT_TRUE(SaveStore::SaveGame());
  EXPECT_NE(SaveBytes(), living_);
  Open("Main");
  ASSERT_TRUE(Press("load"));
  ASSERT_EQ(stage_.SceneName(), "Home");
  EXPECT_EQ(State()->FindCountry(kPlayerCountryId)->name, "大魏");
}

TEST_F(EndOfGameTest, QuittingAsksFirstFromTheButtonAndTheBackKey) {
  AFallenGame();
  ConfirmTheEnd();
  PressKey(Qt::Key_Back);
  ASSERT_EQ(Dialogs(), std::vector<std::string>{kQuestion});
  EXPECT_EQ(TextAt("Holder/Message/Text"), EndScript::kQuitQuestion);
  ASSERT_TRUE(Press("Holder/SubmitBox/cancel"));
  EXPECT_FALSE(ports_.scenes.QuitRequested());
  EXPECT_EQ(stage_.SceneName(), EndScript::kScene);

  ASSERT_TRUE(Press("quit"));
  EXPECT_EQ(TextAt("Holder/Message/Text"), EndScript::kQuitQuestion);
  ASSERT_TRUE(Press("Holder/SubmitBox/success"));
  EXPECT_TRUE(ports_.scenes.QuitRequested());
  EXPECT_EQ(SaveBytes(), living_);
}

}  // namespace
}  // namespace orvan::ui
