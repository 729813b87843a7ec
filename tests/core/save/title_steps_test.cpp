/*
 * Runs SaveStore::RunTitleSteps against recording ports and a temporary data folder, then checks
 * the requests, dialogs, settings and files it leaves behind. Two settings steer the steps: "106"
 * is set once the migration has had its turn, and "108" once a save has been optimised. The
 * optimisation works in two stages, as the title steps only show a dialog and its confirm callback
 * does the work. Tests of that work therefore write a save first, run the steps, confirm the
 * dialog, and then look at the singleton, the file and the settings.
 */
#include <fstream>

#include "model/x_utils.h"
#include "save_store_test.h"
#include "world_builder.h"

namespace orvan::test {
namespace {

const std::string kServer = "http://127.0.0.1:9";

class TitleStepsTest : public SaveStoreTest {
 protected:
  Settings& settings() { return Ports().settings; }
  std::vector<RecordingDialogs::SimpleDialog> Dialogs() { return Ports().dialogs.SimpleDialogs(); }

  // Confirms the one dialog the title steps showed.
  void ConfirmTheDialog() {
    // The copy keeps the callback usable after Clear(). Clearing comes before the call, so a
    // dialog found afterwards was shown by the confirmation itself.
    const auto dialogs = Dialogs();
    ASSERT_EQ(dialogs.size(), 1U);
    ASSERT_TRUE(dialogs[0].onConfirm);
    Ports().dialogs.Clear();
    dialogs[0].onConfirm();
  }

  // The temporary stream closes at the end of the statement, so the file is on disk before the
  // next step runs.
  void Touch(const std::string& name) { std::ofstream(folder / name) << "x"; }

  // Adds `count` orders to each queue of `city`, numbered from 1 (the oldest) up.
  static void FillQueues(CityModel& city, int count) {
    // Orders already queued would mix with the numbered ones, so both queues start empty. The
    // count doubles as the order's number, which lets a test tell which orders were kept.
    city.soldierBuildList.clear();
    city.propBuildList.clear();
    for (int i = 1; i <= count; ++i) {
      city.QueueSoldiers(worlds::Stack("一级步兵", 0, i));
      city.propBuildList.Queue(worlds::Goods("一级步兵装备").Count(i));
    }
  }

