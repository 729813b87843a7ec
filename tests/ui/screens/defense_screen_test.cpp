// The defence screen on its real template: the wall and the traps raised for gold and filled from
// the warehouse, with the menu that shows the remaining time while a work is being raised.

#include "city_screen_fixture.h"
#include "model/defense_model.h"
#include "model/prop_model.h"

namespace orvan::ui {
namespace {

// Checks the wall and the traps through the whole path from the menu to a question or slider and
// on to the model, the warehouse and the texts. A test sets a work's level, value and capacity
// before opening the screen, which shows them as value/capacity. An upgrade costs gold by level,
// while a fill takes items of the grade that matches the level. Quantities are 64-bit throughout,
// and one test goes past 32 bits to prove it.
constexpr char kDefenceScreen[] = "dialog/defense/defenseDialog";
// Ends in a slash so that an entry's text can be added to it; a menu entry is pressed by the text
// it shows.
constexpr char kEntries[] = "list/Scroll View/Viewport/Content/";

// Wall and Traps return references into the capital's own list, so a check made after a press
// reads the current state and a write through them needs the lock that SetWork takes.
class DefenseScreenTest : public CityScreenTest {
 protected:
  DefenseScreenTest() { HomeOfANewGame(); }

  DefenseModel& Wall() const { return Capital().defensesList.at(CityModel::kWallIndex); }
  DefenseModel& Traps() const { return Capital().defensesList.at(CityModel::kTrapIndex); }
  void SetWork(DefenseModel& work, int level, std::int64_t value, std::int64_t maxValue) const {
    GameStateLock lock;
    work = worlds::Work(work).Level(level).Value(value).Capacity(maxValue);
  }
  void Stock(const std::string& item, std::int64_t count) const {
    GameStateLock lock;
    Capital().AddProp(item, count);
  }
  std::int64_t Held(const std::string& item) const {
    const PropModel* prop = Capital().warehouse.Find(item);
    // An item missing from the warehouse counts as 0, so a check for none left holds whether the
    // entry was removed or stays with a count of 0.
    return prop == nullptr ? 0 : prop->count;
  }
  ::testing::AssertionResult OpenScreen() {
    if (auto pressed = Press("defense"); !pressed) return pressed;
    if (Topmost() != kDefenceScreen) return ::testing::AssertionFailure() << "no defence screen";
    return ::testing::AssertionSuccess();
  }
  ::testing::AssertionResult Choose(const std::string& menu, const std::string& entry) {
    if (auto pressed = Press(menu); !pressed) return pressed;
    // Checks the menu's title before the entry is pressed, so a failure to open is told apart from
    // a missing entry.
    if (Title() != "请选择") return ::testing::AssertionFailure() << "no menu";
    return Press(kEntries + entry);
  }
};

TEST_F(DefenseScreenTest, AWallAtLevelTwoCostsTwoThousandAndThenShowsItsTime) {
  SetWork(Wall(), 2, 4, 20);
  // The price is level x 1000, and this is exactly enough for level 2.
  SetGold(2000);
  ASSERT_TRUE(OpenScreen());
  EXPECT_EQ(TextAt("wallLevel"), "LV2");
  EXPECT_EQ(TextAt("wallHp"), "耐久值:4/20");
  EXPECT_EQ(TextAt("trapLevel"), "LV1");
  EXPECT_EQ(TextAt("trapHp"), "数量:0/10");
  PhoneShot("defense_screen");
  ASSERT_TRUE(Press("wallMore"));
  EXPECT_EQ(Entries(), (std::vector<std::string>{"升级", "添加", "返回"}));
  PhoneShot("defense_menu");
  ASSERT_TRUE(Press(std::string(kEntries) + "升级"));
  EXPECT_EQ(Question(), "升级城墙需要铜钱x2000");
  ASSERT_TRUE(Press(kConfirm));
  EXPECT_EQ(Capital().golds, 0);
  EXPECT_TRUE(Wall().IsBuild());
  EXPECT_TRUE(Toasts().empty());
  EXPECT_EQ(TextAt("wallLevel"), "LV2") << "the level is not shown again";

  // While the work is being raised, the remaining time takes the place of 升级: 192 hours, shown as
  // 00:03:12.
  ASSERT_TRUE(Press("wallMore"));
  EXPECT_EQ(Entries(), (std::vector<std::string>{"00:03:12", "添加", "返回"})) << "2 x 2 x 2 x 24 hours";
  ASSERT_TRUE(Press(std::string(kEntries) + "00:03:12"));
  EXPECT_EQ(Topmost(), kDefenceScreen) << "the time does nothing";
  EXPECT_EQ(Capital().golds, 0);
}

TEST_F(DefenseScreenTest, AnUpgradeShortOfGoldChargesNothing) {
  SetWork(Traps(), 3, 0, 30);
  // One coin below 3 x 1000.
  SetGold(2999);
  ASSERT_TRUE(OpenScreen());
  ASSERT_TRUE(Choose("trapMore", "升级"));
  EXPECT_EQ(Question(), "升级陷阱需要铜钱x3000");
  ASSERT_TRUE(Press(kConfirm));
  EXPECT_EQ(Toasts(), std::vector<std::string>{"铜钱不足"});
  EXPECT_FALSE(Traps().IsBuild());
  EXPECT_EQ(Capital().golds, 2999);
}

TEST_F(DefenseScreenTest, AWallFillsFromItsLevelsBricksUpToItsRoom) {
  SetWork(Wall(), 2, 4, 10);
  // Both grades are in stock, so the counts at the end show which one was used: a level 2 wall
  // takes 二级砖 and leaves 一级砖 alone.
  Stock("一级砖", 100);
  Stock("二级砖", 100);
  ASSERT_TRUE(OpenScreen());
  ASSERT_TRUE(Choose("wallMore", "添加"));
  ASSERT_EQ(Topmost(), kSlider);
  EXPECT_EQ(TextAt("Box/Text"), "请选择添加数量");
  // The slider ends at the smaller of room and stock: 10 - 4 = 6 against 100 bricks.
  EXPECT_EQ(At("Box/Slider").Maximum(), 6.0) << "maxValue - value, fewer than the bricks";
  ASSERT_TRUE(Slide("Box/Slider", 6));
  PhoneShot("defense_fill_slider");
  ASSERT_TRUE(Press("Box/submit"));
  EXPECT_EQ(Toasts(), std::vector<std::string>{"添加成功"});
  EXPECT_EQ(TextAt("wallHp"), "耐久值:10/10") << "shown again after the addition";
  EXPECT_EQ(Held("二级砖"), 94);
  EXPECT_EQ(Held("一级砖"), 100);

  // With no room left the slider still opens, but its range ends at 0, and submitting is refused
  // without taking a brick.
  ASSERT_TRUE(Choose("wallMore", "添加"));
  EXPECT_EQ(At("Box/Slider").Maximum(), 0.0) << "a full wall";
  ASSERT_TRUE(Press("Box/submit"));
  EXPECT_EQ(Toasts().back(), "添加数量必须大于0");
  EXPECT_EQ(Held("二级砖"), 94);
}

TEST_F(DefenseScreenTest, AFillWithoutTheItemOrAfterItWentSaysSo) {
  SetWork(Traps(), 3, 0, 30);
  Stock("二级陷阱", 50);
  ASSERT_TRUE(OpenScreen());
  ASSERT_TRUE(Choose("trapMore", "添加"));
  EXPECT_EQ(Toasts(), std::vector<std::string>{"当前仓库无陷阱"}) << "traps at level 3 take 三级陷阱";
  ASSERT_TRUE(Choose("wallMore", "添加"));
  EXPECT_EQ(Toasts().back(), "当前仓库无城墙砖");

  // Added with the screen already open; the next press finds it, since the warehouse is read when
  // 添加 is chosen.
  Stock("三级陷阱", 5);
  ASSERT_TRUE(Choose("trapMore", "添加"));
  ASSERT_TRUE(Slide("Box/Slider", 5));
  {
    GameStateLock lock;
    // Leaves 2 of the 5 traps the slider was set to. The fill must then fail as a whole: the 2
    // that remain are not added.
    Capital().ReduceProp("三级陷阱", 3);  // taken away while the slider was open
  }
  ASSERT_TRUE(Press("Box/submit"));
  EXPECT_EQ(Toasts().back(), "添加失败");
  EXPECT_EQ(Traps().Value(), 0);
  EXPECT_EQ(TextAt("trapHp"), "数量:0/30");
}

TEST_F(DefenseScreenTest, AFillPastTwoBillionIsTakenWholeNeverWrapped) {
  SetWork(Wall(), 1, 0, 9876543210);
  // Here the stock is smaller than the room of 9876543210, so the stock sets the end of the
  // slider. The number is above 2^32 and still exact as the slider's double.
  Stock("一级砖", 5000000000);
  ASSERT_TRUE(OpenScreen());
  ASSERT_TRUE(Choose("wallMore", "添加"));
  EXPECT_EQ(At("Box/Slider").Maximum(), 5000000000.0);
  ASSERT_TRUE(Slide("Box/Slider", 5000000000.0));
  // The field must show the plain digits, with no exponent or rounding.
  EXPECT_EQ(TextAt("Box/InputField"), "5000000000");
  ASSERT_TRUE(Press("Box/submit"));
  EXPECT_EQ(Wall().Value(), 5000000000);
  EXPECT_EQ(Held("一级砖"), 0);
  EXPECT_EQ(TextAt("wallHp"), "耐久值:5000000000/9876543210");
}

TEST_F(DefenseScreenTest, TenDigitFillsFitTheirCard) {
  SetWork(Wall(), 25, 1234567890, 9876543210);
  // Nothing is pressed after this; the values are there only to be as wide as the card must hold.
  SetWork(Traps(), 130, 999999999, 1300);
  ASSERT_TRUE(OpenScreen());
  EXPECT_EQ(TextAt("wallHp"), "耐久值:1234567890/9876543210");
  PhoneShot("defense_screen_large_numbers");
}

}  // namespace
}  // namespace orvan::ui
