// The war room on the real templates, opened from the home screen as a player would: the marches
// soonest first and counting down, recall, a hostile army's choices; the news of the hour as toasts,
// the red mark and the stop of the clock; the switches in the settings; the battle named.

#include <memory>
#include <string>
#include <vector>

#include "actions/pause_switches.h"
#include "engine/game_clock.h"
#include "map_screens_fixture.h"
#include "model/build_model.h"
#include "model/prop_model.h"
#include "ports/ports.h"
#include "world_builder.h"

namespace orvan::ui {
namespace {

// The row list of the war room; the rows are read and pressed under this path by index, counted
// from 0.
constexpr char kRows[] = "Box/Scroll View/Viewport/Content";
constexpr char kWarRoom[] = "dialog/warroom/warRoomDialog";

class WarRoomTest : public MapScreensTest {
 protected:
  // The switches belong to GameClock as a whole, not to one game, so a test that changes them
  // would otherwise pass them on to the next.
  ~WarRoomTest() override { GameClock::SetStopSwitches({}); }

  // A computer army of `soldiers` on its way from `from` to the player's city `to`.
  worlds::Expedition Hostile(int from, int to, int hours, std::int64_t soldiers, int generals = 0) const {
    AttrModel attr;
    attr.startCity = from;
    attr.endCity = to;
    attr.time = hours;
    // The army belongs to whoever owns `from`, so that city must already be a computer's when this
    // is called.
    attr.countryId = CityAt(from).Ascription();
    // The wrapper works on `attr` itself: the soldiers added through the temporary are there when
    // `attr` is sent.
    worlds::Expedition(attr).Stack(worlds::Stack("一级骑兵", 1, soldiers));
    // Empty generals are enough, since the row shows only their number.
    for (int i = 0; i < generals; ++i) attr.generalList.push_back(GeneralModel());
    GameStateLock lock;
    // SendExpedition takes the march over, so `attr` must not be used afterwards; the result finds
    // the march again in the game state by its serial.
    return worlds::Expedition(*State(), State()->SendExpedition(std::move(attr)).serial);
  }

  // One text from each row, top to bottom, so comparing the whole vector checks the order and the
  // number of rows together.
  std::vector<std::string> Column(const std::string& text) const {
    std::vector<std::string> texts;
    for (const Node& row : RowsAt(kRows)) texts.push_back(row.Find(text).Text());
    return texts;
  }

  std::string CountryOf(int cityId) const { return State()->FindCountry(CityAt(cityId).Ascription())->name; }

  // Both phone sizes, screenshots/phone/NAME_450x800.png and _360x640.png.
  void ShotsAtBothSizes(const std::string& name) {
    // Ends at 450x800, so the steps that follow a screenshot run at the larger size again.
    stage_.Window().resize(360, 640);
    Drain();
    PhoneShot(name + "_360x640");
    stage_.Window().resize(450, 800);
    Drain();
    PhoneShot(name + "_450x800");
  }

  // The first computer city, at war with the player and 3,000 soldiers strong, on the hour before
  // its daily war decision: at 03:00 it strikes back at one of the player's cities.
  int HostileNeighbourAtTwo() const {
    const int id = ComputerCityId();
    GameStateLock lock;
    CityModel& city = CityAt(id);
    // Without this flag the two countries would not be at war, and the daily decision would have
    // no reason to send an army here.
    State()->FindCountry(city.Ascription())->enemy = true;
    worlds::Garrison(city, worlds::Stack("一级步兵", 1, 3000));
    State()->timeDate = GameDate::Of(700, 1, 1, 2);
    // `time` is the clock's text and must follow `timeDate` whenever the date is set by hand.
    State()->time = State()->timeDate.ToClockText();
    return id;
  }

