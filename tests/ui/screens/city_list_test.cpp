// The city list: its rows, the rename and the switch from a row's menu.

#include <string>
#include <vector>

#include "map_screens_fixture.h"
#include "model/general_model.h"
#include "ui/screens/scenes_utils.h"
#include "world_builder.h"

namespace orvan::ui {
namespace {

// Checks the city list by opening it from the home screen and working through a row's menu,
// comparing rows and toasts with the model. Cities are handed to the player before the list is
// opened. Rows stand in the order of city ids, so a test with two cities works out a city's row
// from its id. PressRow counts rows from 0.
constexpr char kCityList[] = "dialog/city/cityDialog";
constexpr char kRows[] = "listBox";

// Adds the rename as one step. Its result says only that the presses and the typing worked;
// whether the name was accepted must be read from the toast and the city.
class CityListTest : public MapScreensTest {
 protected:
  ::testing::AssertionResult Rename(std::size_t row, const std::string& name) {
    if (auto pressed = PressRow(kRows, row, "more"); !pressed) return pressed;
    if (auto chosen = Choose("改名"); !chosen) return chosen;
    if (auto typed = Type("list/InputField", name); !typed) return typed;
    return Press("list/submit");
  }
};

TEST_F(CityListTest, ShowsEveryCityOfThePlayerWithItsNumbers) {
  const int second = OwnerlessCityId();
  GiveToPlayer(second);
  {
    GameStateLock lock;
    CityModel& capital = CityAt(CapitalId());
    // Above the range of 32 bits, so a narrowed number would show in the row.
    capital.golds = 9876543210;
    capital.level = 25;
    capital.generalList.push_back(GeneralModel());
    worlds::Garrison(capital, worlds::Stack("一级步兵", 1, 1234567890));
  }
  ASSERT_TRUE(Press("city"));
  EXPECT_EQ(Dialogs(), std::vector<std::string>{kCityList});
  const std::vector<Node> rows = RowsAt(kRows);
  ASSERT_EQ(rows.size(), 2U);
  // OwnerlessCityId may give an id on either side of the capital's, so the capital can be in
  // either row.
  const bool capitalFirst = CapitalId() < second;
  const Node capitalRow = rows[capitalFirst ? 0 : 1];
  EXPECT_EQ(capitalRow.Find("name").Text(), CityAt(CapitalId()).Name());
  EXPECT_EQ(capitalRow.Find("level").Text(), "25");
  EXPECT_EQ(capitalRow.Find("golds").Text(), "9876543210");
  EXPECT_EQ(capitalRow.Find("foods").Text(), std::to_string(CityAt(CapitalId()).GetFoods()));
  EXPECT_EQ(capitalRow.Find("general").Text(), "1");
  EXPECT_EQ(capitalRow.Find("soldier").Text(), "1234567890");
  EXPECT_EQ(rows[capitalFirst ? 1 : 0].Find("soldier").Text(),
            std::to_string(CityAt(second).GetSoldierMapCount()));
  PhoneShot("city_list");

  ASSERT_TRUE(PressRow(kRows, 0, "more"));
  EXPECT_EQ(MenuEntries(), (std::vector<std::string>{"改名", "切换到此城市", "运输到此城市", "返回"}));
  PhoneShot("city_list_menu");
  ASSERT_TRUE(Choose("返回"));
  ASSERT_TRUE(Press("back"));
  EXPECT_TRUE(Dialogs().empty());
}

TEST_F(CityListTest, ANameOfFourIsTakenAndOneOfFiveRefused) {
  ASSERT_TRUE(Press("city"));
  const std::string before = CityAt(CapitalId()).Name();
  // Five characters, one over the limit; the model and the row must both keep the old name.
  ASSERT_TRUE(Rename(0, "长安古城外"));
  EXPECT_EQ(Toasts().back(), "名字过长");
  EXPECT_EQ(CityAt(CapitalId()).Name(), before);
  EXPECT_EQ(RowsAt(kRows)[0].Find("name").Text(), before);

  ASSERT_TRUE(PressRow(kRows, 0, "more"));
  ASSERT_TRUE(Choose("改名"));
  EXPECT_EQ(TextAt("list/Text"), "请输入新的城市名");
  EXPECT_EQ(TextAt("list/InputField/Placeholder"), "城市名小于4个字");
  // Six characters with the blanks, so the trimming has to come before the length check, or this
  // name would be refused like the one of five.
  ASSERT_TRUE(Type("list/InputField", " 长安古城 "));  // the dialog trims the blanks around it
  PhoneShot("city_list_rename");
  ASSERT_TRUE(Press("list/submit"));
  EXPECT_EQ(Toasts().back(), "修改成功");
  EXPECT_EQ(CityAt(CapitalId()).Name(), "长安古城");
  EXPECT_EQ(RowsAt(kRows)[0].Find("name").Text(), "长安古城");

  // Three blanks would pass the length limit, but after trimming nothing is left, so the name is
  // refused as empty.
  ASSERT_TRUE(Rename(0, "   "));
  EXPECT_EQ(Toasts().back(), "名字不能为空");
  EXPECT_EQ(CityAt(CapitalId()).Name(), "长安古城");

  ASSERT_TRUE(Press("back"));
  Advance(0.5);
  EXPECT_EQ(TextAt("cityName"), "长安古城") << "the home screen shows the new name";
}

TEST_F(CityListTest, SwitchingReopensTheHomeScreenOnTheChosenCity) {
  const int second = OwnerlessCityId();
  GiveToPlayer(second);
  // With one other city, its row is 0 when its id is the lower one and 1 otherwise.
  const std::size_t secondRow = second < CapitalId() ? 0 : 1;
  ASSERT_TRUE(Press("city"));
  ASSERT_TRUE(PressRow(kRows, secondRow, "more"));
  ASSERT_TRUE(Choose("切换到此城市"));
  Drain();
  EXPECT_EQ(State()->selectId, second);
  EXPECT_TRUE(Dialogs().empty()) << "the home scene came anew";
  EXPECT_EQ(TextAt("cityName"), CityAt(second).Name());

  // The only city of the player, the current one: the home screen reopens on it.
  ASSERT_TRUE(Press("city"));
  // The same row number still holds, because the order goes by id and not by which city is
  // current.
  ASSERT_TRUE(PressRow(kRows, secondRow, "more"));
  ASSERT_TRUE(Choose("切换到此城市"));
  Drain();
  EXPECT_EQ(State()->selectId, second);
  EXPECT_TRUE(Dialogs().empty());
}

TEST_F(CityListTest, ALongListScrollsToItsLastCity) {
  int given = 0;
  for (auto& city : State()->cityList) {
    // Stops at 24 cities, which with the capital make 25 rows; the last one is therefore row 24.
    if (!city.IsOwned() && given < 24) {
      GiveToPlayer(city.id);
      ++given;
    }
  }
  ASSERT_TRUE(Press("city"));
  ASSERT_EQ(RowsAt(kRows).size(), 25U);
  ASSERT_TRUE(PressRow(kRows, 24, "more"));
  ASSERT_TRUE(Choose("返回"));
  PhoneShot("city_list_scrolled");
}

}  // namespace
}  // namespace orvan::ui
