// 国势: the course of the war from the ranking's `trend` button, as three charts.

#include <QVariantList>
#include <QVariantMap>
#include <string>
#include <vector>

#include "engine/game_clock.h"
#include "engine/war_history.h"
#include "map_screens_fixture.h"
#include "model/defense_model.h"
#include "model/game_random.h"
#include "model/prop_model.h"
#include "ports/plain_ports.h"
#include "world_builder.h"

namespace orvan::ui {
namespace {

constexpr char kRanking[] = "dialog/ranking/rankingDialog";
constexpr char kTrend[] = "dialog/ranking/trendDialog";

class TrendTest : public MapScreensTest {
 protected:
  // Climbs from the title to the nearest ancestor with a valid `trend` property. If there is none,
  // it ends at the top item and gives an empty map.
  QVariantMap TrendOfTheScreen() {
    // The template's root holds what the charts draw.
    QQuickItem* item = At("title").Item();
    while (item->parentItem() != nullptr && !item->property("trend").isValid()) item = item->parentItem();
    return item->property("trend").toMap();
  }

  // Thirty years of the computer countries' war played headless, as orvan-cli run plays them, around
  // a capital of the player's no army takes. The screens' ports come back afterwards.
  void PlayThirtyYears() {
    {
      GameStateLock lock;
      CityModel& capital = CityAt(CapitalId());
      worlds::Garrison(capital, worlds::Stack("一级步兵", 1, 1'000'000'000));
      capital.AddProp("粮食", 1'000'000'000'000'000);
      // Each work is rebuilt from itself and assigned back, so it keeps its kind; its value equals
      // its capacity, that is, it stands undamaged.
      for (DefenseModel& work : capital.defensesList) {
        work = worlds::Work(work).Level(50).Capacity(1'000'000'000).Value(1'000'000'000);
      }
    }
    Platform::Reset();
    // A fixed seed makes the war the same on each run, and with it the screenshot.
    GameRandom::Seed(1);
    // Seven leap days, 704 to 728 every fourth year; 700 itself is none. That makes 10,957 days or
    // 262,968 hours.
    const int hours = (30 * 365 + 7) * 24;  // 0700/01/01 to 0730/01/01
    for (int hour = 0; hour < hours; ++hour) {
      GameClock::Step(*State());
      // Done every hour, or the queued work and recorded output of all those steps would pile up.
      PlainPorts::Get().uiQueue.Drain();
      PlainPorts::Get().Clear();
    }
    ports_.Install();
    // The data folder has to be pointed back at the fixture's own directory after the ports were
    // replaced.
    PlainPorts::Get().dataFolder.SetPath(dataDir_.path().toStdString());
    Drain();
  }
};

TEST_F(TrendTest, TheRankingsTrendButtonOpensTheChartsOfEveryCountry) {
  // One point at the start and one on the first of each month: January, February, March.
  StepHours((31 + 28) * 24);  // to the first of March: three points
  ASSERT_TRUE(Press("ranking"));
  ASSERT_TRUE(Press("trend"));
  EXPECT_EQ(Dialogs(), (std::vector<std::string>{kRanking, kTrend}));
  EXPECT_EQ(TextAt("title"), "国势");
  const QVariantMap trend = TrendOfTheScreen();
  EXPECT_EQ(trend["years"].toList().size(), 3);
  // The first of February is one month into the year 700, about 700.083.
  EXPECT_DOUBLE_EQ(trend["years"].toList().at(1).toDouble(), 700 + 1 / 12.0);
  const QVariantList series = trend["series"].toList();
  ASSERT_EQ(series.size(), 9);
  // The player's series is found by its flag and counted, so its place among the nine does not
  // matter.
  int players = 0;
  for (const QVariant& entry : series) {
    const QVariantMap country = entry.toMap();
    EXPECT_EQ(country["cities"].toList().size(), 3);
    EXPECT_EQ(country["gold"].toList().size(), 3);
    if (country["player"].toBool()) {
      ++players;
      EXPECT_EQ(country["name"].toString(), "大汉");
      EXPECT_EQ(country["cities"].toList().front().toInt(), 1);
    }
  }
  EXPECT_EQ(players, 1);
  EXPECT_FALSE(At("empty").Item()->isVisible());
  PhoneShot("trend_two_months");
  ASSERT_TRUE(Press("back"));
  EXPECT_EQ(Dialogs(), std::vector<std::string>{kRanking});
}

TEST_F(TrendTest, AGameFromAnOlderSaveSaysThereIsNoRecordYet) {
  // An older save is imitated by a history without points.
  State()->history.clear();
  ASSERT_TRUE(Press("ranking"));
  ASSERT_TRUE(Press("trend"));
  EXPECT_TRUE(At("empty").Item()->isVisible());
  EXPECT_FALSE(At("cities").Item()->isVisible());
  PhoneShot("trend_empty");
}

TEST_F(TrendTest, ThirtyYearsOfWarDrawnOnThePhone) {
  PlayThirtyYears();
  ASSERT_EQ(State()->timeDate, GameDate::Of(730, 1, 1));
  // Monthly points alone would be 30 * 12 + 1 = 361; the history is thinned as it grows, and the
  // chart gets the 53 that remain.
  ASSERT_EQ(State()->history.size(),
            war_history::BoundedPointCount(GameDate::Of(700, 1, 1), GameDate::Of(730, 1, 1)));
  ASSERT_TRUE(Press("ranking"));
  ASSERT_TRUE(Press("trend"));
  EXPECT_EQ(TrendOfTheScreen()["years"].toList().size(), 53);
  PhoneShot("trend_thirty_years");
}

}  // namespace
}  // namespace orvan::ui
