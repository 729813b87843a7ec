/*
 * Holds every kind of command to one contract between QuoteCommand, the dry run, and ApplyCommand.
 * A dry run must leave the save text and the random source untouched, and the application must
 * then charge the price and report the hours that were quoted. A command that cannot go ahead must
 * be refused by both with the same text and no change. The tables build their commands for a small
 * world that SetUp makes anew for each row, because applying one changes it; the last test keeps
 * one world, as its commands are refused.
 */
#include "actions/command.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "actions/order_menu.h"
#include "engine/game_clock.h"
#include "map_world.h"
#include "model/common.h"
#include "model/game_random.h"
#include "model/x_utils.h"
#include "save/save_codec.h"

namespace orvan::testing {
namespace {

using actions::Command;
using actions::OrderChoice;

constexpr int kCapital = 0;
constexpr int kUpgrading = 1;  // a second city of the player's, its own level-up under way
constexpr int kTheirs = 22;
// Any fixed value would do, as long as both draws that are compared start from it.
constexpr std::uint64_t kSeed = 77;

// A small world where every command has something to act on: the capital with an empty plot, a
// finished gold mine, a mine being built, a barracks and a workshop; a wall with room and bricks
// to fill it; equipment, food, a stack, a training order and a workshop order; a second city of
// the player's raising its level; a city of another country; an expedition of the player's.
class Commands : public MapWorld {
 protected:
  // Runs before a test and again for each table row, so it must cope with whatever the row before
  // left behind, including a clock loop that a command started.
  void SetUp() override {
    MapWorld::SetUp();
    // The clock commands start real loops; at this interval none of them ever steps.
    GameClock::StopAllLoops();
    GameClock::SetStepInterval(std::chrono::hours(1));
    state->selectId = kCapital;
    // EmptyPlots(5) makes plots 0 to 4 and the calls after it fill 1 to 4, leaving plot 0 free for
    // the build row. The wall has room for 10 but the store holds 5 bricks, so filling 4 works and
    // filling 6 fails on the stock, not on the room.
    World()
        .City(kCapital)
        .Owner(kPlayerCountryId)
        .Gold(100000)
        .EmptyPlots(5)
        .Plot(1, "金矿", 1)
        .Plot(2, worlds::Plot("金矿").Hours(50))
        .Plot(3, "兵营", 1)
        .Plot(4, "工部", 1)
        .Wall(worlds::Work().Level(1).Capacity(10).Value(0))
        .Store(worlds::Goods("一级砖").Count(5))
        .Store(worlds::Goods(Common::EquipmentName("一级步兵")).Count(5))
        .Store(worlds::Goods("粮食").Count(800))
        .Stack("二级弓兵", 2, 50)
        .QueueSoldiers(worlds::Stack("一级步兵", 1, 3, 100))
        .QueueGoods(worlds::Goods("一级砖").Count(2).Hours(100));
    World().City(kUpgrading).Owner(kPlayerCountryId).Upgrading(40);
    World().City(kTheirs).Owner(kWei);
    // Kept as a serial so that the recall row can name this expedition later.
    expedition = World().Send(kPlayerCountryId, kCapital, kTheirs).Serial();
    // Opened last, on a capital that already has its stack and food, since the pick rows draw on
    // both.
    picks = state->heldPicks.Open(kCapital);
  }

 public:
  using MapWorld::World;
  // What the cases name their commands by.
  OrvanGlobal& Game() { return *state; }
  // Public, like the helpers around it, because the table's lambdas are not members of the
  // fixture.
  CityModel& Capital() { return state->City(kCapital); }
  // Read from the queue at the moment of the call, so a command names the order of the world it is
  // built in. The queue must not be empty.
  std::uint64_t TrainingOrder() { return Capital().soldierBuildList[0].OrderSerial(); }
  std::uint64_t WorkshopOrder() { return Capital().propBuildList.SerialAt(0); }
  // Two equal texts stand for an unchanged game, so the comparisons see whatever the save holds
  // and nothing beyond it.
  std::string SaveText() const { return SaveCodec::ToSaveText(*state); }

  // The first number the game's random source gives after `run`, from a fixed seed.
  static int DrawAfter(const std::function<void()>& run) {
    // Seeding right before the run makes the result depend on what the run draws: if it draws
    // nothing, the number equals the one an empty run gives.
    GameRandom::Seed(kSeed);
    run();
    // The wide range makes it very unlikely that a shifted sequence gives the same number by
    // chance.
    return XUtils::GetRandomNumInt(0, 1 << 30);
  }