  // Takes the lock itself, unlike the plain reads of `selectId` in the tests.
  bool ClockStopped() const {
    GameStateLock lock;
    return State()->threadId == OrvanGlobal::kStoppedToken;
  }
};

TEST_F(WarRoomTest, ThreeOwnAndTwoHostileMarchesSoonestFirstCountingDownWhileOpen) {
  ASSERT_TRUE(Press("start"));  // paused: only the test moves the game on
  const int capital = CapitalId();
  const int enemy = ComputerCityId();
  const int other = OwnerlessCityId();
  GiveToPlayer(other);
  // The five marches are sent as 40, 20, 30, 10 and 50 hours, deliberately out of order, so the
  // sorted rows cannot come from the order of sending.
  March(capital, enemy, 40, 500);
  // No soldiers, only gold in `cost`: the row has to tell what it carries as 铜钱800.
  const worlds::Expedition convoy = March(capital, other, 20, 0);
  convoy->cost = 800;
  March(other, capital, 30, 120);
  Hostile(enemy, capital, 10, 3000, 4);
  Hostile(enemy, other, 50, 900);

  Advance(0.5);
  EXPECT_TRUE(At("warRoom/mark").IsActive());
  // The mark counts hostile marches alone, two of the five.
  EXPECT_EQ(TextAt("warRoom/mark/count"), "2");
  ShotsAtBothSizes("home_war_room_mark");
  ASSERT_TRUE(Press("warRoom"));
  ASSERT_EQ(Dialogs().back(), kWarRoom);
  // The kind follows from owner and target: the player's 120 soldiers to an own city are a
  // transport, the 500 to the enemy's city are war.
  EXPECT_EQ(Column("kind"), (std::vector<std::string>{"来犯", "运输", "运输", "战争", "来犯"}));
  EXPECT_EQ(Column("time"),
            (std::vector<std::string>{"00:00:10", "00:00:20", "00:00:30", "00:00:40", "00:00:50"}));
  EXPECT_EQ(Column("route")[0], CityAt(enemy).Name() + " → " + CityAt(capital).Name());
  EXPECT_NE(Column("detail")[0].find(CountryOf(enemy)), std::string::npos);
  EXPECT_NE(Column("detail")[0].find("兵3000 · 将4"), std::string::npos);
  EXPECT_NE(Column("detail")[1].find("铜钱800"), std::string::npos);
  // The game starts at midnight, so ten hours to go mean 10:00. The loop below shows that this
  // stays fixed while the remaining time falls.
  EXPECT_EQ(Column("arrival")[0], "抵达 0700/01/01 10:00");
  // Only the player's own marches can be recalled; a hostile one gets an answer menu instead.
  EXPECT_EQ(Column("more/Text"), (std::vector<std::string>{"应对", "召回", "召回", "召回", "应对"}));
  EXPECT_EQ(TextAt("summary"), "我军3路 · 敌军2路");
  ShotsAtBothSizes("war_room_full");

  for (int hour = 1; hour <= 3; ++hour) {
    StepHours(1);
    Advance(0.5);
    EXPECT_EQ(Column("time")[0], "00:00:0" + std::to_string(10 - hour)) << "after " << hour << " hours";
  }
  // After the three hours of the loop: 50 - 3 = 47.
  EXPECT_EQ(Column("time")[4], "00:00:47");
  EXPECT_EQ(Column("arrival")[0], "抵达 0700/01/01 10:00") << "the arrival stays";
}

TEST_F(WarRoomTest, ARecallFromItsRowIsTheExpeditionListsRecall) {
  const int capital = CapitalId();
  const int enemy = ComputerCityId();
  const worlds::Expedition attr = March(capital, enemy, 12, 300);
  ASSERT_TRUE(Press("warRoom"));
  ASSERT_TRUE(PressRow(kRows, 0, "more"));
  EXPECT_EQ(TextAt("Holder/Message/Text"), "确认召回吗？");
  ASSERT_TRUE(Press("Holder/SubmitBox/success"));
  EXPECT_EQ(Toasts().back(), "召回成功");
  // A recall turns the march round by making its start its target. The route then reads capital to
  // capital, and the kind changes from war to transport because the target is now the player's own
  // city.
  EXPECT_EQ(attr->endCity, capital);
  Advance(0.5);
  EXPECT_EQ(Column("route")[0], CityAt(capital).Name() + " → " + CityAt(capital).Name());
  EXPECT_EQ(Column("kind")[0], "运输") << "on its way home, as the expedition list tells it";
}

TEST_F(WarRoomTest, AHostileRowOpensTheTargetsTransportOrExpeditionSetup) {
  const int enemy = ComputerCityId();
  const int other = OwnerlessCityId();
  GiveToPlayer(other);
  Hostile(enemy, other, 30, 900);
  ASSERT_TRUE(Press("warRoom"));
  ASSERT_TRUE(PressRow(kRows, 0, "more"));
  EXPECT_EQ(MenuEntries(), (std::vector<std::string>{"运输到此城市", "增援此城", "返回"}));
  ASSERT_TRUE(Choose("运输到此城市"));
  EXPECT_EQ(Dialogs().back(), "dialog/map/TransportDialog");
  // Each entry is tried from the war room itself, so the first screen has to be left before the
  // row's menu is opened again.
  ASSERT_TRUE(Press("back"));
  ASSERT_TRUE(PressRow(kRows, 0, "more"));
  ASSERT_TRUE(Choose("增援此城"));
  EXPECT_EQ(Dialogs().back(), "dialog/journey/journeyDialog");
}

TEST_F(WarRoomTest, AnEmptyWarRoomSaysSoAndFiftyMarchesScroll) {
  ASSERT_TRUE(Press("warRoom"));
  EXPECT_TRUE(RowsAt(kRows).empty());
  EXPECT_TRUE(At("Box/empty").IsActive());
  EXPECT_EQ(TextAt("Box/empty"), "四境安宁,暂无军情");
  EXPECT_FALSE(At("warRoom/mark").IsActive());
  ShotsAtBothSizes("war_room_empty");
  ASSERT_TRUE(Press("Box/back"));

  const int enemy = ComputerCityId();
  // Targets are the cities 0 to 24; the capital would be marching to itself, so 99 takes its
  // place. The times are whole days, 24 to 600 hours.
  for (int i = 0; i < 25; ++i) March(CapitalId(), i == CapitalId() ? 99 : i, 24 * (i + 1), 10 * i);
  // Half a day off the player's marches, 12 to 588 hours, so no two of the fifty arrive in the
  // same hour.
  for (int i = 0; i < 25; ++i) Hostile(enemy, CapitalId(), 12 + 24 * i, 1000 + i);
  ASSERT_TRUE(Press("warRoom"));
  ASSERT_EQ(RowsAt(kRows).size(), 50U);
  // The last row is the player's own march of 600 hours, so its button asks about a recall;
  // cancelling keeps the march.
  ASSERT_TRUE(PressRow(kRows, 49, "more")) << "the last row scrolls into view";
  ASSERT_TRUE(Press("Holder/SubmitBox/cancel"));
  ShotsAtBothSizes("war_room_50_rows");
}

TEST_F(WarRoomTest, AnArmySentAt0300IsToldAtOnceMarkedAndStopsTheClock) {
  const int enemy = HostileNeighbourAtTwo();
  // Checked first, so that the stop found later can only come from the hour that is stepped.
  ASSERT_FALSE(ClockStopped());
  StepHours(1);
  Advance(0.1);
  const std::vector<std::string> toasts = Toasts();
  ASSERT_FALSE(toasts.empty());
  // rfind from position 0 matches only at the very start, which makes this a prefix test. Half of
  // the city's 3000 soldiers set out: 1500.
  EXPECT_EQ(
      toasts.back().rfind("敌军来袭:" + CountryOf(enemy) + "出兵1500人进攻" + CityAt(CapitalId()).Name(), 0),
      0U)
      << toasts.back();
  EXPECT_NE(toasts.back().find("小时后抵达,游戏已暂停"), std::string::npos) << toasts.back();
  EXPECT_TRUE(ClockStopped());
  Advance(0.5);
  EXPECT_EQ(TextAt("startTv"), "开始") << "the start button reads as paused";
  EXPECT_TRUE(At("warRoom/mark").IsActive());
  EXPECT_EQ(TextAt("warRoom/mark/count"), "1");
  ShotsAtBothSizes("toast_hostile_army");

  // The army marches on: when it arrives at the city, now well garrisoned, the report names the
  // city and both countries, and how it went for the player.
  int hoursLeft = 0;
  {
    GameStateLock lock;
    // Strengthened only now, after the army has set out, so the decision was made against the weak
    // city and the battle is fought against the strong one.
    worlds::Garrison(CityAt(CapitalId()), worlds::Stack("九级步兵", 9, 100000));
    for (auto& attr : State()->attrList)
      if (attr.endCity == CapitalId()) hoursLeft = attr.time;
  }
  ASSERT_GT(hoursLeft, 0);
  // Exactly the hours the march still needs, so the battle report opens on the last of them.
  StepHours(hoursLeft);
  ASSERT_EQ(Dialogs().back(), "dialog/journey/attrLog");
  EXPECT_EQ(TextAt("battleName"), CityAt(CapitalId()).Name() + "之战 · " + CountryOf(enemy) + " 攻 大汉");
  // The player is the defender here, so the player's own result and the neutral one name the same
  // outcome in different words.
  EXPECT_EQ(TextAt("playerResult"), "我军胜利");
  EXPECT_EQ(TextAt("status"), "防守方胜利");
  ShotsAtBothSizes("battle_report_named");
}

// The war room's stop is the player's pause: switching city, which opens the home screen anew,
// keeps it until the player starts the clock, from the map's menu and from the city list alike.
TEST_F(WarRoomTest, AStopForAHostileArmyLastsThroughASwitchOfCity) {
  HostileNeighbourAtTwo();
  StepHours(1);
  ASSERT_TRUE(ClockStopped()) << "stopped for the army";
  const int capital = CapitalId();
  const int other = OwnerlessCityId();
  GiveToPlayer(other);
  // Returns a result instead of asserting inside, because ASSERT macros need a function returning
  // void; the caller asserts it and so stops the test at once.
  const auto switchTo = [&](const std::string& opener, int cityId) -> ::testing::AssertionResult {
    if (auto pressed = Press(opener); !pressed) return pressed;
    // On the map a tile's index is the city's id. The city list holds just the player's two
    // cities, so there the row is 0 or 1, by their order in the game state.
    std::size_t row = static_cast<std::size_t>(cityId);  // the map's tile
    if (opener == "city") {
      GameStateLock lock;
      const std::vector<CityModel*> cities = State()->GetCityForCountry(kPlayerCountryId);
      row = cities[0]->id == cityId ? 0 : 1;
    }
    // The map's tile is pressed itself, hence the empty child; a row of the city list opens its
    // menu through `more`.
    if (auto pressed = PressRow("listBox", row, opener == "mapBtn" ? "" : "more"); !pressed) return pressed;
    if (auto chosen = Choose("切换到此城市"); !chosen) return chosen;
    Drain();
    if (State()->selectId != cityId) return ::testing::AssertionFailure() << "not switched";
    return ::testing::AssertionSuccess();
  };
  ASSERT_TRUE(switchTo("mapBtn", other));
  EXPECT_TRUE(ClockStopped()) << "still stopped on the other city";
  // Gives the newly opened home screen time to act, so a clock it restarted late would be caught
  // as well.
  Advance(0.5);
  EXPECT_TRUE(ClockStopped());
  EXPECT_EQ(TextAt("startTv"), "开始");
  ASSERT_TRUE(switchTo("city", capital));
  EXPECT_TRUE(ClockStopped()) << "and back through the city list";

  // The counterpart: once the player has started the clock, a switch must not stop it either.
  ASSERT_TRUE(Press("start"));
  ASSERT_FALSE(ClockStopped());
  ASSERT_TRUE(switchTo("city", other));
  EXPECT_FALSE(ClockStopped()) << "started again, it runs on through the next switch";
}

TEST_F(WarRoomTest, WithItsSwitchOffAHostileArmyIsToldButTheClockRunsOn) {
  ASSERT_TRUE(Press("setting"));
  ASSERT_TRUE(Press("Box/pauseOnHostileArmy"));
  // The switch is stored at once, as a number of its own for off, not left unset.
  EXPECT_EQ(Platform::Get().settings->GetInt("pauseOnHostileArmy"), actions::PauseSwitches::kStoredOff);
  ASSERT_TRUE(Press("Box/back"));
  HostileNeighbourAtTwo();
  StepHours(1);
  Advance(0.1);
  ASSERT_FALSE(Toasts().empty());
  // The army is still told; only the words about the pause are missing.
  EXPECT_EQ(Toasts().back().find("游戏已暂停"), std::string::npos) << Toasts().back();
  EXPECT_FALSE(ClockStopped());
}

TEST_F(WarRoomTest, StarvingSoldiersAreToldWithTheCountTheCityLost) {
  {
    GameStateLock lock;
    CityModel& capital = CityAt(CapitalId());
    // Without any food the 30 soldiers have nothing to live on in the hour stepped below.
    capital.warehouse.Erase("粮食");
    worlds::Garrison(capital, worlds::Stack("一级步兵", 1, 30));
    State()->timeDate = GameDate::Of(700, 1, 1, 2);
    State()->time = State()->timeDate.ToClockText();
  }
  StepHours(1);
  Advance(0.5);
  // The loss is worked out from who is left, so the test does not depend on the rate of
  // starvation.
  const std::int64_t lost = 30 - CityAt(CapitalId()).GetSoldierMapCount();
  ASSERT_GT(lost, 0);
  ASSERT_FALSE(Toasts().empty());
  // Computer armies may set out against the city in the same hour; the starvation has its own line.
  EXPECT_NE(Toasts().back().find(CityAt(CapitalId()).Name() + "缺粮,饿死士兵" + std::to_string(lost) + "人"),
            std::string::npos)
      << Toasts().back();
  EXPECT_TRUE(ClockStopped());
  ShotsAtBothSizes("toast_starvation");
}

TEST_F(WarRoomTest, FinishedWorkIsToldOnlyWithItsSwitchOn) {
  auto buildMine = [this] {
    GameStateLock lock;
    // One hour of work remains, so the next StepHours(1) finishes it. The plot is replaced each
    // time, which lets the second half repeat the same event.
    CityAt(CapitalId()).buildList.Replace(0, worlds::Plot("金矿").Hours(1));
  };
  buildMine();
  StepHours(1);
  Advance(0.1);
  EXPECT_TRUE(Toasts().empty()) << "off by default";
  EXPECT_FALSE(ClockStopped());

  ASSERT_TRUE(Press("setting"));
  // The defaults: the two stops for danger are on, the one for finished work is off.
  EXPECT_TRUE(At("Box/pauseOnHostileArmy").IsChecked());
  EXPECT_TRUE(At("Box/pauseOnStarvation").IsChecked());
  EXPECT_FALSE(At("Box/pauseOnFinishedWork").IsChecked());
  EXPECT_EQ(TextAt("Box/pauseOnFinishedWork/Text"), "完工时提示并暂停");
  ASSERT_TRUE(Press("Box/pauseOnFinishedWork"));
  EXPECT_TRUE(At("Box/pauseOnFinishedWork").IsChecked());
  EXPECT_EQ(Platform::Get().settings->GetInt("pauseOnFinishedWork"), actions::PauseSwitches::kStoredOn);
  ShotsAtBothSizes("settings_pause_switches");
  ASSERT_TRUE(Press("Box/back"));

  // The same event as at the start, now with the switch on: the only thing that differs is the
  // setting.
  buildMine();
  StepHours(1);
  Advance(0.1);
  Advance(0.5);
  ASSERT_FALSE(Toasts().empty());
  // Compared as a whole, unlike the other news, since city, building and pause make up the entire
  // line.
  EXPECT_EQ(Toasts().back(), CityAt(CapitalId()).Name() + ":金矿建造完成,游戏已暂停");
  EXPECT_TRUE(ClockStopped());
  EXPECT_EQ(TextAt("startTv"), "开始");
  ShotsAtBothSizes("toast_finished_work");
}

}  // namespace
}  // namespace orvan::ui
