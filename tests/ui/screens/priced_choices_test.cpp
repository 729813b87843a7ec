// Prices before choosing: the build choice, the city's level-up, the recruitment menu, the defence
// screen and the training dialog show the price their confirmation asks and the action charges, at levels 1,
// 3 and 25.

#include <cctype>
#include <string>

#include "model/build_model.h"
#include "model/city_model.h"
#include "model/common.h"
#include "model/defense_model.h"
#include "model/game_state_lock.h"
#include "model/soldier_model.h"
#include "ui_harness.h"
#include "world_builder.h"

namespace orvan::ui {
namespace {

// The first whole number in a text ("升级:3000铜钱 · 00:10:48" gives 3000).
long long FirstNumber(const std::string& text) {
  // Text before the first digit is skipped and reading stops after the last one in a row. A text
  // without digits gives -1, which no real price equals.
  const std::size_t digit = text.find_first_of("0123456789");
  return digit == std::string::npos ? -1 : std::stoll(text.substr(digit));
}

// "01:40:00" as game hours, one a second.
long long Hours(const std::string& text) {
  const std::size_t dot = text.find("· ");
  if (dot == std::string::npos) return -1;
  // The middle dot takes two bytes in UTF-8 and the space one, hence 3.
  const std::string time = text.substr(dot + 3);
  // The hours run up to the first colon and may have more than two digits: 434:01:40 gives 434 *
  // 3600 + 60 + 40 = 1562500, the city's level-up time at level 25.
  return std::stoll(time.substr(0, time.find(':'))) * 3600 +
         std::stoll(time.substr(time.find(':') + 1, 2)) * 60 + std::stoll(time.substr(time.rfind(':') + 1));
}

class PricedChoices : public UiHarness {
 protected:
  void HomeAtLevel(int level) {
    StartNewGame("大汉");
    ASSERT_TRUE(Press("Holder/SubmitBox/success"));
    ASSERT_TRUE(Press("start"));  // paused: nothing changes under the comparisons
    // Held to the end of the function, so the city is changed as a whole under the lock.
    GameStateLock lock;
    CityModel& city = City();
    city.level = level;
    // Enough for each purchase below, the dearest fixed one being the level-up at level 25 for
    // 250000.
    city.golds = 100'000'000;
    for (DefenseModel& work : city.defensesList) work = worlds::Work(work).Level(level);
    // A barracks of the level beside the three plots, and five pieces of the top soldier's equipment.
    city.buildList.Add(worlds::Plot("兵营").Level(level).Built());
    city.AddProp(TopSoldier(level) + "装备", 5);
  }
  static std::string TopSoldier(int level) { return Common::SoldierName(level, 0); }
  CityModel& City() const { return *State()->CurrentCity(); }
  std::int64_t Gold() const {
    GameStateLock lock;
    return City().golds;
  }
};

TEST_F(PricedChoices, EachChoiceShowsWhatItsConfirmationAsksAndTheActionCharges) {
  // At level 1 a level and its cube are the same number, so a wrong formula could pass. Level 3
  // tells them apart: 30000 gold and 2700 hours for the city. Each round starts a new game, so
  // nothing charged or queued carries over.
  for (const int level : {1, 3, 25}) {
    SCOPED_TRACE("level " + std::to_string(level));
    HomeAtLevel(level);

    ASSERT_TRUE(Press("build"));
    const std::string levelUp = TextAt("upLevelPrice");
    EXPECT_EQ(FirstNumber(levelUp), level * 10000LL);
    EXPECT_EQ(Hours(levelUp), 100LL * level * level * level);
    if (level == 1) PhoneShots("priced_city_level_up");
    ASSERT_TRUE(Press("upLevel"));
    EXPECT_EQ(FirstNumber(TextAt("Holder/Message/Text")), FirstNumber(levelUp)) << "the question's price";
    // Read just before confirming. The game is paused, so the difference afterwards is the charge
    // alone.
    std::int64_t before = Gold();
    ASSERT_TRUE(Press("Holder/SubmitBox/success"));
    EXPECT_EQ(before - Gold(), FirstNumber(levelUp)) << "what the level-up charged";
    EXPECT_EQ(City().time, Hours(levelUp));

    ASSERT_TRUE(Press("listBox/emptyItem#1"));
    const std::string build = TextAt("Box/list/b1/price");
    // The same at all three levels, unlike the level-up: 100 gold and 72 hours.
    EXPECT_EQ(build, "100铜钱 · 00:01:12");
    if (level == 1) PhoneShots("priced_build_choice");
    before = Gold();
    ASSERT_TRUE(Press("Box/list/b1"));
    ASSERT_TRUE(Press("Holder/SubmitBox/success"));
    EXPECT_EQ(before - Gold(), FirstNumber(build));
    // The screen numbers the empty plots from 1 and the list from 0, so emptyItem#1 is entry 0.
    EXPECT_EQ(City().buildList[0].Time(), Hours(build));
    ASSERT_TRUE(Press("back"));

    ASSERT_TRUE(Press("general"));
    ASSERT_TRUE(Press("recruit"));
    const char* const kGrades[] = {"普通招募", "中级招募", "高级招募"};
    for (const char* grade : kGrades) {
      // Also rules out the -1 of a text without a number, which would otherwise match another such
      // text below.
      EXPECT_GT(FirstNumber(TextAt(std::string("Content/") + grade + "/price")), 0) << grade;
    }
    EXPECT_EQ(TextAt("Content/特级招募/price"), "观看广告");
    if (level == 1) PhoneShots("priced_recruitment");
    // Kept before the press, to be compared with the question and then with the charge.
    const long long middle = FirstNumber(TextAt("Content/中级招募/price"));
    ASSERT_TRUE(Press("Content/中级招募"));
    EXPECT_EQ(FirstNumber(TextAt("Holder/Message/Text")), middle);
    before = Gold();
    ASSERT_TRUE(Press("Holder/SubmitBox/success"));
    EXPECT_EQ(before - Gold(), middle);
    ASSERT_TRUE(Press("back"));

    ASSERT_TRUE(Press("defense"));
    for (const char* work : {"wall", "trap"}) {
      const std::string price = TextAt(std::string(work) + "Price");
      EXPECT_EQ(FirstNumber(price), 1000LL * level) << work;
      // At level 3 this is 24 * 27 = 648 hours, shown as 00:10:48, beside a price of 3000.
      EXPECT_EQ(Hours(price), 24LL * level * level * level) << work;
    }
    if (level == 1) PhoneShots("priced_defence");
    const std::string wall = TextAt("wallPrice");
    ASSERT_TRUE(Press("wallMore"));
    ASSERT_TRUE(Press("Content/升级"));
    EXPECT_EQ(FirstNumber(TextAt("Holder/Message/Text")), FirstNumber(wall));
    before = Gold();
    ASSERT_TRUE(Press("Holder/SubmitBox/success"));
    EXPECT_EQ(before - Gold(), FirstNumber(wall));
    // The wall is the first of the city's defences.
    EXPECT_EQ(City().defensesList[0].Time(), Hours(wall));
    ASSERT_TRUE(Press("back"));

    // Training: a piece of equipment and ten hours a soldier, with the stock.
    ASSERT_TRUE(Press("soldier"));
    ASSERT_TRUE(Press("createSoldier"));
    // The rows are numbered by soldier level, so the barracks' level picks the top soldier. The
    // name check below confirms it.
    const std::string row = "Content/soldierCreateItem#" + std::to_string(level);
    EXPECT_EQ(TextAt(row + "/name"), TopSoldier(level));
    const std::string training = TextAt(row + "/price");
    // The stock is the five pieces from HomeAtLevel. Price and time per soldier are the same at
    // each level tested.
    EXPECT_EQ(training, "每名1件装备 · 00:00:10 · 库存5件");
    if (level == 1) PhoneShots("priced_training");
    ASSERT_TRUE(Press(row + "/more"));
    ASSERT_TRUE(Type("Box/InputField", "2"));
    ASSERT_TRUE(Press("Box/submit"));
    // Asserted because the next line reads the first entry.
    ASSERT_EQ(City().soldierBuildList.size(), 1U);
    EXPECT_EQ(City().soldierBuildList[0].time, 2 * 10) << "two soldiers at the shown time each";
    ASSERT_TRUE(Press("Box/back"));
    ASSERT_TRUE(Press("back"));
  }
}

}  // namespace
}  // namespace orvan::ui
