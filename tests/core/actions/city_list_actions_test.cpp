#include "actions/city_list_actions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actions/command.h"
#include "map_world.h"

namespace orvan::testing {
namespace {

using actions::Outcome;

class CityListActions : public MapWorld {};

struct RenameCase {
  std::string given;
  bool done;
  std::string text;
};

TEST_F(CityListActions, RenameChecksTheTextAsGiven) {
  const std::vector<RenameCase> cases = {
      {"北城", true, "修改成功"},
      {"长安古城", true, "修改成功"},    // exactly four characters
      {" 长安古城", false, "名字过长"},  // four and a leading blank: five
      {"长安古城外", false, "名字过长"},
      {" 北城 ", true, "修改成功"},  // blanks kept within four
      {"", false, "名字不能为空"},
      {"   ", false, "名字不能为空"},
      {"\u3000\t", false, "名字不能为空"},  // the ideographic space is blank too
      {"a\U00020000b", true, "修改成功"},   // a character beyond the basic plane counts twice
      {"ab\U00020000c", false, "名字过长"},
      {"\xE5\x8C", false, "名字含有无法识别的字符"},  // not UTF-8
      // Control characters, which the window's input cannot type and a terminal would act on.
      {"北\t城", false, "名字含有无法识别的字符"},
      {"\x1b[2J北", false, "名字含有无法识别的字符"},
      {"北\x7f", false, "名字含有无法识别的字符"},
      {"北\u0085城", false, "名字含有无法识别的字符"},
      {"北\u00a0城", true, "修改成功"},  // a no-break space is no control character
  };
  Own(5, kPlayerCountryId).Rename("旧名");
  for (const RenameCase& c : cases) {
    SCOPED_TRACE(c.given);
    state->City(5).Rename("旧名");
    const Outcome outcome = actions::ApplyCommand(*state, actions::RenameCity{5, c.given});
    EXPECT_EQ(outcome.done, c.done);
    EXPECT_EQ(outcome.text, c.text);
    EXPECT_EQ(state->City(5).Name(), c.done ? c.given : "旧名");
  }
}

TEST_F(CityListActions, OnlyThePlayersCitiesAreRenamedOrSelected) {
  Own(7, kWei);
  for (int city : {7, 8, -1, 100}) {
    SCOPED_TRACE(city);
    EXPECT_FALSE(actions::ApplyCommand(*state, actions::RenameCity{city, "新城"}).done);
    EXPECT_FALSE(actions::ApplyCommand(*state, actions::SwitchCity{city}).done);
  }
  EXPECT_EQ(state->City(7).Name(), "城7");
  EXPECT_EQ(state->selectId, 0);
  EXPECT_EQ(Ports().uiQueue.Drain(), 0);
}

TEST_F(CityListActions, SwitchingMakesTheCityCurrentAndReopensHome) {
  Own(3, kPlayerCountryId);
  Own(44, kPlayerCountryId);
  state->selectId = 3;
  EXPECT_TRUE(actions::ApplyCommand(*state, actions::SwitchCity{44}).done);
  EXPECT_EQ(state->selectId, 44);
  Ports().uiQueue.Drain();
  EXPECT_EQ(Ports().scenes.Loaded(), std::vector<std::string>{"Home"});

  // A player with one city switches to the city it is on: home opens again on it.
  Ports().scenes.Clear();
  state->City(3).ChangeOwner(kWei);
  EXPECT_TRUE(actions::ApplyCommand(*state, actions::SwitchCity{44}).done);
  Ports().uiQueue.Drain();
  EXPECT_EQ(state->selectId, 44);
  EXPECT_EQ(Ports().scenes.Loaded(), std::vector<std::string>{"Home"});
}

TEST_F(CityListActions, TheListHoldsThePlayersCitiesInMapOrder) {
  Own(60, kPlayerCountryId);
  Own(2, kPlayerCountryId);
  Own(30, kWu);
  std::vector<int> ids;
  for (const int id : actions::PlayerCities(*state)) ids.push_back(id);
  EXPECT_EQ(ids, (std::vector<int>{2, 60}));
}

}  // namespace
}  // namespace orvan::testing