  // The step interval belongs to the clock, not to this world, so it is set back to one second for
  // the tests that follow. Loops are stopped first, before the base class takes its world down.
  void TearDown() override {
    GameClock::StopAllLoops();
    GameClock::SetStepInterval(std::chrono::milliseconds(1000));
    MapWorld::TearDown();
  }

  std::uint64_t expedition = 0;
  std::uint64_t picks = 0;  // an expedition draft's held picks, empty, on the capital
};

// How a command's hours show once it is done: the duration it set running, or the hours a gold
// speed-up took off its order.
enum class Hours { kSetRunning, kTakenOff, kNone };

// A row builds its command through a function because order serials, picks and generals exist only
// once SetUp has made the row's world. The function may also change that world first, and this
// happens before the test takes its snapshot.
struct Case {
  const char* label;
  std::function<Command(Commands&)> make;
  Hours hours = Hours::kNone;
  // A new game leaves the world it was started from as it was and puts a new one on screen.
  bool replacesWorld = false;
};

// Applies `first` (what a row needs done before its own command) and returns `then`.
Command After(Commands& t, const Command& first, Command then) {
  // Goes through the real command, so the pick that a later unpick needs is made just as a player
  // would make it.
  EXPECT_TRUE(actions::ApplyCommand(t.Game(), first).done);
  return then;
}

// The new general is the last in the list, and its serial is how the pick commands name it.
GeneralSerial NewGeneralInCapital(Commands& t) {
  t.World().City(kCapital).General(worlds::General("张三"));
  return t.Capital().generalList.back().serial;
}

// One row for each kind, all valid in the world SetUp builds. The hours mark tells the test how to
// check the quoted time, and rows without one must quote 0.
std::vector<Case> EveryKind() {
  return {
      {"build",
       [](Commands&) -> Command {
         return actions::Build{kCapital, 0, "农田"};
       },
       Hours::kSetRunning},
      {"upgrade",
       [](Commands&) -> Command {
         return actions::Upgrade{kCapital, 1};
       },
       Hours::kSetRunning},
      {"remove",
       [](Commands&) -> Command {
         return actions::Remove{kCapital, 1};
       }},
      {"raise city", [](Commands&) -> Command { return actions::RaiseCity{kCapital}; }, Hours::kSetRunning},
      {"rename",
       [](Commands&) -> Command {
         return actions::RenameCity{kCapital, "新城"};
       }},
      {"switch", [](Commands&) -> Command { return actions::SwitchCity{kUpgrading}; }},
      {"upgrade wall",
       [](Commands&) -> Command {
         return actions::UpgradeDefence{kCapital, actions::DefenceWork::kWall};
       },
       Hours::kSetRunning},
      {"fill wall",
       [](Commands&) -> Command {
         return actions::FillDefence{kCapital, actions::DefenceWork::kWall, 4};
       }},
      {"recall", [](Commands& t) -> Command { return actions::Recall{t.expedition}; }},
      {"close goals", [](Commands&) -> Command { return actions::CloseFirstGoals{}; }},
      {"recruit",
       [](Commands&) -> Command {
         return actions::Recruit{kCapital, actions::RecruitGrade::kMiddle};
       }},
      {"halve level-up", [](Commands&) -> Command { return actions::HalveCityLevelUp{kUpgrading}; }},
      {"halve plot",
       [](Commands&) -> Command {
         // Plot 2 is the mine still being built; the finished mine on plot 1 has no time to halve.
         return actions::HalvePlotTime{kCapital, 2};
       }},
      {"halve training",
       [](Commands& t) -> Command { return actions::HalveTrainingTime{t.TrainingOrder()}; }},
      {"halve production",
       [](Commands& t) -> Command { return actions::HalveProductionTime{t.WorkshopOrder()}; }},
      {"gold bag", [](Commands&) -> Command { return actions::GrantGoldBag{kCapital}; }},
      {"reward general", [](Commands&) -> Command { return actions::RecruitRewardGeneral{}; }},
      {"scout",
       [](Commands&) -> Command {
         return actions::Scout{kCapital, kTheirs};
       }},
      {"dismiss",
       [](Commands&) -> Command {
         return actions::Dismiss{kCapital, "二级弓兵"};
       }},
      {"train",
       [](Commands&) -> Command {
         return actions::Train{kCapital, "一级步兵", 2};
       },
       Hours::kSetRunning},
      {"speed up training",
       [](Commands& t) -> Command {
         return actions::SpeedUpTraining{kCapital, t.TrainingOrder(), OrderChoice::kTenMinutes};
       },
       Hours::kTakenOff},
      {"cancel training",
       [](Commands& t) -> Command {
         return actions::CancelTraining{kCapital, t.TrainingOrder()};
       }},
      {"discard",
       [](Commands&) -> Command {
         return actions::Discard{kCapital, "粮食"};
       }},
      {"produce",
       [](Commands&) -> Command {
         return actions::Produce{kCapital, "一级砖", 7};
       },
       Hours::kSetRunning},
      {"speed up production",
       [](Commands& t) -> Command {
         return actions::SpeedUpProduction{kCapital, t.WorkshopOrder(), OrderChoice::kFiveMinutes};
       },
       Hours::kTakenOff},
      {"cancel production",
       [](Commands& t) -> Command {
         return actions::CancelProduction{kCapital, t.WorkshopOrder()};
       }},
      {"new game",
       [](Commands&) -> Command { return actions::StartNewGame{.name = "大秦", .difficulty = 2}; },
       Hours::kNone, true},
      {"open home",
       [](Commands& t) -> Command {
         // Cleared while the command is being built, so the snapshot taken afterwards already has
         // it false.
         t.Game().isOne = false;
         return actions::OpenHome{};
       }},
      {"start button", [](Commands&) -> Command { return actions::StartOrPause{}; }},
      {"hold clock",
       [](Commands& t) -> Command {
         // The clock has to be running for there to be something to hold.
         t.Game().StartGame();
         return actions::HoldClock{};
       }},
      {"release clock", [](Commands&) -> Command { return actions::ReleaseClock{.clockRan = true}; }},
      {"music switch", [](Commands& t) -> Command { return actions::SetMusic{.on = !t.Game().isPlaying}; }},
      {"pick soldiers",
       [](Commands& t) -> Command {
         return actions::PickSoldiers{t.picks, "二级弓兵", 20};
       }},
      {"pick all soldiers", [](Commands& t) -> Command { return actions::PickAllSoldiers{t.picks}; }},
      {"pick goods",
       [](Commands& t) -> Command {
         return actions::PickGoods{t.picks, "粮食", 300};
       }},
      {"pick general",
       [](Commands& t) -> Command {
         return actions::PickGeneral{t.picks, NewGeneralInCapital(t)};
       }},
      {"pick all generals",
       [](Commands& t) -> Command {
         // The world starts without generals in the capital, so one is added before all of them
         // are picked.
         NewGeneralInCapital(t);
         return actions::PickAllGenerals{t.picks};
       }},
      {"unpick soldiers",
       [](Commands& t) -> Command {
         return After(t, actions::PickSoldiers{t.picks, "二级弓兵", 20},
                      actions::UnpickSoldiers{t.picks, "二级弓兵"});
       }},
      {"unpick goods",
       [](Commands& t) -> Command {
         return After(t, actions::PickGoods{t.picks, "粮食", 300}, actions::UnpickGoods{t.picks, "粮食"});
       }},
      {"unpick general",
       [](Commands& t) -> Command {
         // The serial is kept because the pick and the unpick must name the same general.
         const GeneralSerial general = NewGeneralInCapital(t);
         return After(t, actions::PickGeneral{t.picks, general}, actions::UnpickGeneral{t.picks, general});
       }},
      {"give back picks",
       [](Commands& t) -> Command {
         return After(t, actions::PickAllSoldiers{t.picks}, actions::GiveBackPicks{t.picks});
       }},
      {"send expedition",
       [](Commands& t) -> Command {
         // 20 of the 50 archers are held first; the send then names the target and 300 gold to
         // carry.
         return After(t, actions::PickSoldiers{t.picks, "二级弓兵", 20},
                      actions::SendExpedition{t.picks, kTheirs, 300});
       },
       Hours::kSetRunning},
      {"transport",
       [](Commands&) -> Command {
         // The first city is the destination, and each pair names a source city and an amount, so
         // here the capital sends to the player's second city.
         return actions::Transport{kUpgrading, {{kCapital, 500}}, {{kCapital, 100}}};
       }},
  };
}

// Compares counts only: a new kind of command fails here until it gets a row, but a kind listed
// twice would hide one that is absent.
TEST_F(Commands, TheTableNamesEveryKind) { EXPECT_EQ(EveryKind().size(), std::variant_size_v<Command>); }

TEST_F(Commands, ADryRunChangesNothingAndTheApplicationChargesWhatItQuoted) {
  for (const Case& c : EveryKind()) {
    // The row before has applied its command, so this one needs a fresh world.
    SetUp();
    // Must come before the snapshot: building the command may itself pick soldiers, add a general
    // or start the clock.
    const Command command = c.make(*this);
    const std::string before = SaveText();
    std::optional<actions::Quoted> quoted;
    const int drawn = DrawAfter([&] { quoted = actions::QuoteCommand(*state, command); });
    ASSERT_TRUE(*quoted) << c.label << ": " << quoted->refusal.text;
    EXPECT_EQ(SaveText(), before) << c.label;
    EXPECT_EQ(drawn, DrawAfter([] {})) << c.label << ": a dry run draws nothing";

    // Read between the dry run and the application, as these are the values the charge and the
    // time taken off are measured from.
    const std::int64_t gold = Capital().golds;
    const std::int64_t trainingTime = Capital().soldierBuildList[0].time;
    const std::int64_t workshopTime = Capital().propBuildList[0].time;
    const actions::Outcome outcome = actions::ApplyCommand(*state, command);
    ASSERT_TRUE(outcome.done) << c.label << ": " << outcome.text;
    // Here state still points at the world the command left, so its save text must be the same as
    // before, while GetInstance gives the new one.
    if (c.replacesWorld) {
      EXPECT_EQ(SaveText(), before) << c.label;
      EXPECT_NE(OrvanGlobal::GetInstance(), state) << c.label << ": a new world is on screen";
    } else {
      EXPECT_NE(SaveText(), before) << c.label << ": the application changes the game";
    }
    EXPECT_EQ(outcome.price, quoted->quote->price) << c.label;
    // With a price of 0 the capital's gold is not compared, since a command such as the gold bag
    // can move gold without having a price.
    if (quoted->quote->price != 0) {
      EXPECT_EQ(gold - Capital().golds, quoted->quote->price) << c.label;
    }
    switch (c.hours) {
      case Hours::kSetRunning:
        EXPECT_GT(quoted->quote->hours, 0) << c.label;
        EXPECT_EQ(outcome.hours, quoted->quote->hours) << c.label;
        break;
      case Hours::kTakenOff: {
        // The command's own type says which queue was sped up. The quoted hours must equal the
        // drop in that order's time, so the order has to be still at the front of its queue.
        const std::int64_t after = std::holds_alternative<actions::SpeedUpTraining>(command)
                                       ? trainingTime - Capital().soldierBuildList[0].time
                                       : workshopTime - Capital().propBuildList[0].time;
        EXPECT_EQ(after, quoted->quote->hours) << c.label;
        break;
      }
      case Hours::kNone:
        EXPECT_EQ(quoted->quote->hours, 0) << c.label;
        break;
    }
  }
}

TEST_F(Commands, TheDryRunRefusesAsTheApplicationWouldAndChangesNothing) {
  struct Refusal {
    const char* label;
    Command command;
    const char* text;
  };
  // The commands are built once, from the world SetUp made before the test began, while the loop
  // makes a new one for each row. The rows that use picks therefore rely on the new world giving
  // its picks the same number; with another number they would get the answer of the 999 row.
  // Amounts sit just past the limit where there is one: 51 of 50 archers, 6 of 5 bricks.
  const Refusal refusals[] = {
      {"a city the world lacks", actions::Build{kCityCount, 0, "农田"}, "没有这座城池"},
      {"another country's city", actions::Upgrade{kTheirs, 0}, "这不是本国的城池"},
      {"a plot taken", actions::Build{kCapital, 1, "农田"}, "该地块已有建筑"},
      {"a building under way", actions::Upgrade{kCapital, 2}, "该建筑正在建造中"},
      {"a city raising its level", actions::RaiseCity{kUpgrading}, "当前正在升级中"},
      {"a blank name", actions::RenameCity{kCapital, " "}, "名字不能为空"},
      {"no level-up to halve", actions::HalveCityLevelUp{kCapital}, "当前城池没有在升级"},
      {"an idle building", actions::HalvePlotTime{kCapital, 1}, "该建筑没有在建造或升级"},
      {"an order that is gone", actions::HalveTrainingTime{999999}, "该队列已完成"},
      {"the special grade", actions::Recruit{kCapital, actions::RecruitGrade::kSpecial},
       "特级招募需观看广告"},
      {"scouting one's own", actions::Scout{kCapital, kUpgrading}, "不能侦察本国城池"},
      {"no such stack", actions::Dismiss{kCapital, "一级骑兵"}, "当前城池没有一级骑兵"},
      {"no soldiers", actions::Train{kCapital, "一级步兵", 0}, "征兵数量不能小于0"},
      {"more than the stock", actions::FillDefence{kCapital, actions::DefenceWork::kWall, 6}, "添加失败"},
      {"no such goods", actions::Discard{kCapital, "二级砖"}, "仓库中没有二级砖"},
      {"a choice that is no gold", actions::SpeedUpProduction{kCapital, 0, OrderChoice::kCancel},
       "该操作不是铜钱加速"},
      {"picks that are gone", actions::PickSoldiers{999, "二级弓兵", 1}, "没有正在准备的出征"},
      {"more soldiers than the stack", actions::PickSoldiers{picks, "二级弓兵", 51}, "不能大于当前数量"},
      {"no goods", actions::PickGoods{picks, "粮食", 0}, "携带数量必须大于0"},
      {"a general the city lacks", actions::PickGeneral{picks, GeneralSerial()}, "城中没有这名武将"},
      {"nothing of it picked", actions::UnpickGoods{picks, "粮食"}, "没有选择这一项"},
      {"a send with no target", actions::SendExpedition{picks, -1, 100}, "请选择目的地"},
      {"a send to its own city", actions::SendExpedition{picks, kCapital, 100}, "不能向本城出征"},
      {"a send of nothing", actions::SendExpedition{picks, kTheirs, 0}, "必须携带一个选项"},
      {"gold below nothing", actions::SendExpedition{picks, kTheirs, -5}, "携带铜钱数必须大于0"},
      {"a convoy from another country", actions::Transport{kCapital, {{kTheirs, 10}}, {}},
       "不能从这座城池运输"},
      {"a convoy to its own source", actions::Transport{kCapital, {}, {{kCapital, 10}}},
       "不能从这座城池运输"},
      {"a transport to another country", actions::Transport{kTheirs, {{kCapital, 10}}, {}},
       "这不是本国的城池"},
      {"a convoy below nothing", actions::Transport{kUpgrading, {}, {{kCapital, -1}}}, "数量必须大于0"},
  };
  for (const Refusal& r : refusals) {
    // Gives each refusal the full world, so the text comes from the one thing wrong with its
    // command.
    SetUp();
    const std::string before = SaveText();
    const actions::Quoted quoted = actions::QuoteCommand(*state, r.command);
    EXPECT_FALSE(quoted) << r.label;
    EXPECT_FALSE(quoted.refusal.done) << r.label;
    EXPECT_EQ(quoted.refusal.text, r.text) << r.label;
    // Sent although the dry run said no: the application has to check for itself and give the same
    // text.
    const actions::Outcome applied = actions::ApplyCommand(*state, r.command);
    EXPECT_FALSE(applied.done) << r.label;
    EXPECT_EQ(applied.text, r.text) << r.label;
    // Taken after both calls, so it covers the refused dry run and the refused application
    // together.
    EXPECT_EQ(SaveText(), before) << r.label;
  }
}

// The confirmation comes before the gold is counted, as the screens ask it: short of gold, the dry
// run still asks its question, and the application refuses with nothing taken.
TEST_F(Commands, GoldIsCountedOnConfirmation) {
  // Less than any price in the list; building, the cheapest known from its own quote, costs 100.
  Capital().golds = 50;
  // The world is not rebuilt between these commands, which works because each one is refused and
  // the save text is checked after it.
  for (const Command& command :
       {Command{actions::Build{kCapital, 0, "农田"}}, Command{actions::Upgrade{kCapital, 1}},
        Command{actions::Recruit{kCapital, actions::RecruitGrade::kHigh}},
        Command{actions::Scout{kCapital, kTheirs}}, Command{actions::SendExpedition{picks, kTheirs, 100}},
        Command{actions::SpeedUpTraining{kCapital, TrainingOrder(), OrderChoice::kFiveMinutes}}}) {
    const actions::Quoted quoted = actions::QuoteCommand(*state, command);
    ASSERT_TRUE(quoted) << quoted.refusal.text;
    EXPECT_FALSE(quoted.quote->question.empty());
    // Makes sure the price really is beyond the 50 at hand, so the refusal below is about gold and
    // nothing else.
    EXPECT_GT(quoted.quote->price, 50);
    const std::string before = SaveText();
    const actions::Outcome outcome = actions::ApplyCommand(*state, command);
    EXPECT_FALSE(outcome.done);
    EXPECT_EQ(outcome.text, "铜钱不足");
    EXPECT_EQ(SaveText(), before);
  }
}

}  // namespace
}  // namespace orvan::testing
