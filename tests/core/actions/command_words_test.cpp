/*
 * Checks how a command's name and its typed words become a Command value, in a small world with
 * one stocked city. Read finds the form by name and lets it read the words against the state,
 * because plots and orders can only be checked, or turned into handles, by looking at the city
 * they belong to. Complaint goes through Read and hands back the text of the error it throws. The
 * last test looks at the table of forms itself.
 */
#include "actions/command_words.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "actions/command.h"
#include "actions/order_menu.h"
#include "map_world.h"

namespace orvan::testing {
namespace {

using actions::Command;
using Words = std::vector<std::string>;

// The capital (city 0) with three plots, a training order and a workshop order.
class CommandWords : public MapWorld {
 protected:
  void SetUp() override {
    MapWorld::SetUp();
    World()
        .City(0)
        .Owner(kPlayerCountryId)
        .EmptyPlots(3)
        .QueueSoldiers(worlds::Stack("一级步兵", 1, 3, 100))
        .QueueSoldiers(worlds::Stack("一级弓兵", 1, 2, 50))
        .QueueGoods(worlds::Goods("一级砖").Count(2).Hours(100));
  }

  // An unknown name throws a plain runtime_error, which Complaint does not catch, so a misspelt
  // name fails the test instead of passing for a complaint about the words.
  Command Read(const std::string& name, const Words& words) const {
    const actions::CommandForm* form = actions::FindCommandForm(name);
    if (form == nullptr) throw std::runtime_error("no command " + name);
    return form->read(*state, words);
  }

  // The complaint the words make, or "" when they make a command.
  std::string Complaint(const std::string& name, const Words& words) const {
    try {
      Read(name, words);
    } catch (const actions::CommandWordsError& error) {
      return error.what();
    }
    return {};
  }
};

TEST_F(CommandWords, PlacesCountedFromOneBecomeHandles) {
  const CityModel& capital = state->City(0);
  // Plots and orders count from 1 in the words and from 0 inside, so plot 3 becomes 2. City ids
  // pass through unchanged.
  EXPECT_EQ(Read("build", {"0", "3", "金矿"}), Command(actions::Build{0, 2, "金矿"}));
  // Order 2 becomes the serial of the entry at index 1, and 1000 gold becomes the choice
  // kTenMinutes.
  EXPECT_EQ(Read("speed-up-training", {"0", "2", "1000"}),
            Command(actions::SpeedUpTraining{0, capital.soldierBuildList[1].OrderSerial(),
                                             actions::OrderChoice::kTenMinutes}));
  EXPECT_EQ(Read("reward-production", {"0", "1"}),
            Command(actions::HalveProductionTime{capital.propBuildList.SerialAt(0)}));
  // A work may be named in Chinese, as here, or in English, as wall is below.
  EXPECT_EQ(Read("upgrade-defence", {"0", "陷阱"}),
            Command(actions::UpgradeDefence{0, actions::DefenceWork::kTraps}));
  EXPECT_EQ(Read("recruit", {"0", "中级"}), Command(actions::Recruit{0, actions::RecruitGrade::kMiddle}));
  EXPECT_EQ(Read("fill-defence", {"0", "wall", "-3"}),
            Command(actions::FillDefence{0, actions::DefenceWork::kWall, -3}))
      << "a count is the action's to refuse";
  EXPECT_EQ(Read("reward-general", {}), Command(actions::RecruitRewardGeneral{}));
  EXPECT_EQ(Read("scout", {"0", "22"}), Command(actions::Scout{0, 22}));
}

TEST_F(CommandWords, WrongWordsSayWhatWasExpected) {
  struct Case {
    const char* name;
    Words words;
    const char* complaint;
  };
  // The upper limits follow the world: the city has three plots, so 4 is refused, while city 1 has
  // no orders and so no range to name. For an action without words the list after "takes" is
  // empty.
  const Case cases[] = {
      {"build", {"0", "1"}, "the action takes CITY PLOT NAME"},
      {"reward-general", {"0"}, "the action takes "},
      {"build", {"一", "1", "金矿"}, "CITY must be a whole number from 0 to 99, not '一'"},
      {"upgrade", {"0", "4"}, "PLOT must be a whole number from 1 to 3, not '4'"},
      {"cancel-production", {"1", "1"}, "the city has no ORDERs"},
      {"speed-up-training", {"0", "1", "700"}, "GOLD is 500, 1000 or 3000"},
      {"upgrade-defence", {"0", "moat"}, "WORK is wall (城墙) or traps (陷阱)"},
      {"recruit", {"0", "特级"}, "GRADE is 普通, 中级 or 高级"},
      {"rename", {"0"}, "rename takes CITY NAME"},
      {"select", {"100"}, "CITY must be a whole number from 0 to 99, not '100'"},
      {"recall", {"1"}, "the player has no expedition under way"},
      {"scout", {"0"}, "scout takes CITY TARGET"},
  };
  for (const Case& c : cases) EXPECT_EQ(Complaint(c.name, c.words), c.complaint) << c.name;
}

TEST_F(CommandWords, EachNameOnceInOrder) {
  const std::vector<actions::CommandForm>& forms = actions::CommandForms();
  // A strict less-than rules out duplicates as well as disorder.
  for (std::size_t i = 1; i < forms.size(); ++i) EXPECT_LT(forms[i - 1].name, forms[i].name);
  EXPECT_EQ(actions::FindCommandForm("send"), nullptr) << "the expedition setup is a flow, not one command";
}

}  // namespace
}  // namespace orvan::testing