  static std::vector<std::int64_t> Counts(const TrainingQueue& queue) {
    std::vector<std::int64_t> counts;
    for (const SoldierModel& order : queue) counts.push_back(order.count);
    return counts;
  }
  static std::vector<std::int64_t> Counts(const WorkshopQueue& queue) {
    std::vector<std::int64_t> counts;
    for (const PropModel& order : queue) counts.push_back(order.count);
    return counts;
  }
};

TEST_F(TitleStepsTest, TheMigrationIsAskedForOnceWithTheDeviceKey) {
  SaveStore::RunTitleSteps(kServer);
  const auto requests = Ports().http.Requests();
  ASSERT_EQ(requests.size(), 1U);
  EXPECT_EQ(requests[0].url, kServer + "/getSd");
  EXPECT_EQ(requests[0].fields, (HttpClient::FormFields{{"pid", XUtils::GetId2()}}));
  EXPECT_EQ(settings().GetInt("106"), 1) << "set before any answer";

  // The first run left "106" at 1, so the total stays at one request.
  SaveStore::RunTitleSteps(kServer);
  EXPECT_EQ(Ports().http.Requests().size(), 1U);
}

TEST_F(TitleStepsTest, WithoutAServerNothingIsSentButTheStepCountsAsDone) {
  SaveStore::RunTitleSteps("");
  EXPECT_TRUE(Ports().http.Requests().empty());
  EXPECT_EQ(settings().GetInt("106"), 1);
}

TEST_F(TitleStepsTest, TheOptimisationIsOfferedOnlyForASaveNotYetOptimised) {
  SaveStore::RunTitleSteps("");
  EXPECT_TRUE(Dialogs().empty()) << "no save";

  WriteSave(*game);
  settings().SetInt("108", 1);
  SaveStore::RunTitleSteps("");
  EXPECT_TRUE(Dialogs().empty()) << "already optimised";

  // The save is the same as before, so the setting alone decides whether the dialog appears.
  settings().SetInt("108", 0);
  SaveStore::RunTitleSteps("");
  ASSERT_EQ(Dialogs().size(), 1U);
  EXPECT_EQ(Dialogs()[0].title, "提示");
  EXPECT_EQ(Dialogs()[0].text, "正在优化存档，请稍后，请勿关闭游戏");
  EXPECT_EQ(settings().GetInt("108"), 0) << "only the player's confirmation runs it";
}

TEST_F(TitleStepsTest, TheOptimisationKeepsTheNewestEightOrdersOfEveryComputerCity) {
  int computerCity = -1;
  int ownerless = -1;
  for (auto& city : game->cityList) {
    if (computerCity < 0 && city.IsComputers()) computerCity = city.id;
    if (ownerless < 0 && !city.IsOwned()) ownerless = city.id;
  }
  ASSERT_GE(computerCity, 0);
  ASSERT_GE(ownerless, 0);
  // With twelve orders, 1 to 4 go and 5 to 12 stay; with nine, only order 1 goes.
  FillQueues(game->City(computerCity), 12);
  FillQueues(game->City(ownerless), 9);
  FillQueues(game->City(game->selectId), 12);
  // Cut to three orders, this queue is below the limit of eight and has to come through unchanged.
  WorkshopQueue& shortQueue = game->City(computerCity).propBuildList;
  shortQueue.Assign({shortQueue.begin(), shortQueue.begin() + 3});
  // Written after the queues are filled, because the optimisation works on the saved state, not on
  // `game`.
  WriteSave(*game);

  SaveStore::RunTitleSteps("");
  ConfirmTheDialog();

  const StatePtr optimised = OrvanGlobal::GetInstance();
  EXPECT_NE(optimised, game) << "the save became the singleton";
  const std::vector<std::int64_t> newestEight = {5, 6, 7, 8, 9, 10, 11, 12};
  EXPECT_EQ(Counts(optimised->City(computerCity).soldierBuildList), newestEight);
  EXPECT_EQ(Counts(optimised->City(computerCity).propBuildList), (std::vector<std::int64_t>{1, 2, 3}));
  EXPECT_EQ(Counts(optimised->City(ownerless).soldierBuildList),
            (std::vector<std::int64_t>{2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(optimised->City(game->selectId).soldierBuildList.size(), 12U) << "the player's queues stay";
  EXPECT_EQ(optimised->City(game->selectId).propBuildList.size(), 12U);

  // The trimmed state was also written back to the file, not just held in memory.
  EXPECT_EQ(SaveText(), SaveCodec::ToSaveText(*optimised));
  ASSERT_EQ(Dialogs().size(), 1U);
  EXPECT_EQ(Dialogs()[0].title, "提示");
  EXPECT_EQ(Dialogs()[0].text, "优化完成");
  EXPECT_EQ(settings().GetInt("108"), 1);
  EXPECT_TRUE(Ports().scenes.Loaded().empty());
  EXPECT_TRUE(Ports().toaster.Toasts().empty());
}

// The optimisation leaves a save from before the difficulty setting as it was: CheckSave is the load's.
TEST_F(TitleStepsTest, TheOptimisationDoesNotRepairTheDifficulty) {
  nlohmann::ordered_json document = SaveCodec::ToDocument(*game);
  // The fixture's game has difficulty 1, so the 0 read below comes from the missing key.
  document["key"].erase("difficulty");
  WriteSave(SaveTextOf(document));
  SaveStore::RunTitleSteps("");
  ConfirmTheDialog();
  EXPECT_EQ(OrvanGlobal::GetInstance()->difficulty, 0);
}

TEST_F(TitleStepsTest, ABrokenSaveIsLeftAsItWasAndOfferedAgain) {
  WriteSave("broken");
  SaveStore::RunTitleSteps("");
  ConfirmTheDialog();
  EXPECT_EQ(settings().GetInt("108"), 0);
  EXPECT_EQ(SaveText(), "broken");
  EXPECT_EQ(OrvanGlobal::GetInstance(), game);
  EXPECT_EQ(Ports().toaster.Toasts(), std::vector<std::string>{"存档已损坏，无法读取"});
  EXPECT_TRUE(Dialogs().empty());

  // "108" stayed 0 after the failure, so the next title run shows the dialog again.
  SaveStore::RunTitleSteps("");
  EXPECT_EQ(Dialogs().size(), 1U);
}

TEST_F(TitleStepsTest, StaleFilesGoAndTheSaveStays) {
  WriteSave(*game);
  Touch("2.save");
  Touch("1.save.tmp-Ab12Cd");
  Touch("notes.txt");
  // No dialog is confirmed here: the stale files go during the steps themselves, and an unrelated
  // name such as notes.txt is kept.
  SaveStore::RunTitleSteps("");
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"1.save", "notes.txt"}));
}

}  // namespace
}  // namespace orvan::test
