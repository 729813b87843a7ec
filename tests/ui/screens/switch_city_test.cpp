// Switching the current city from the city list and from the map reopens the home screen on it,
// and keeps the clock as the player left it: a paused game stays paused, a running one runs on.

#include <string>
#include <utility>
#include <vector>

#include "map_screens_fixture.h"
#include "model/orvan_global.h"

namespace orvan::ui {
namespace {

class SwitchCityTest : public MapScreensTest {
 protected:
  bool ClockRuns() const { return State()->threadId != OrvanGlobal::kStoppedToken; }

  // The menu of `cityId` on the screen the home button `opener` opens.
  ::testing::AssertionResult OpenMenuOf(const std::string& opener, int cityId) {
    if (auto pressed = Press(opener); !pressed) return pressed;
    if (opener == "mapBtn") return PressRow("listBox", static_cast<std::size_t>(cityId));
    std::vector<const CityModel*> cities;
    {
      GameStateLock lock;
      cities = std::as_const(*State()).GetCityForCountry(kPlayerCountryId);
    }
    for (std::size_t row = 0; row < cities.size(); ++row) {
      if (cities[row]->id == cityId) return PressRow("listBox", row, "more");
    }
    return ::testing::AssertionFailure() << "no row of city " << cityId;
  }
};

TEST_F(SwitchCityTest, TheClockRunsAfterASwitchOnlyIfItRanBefore) {
  struct Case {
    std::string opener;
    bool running;
  };
  const int capital = CapitalId();
  const int other = OwnerlessCityId();
  GiveToPlayer(other);
  int target = other;
  for (const Case& c : std::vector<Case>{
           {"city", false}, {"city", true}, {"mapBtn", false}, {"mapBtn", true}, {"city", false}}) {
    SCOPED_TRACE(c.opener + (c.running ? ", running" : ", paused"));
    if (ClockRuns() != c.running) {
      ASSERT_TRUE(Press("start"));  // the player's own pause or start
    }
    ASSERT_EQ(ClockRuns(), c.running);
    ASSERT_TRUE(OpenMenuOf(c.opener, target));
    ASSERT_TRUE(Choose("切换到此城市"));
    Drain();
    EXPECT_EQ(State()->selectId, target);
    EXPECT_TRUE(Dialogs().empty()) << "the home scene came anew";
    EXPECT_EQ(TextAt("cityName"), CityAt(target).Name());
    EXPECT_EQ(ClockRuns(), c.running);
    EXPECT_EQ(TextAt("startTv"), c.running ? "暂停" : "开始") << "the button tells the clock as it is";
    Advance(0.5);
    EXPECT_EQ(ClockRuns(), c.running) << "and so it stays";
    target = target == other ? capital : other;
  }
  // A paused game started again after the switch runs, and the next switch keeps it running.
  ASSERT_FALSE(ClockRuns());
  ASSERT_TRUE(Press("start"));
  ASSERT_TRUE(OpenMenuOf("city", target));
  ASSERT_TRUE(Choose("切换到此城市"));
  Drain();
  EXPECT_TRUE(ClockRuns());
}

}  // namespace
}  // namespace orvan::ui
