// The player acts on the player's own cities only: every action of the city screens refuses a city
// of another country (one the player named, or one that fell while its screen was open) and
// changes nothing in it.

#include <functional>
#include <string>

#include "actions/build_actions.h"
#include "actions/command.h"
#include "actions/defence_actions.h"
#include "actions/general_actions.h"
#include "actions/order_menu.h"
#include "actions/soldier_actions.h"
#include "actions/warehouse_actions.h"
#include "actions_test.h"
#include "save/save_codec.h"
#include "world_builder.h"

namespace orvan::testing {
namespace {

class PlayersCitiesOnly : public ActionsTest {
 protected:
  // A rich city of the player's, with something for every action, that then falls to a computer.
  CityModel& FallenCity() {
    CityModel& city = City();
    city.golds = 1000000;
    Finished(0, "工部", 3);
    Finished(1, "兵营", 3);
    worlds::City(*state, city).AddPlot();
    city.AddProp("一级步兵装备", 50);
    city.AddProp("一级砖", 50);
    city.AddProp("一级陷阱", 50);
    worlds::City(*state, city)
        .Stack("一级步兵", 1, 10)
        .QueueSoldiers(worlds::Stack("一级步兵", 1, 5, 50))
        .QueueGoods(worlds::Goods("一级砖").Count(5).Hours(50));
    city.ChangeOwner(123456);
    return city;
  }

  // Everything the save keeps of the city.
  std::string Fingerprint() const { return SaveCodec::ToDocument(*state)["key"]["cityList"][0].dump(); }
};

TEST_F(PlayersCitiesOnly, EveryCityActionRefusesAnotherCountrysCity) {
  using actions::Outcome;
  CityModel& city = FallenCity();
  struct Case {
    const char* name;
    std::function<Outcome()> act;
  };
  const Case cases[] = {
      {"build",
       [&] {
         return actions::ApplyCommand(*state, actions::Build{city.id, 2, "金矿"});
       }},
      {"upgrade",
       [&] {
         return actions::ApplyCommand(*state, actions::Upgrade{city.id, 0});
       }},
      {"remove",
       [&] {
         return actions::ApplyCommand(*state, actions::Remove{city.id, 1});
       }},
      {"raise the city", [&] { return actions::ApplyCommand(*state, actions::RaiseCity{city.id}); }},
      {"upgrade the wall",
       [&] {
         return actions::ApplyCommand(*state, actions::UpgradeDefence{city.id, actions::DefenceWork::kWall});
       }},
      {"fill the traps",
       [&] {
         return actions::ApplyCommand(*state, actions::FillDefence{city.id, actions::DefenceWork::kTraps, 5});
       }},
      {"train",
       [&] {
         return actions::ApplyCommand(*state, actions::Train{city.id, "一级步兵", 5});
       }},
      {"speed up training",
       [&] {
         return actions::ApplyCommand(
             *state, actions::SpeedUpTraining{city.id, city.soldierBuildList[0].OrderSerial(),
                                              actions::OrderChoice::kFiveMinutes});
       }},
      {"cancel training",
       [&] {
         return actions::ApplyCommand(
             *state, actions::CancelTraining{city.id, city.soldierBuildList[0].OrderSerial()});
       }},
      {"dismiss",
       [&] {
         return actions::ApplyCommand(*state, actions::Dismiss{city.id, "一级步兵"});
       }},
      {"recruit",
       [&] {
         return actions::ApplyCommand(*state, actions::Recruit{city.id, actions::RecruitGrade::kOrdinary});
       }},
      {"discard",
       [&] {
         return actions::ApplyCommand(*state, actions::Discard{city.id, "一级砖"});
       }},
      {"produce",
       [&] {
         return actions::ApplyCommand(*state, actions::Produce{city.id, "一级砖", 5});
       }},
      {"speed up production",
       [&] {
         return actions::ApplyCommand(*state,
                                      actions::SpeedUpProduction{city.id, city.propBuildList.SerialAt(0),
                                                                 actions::OrderChoice::kFiveMinutes});
       }},
      {"cancel production",
       [&] {
         return actions::ApplyCommand(*state,
                                      actions::CancelProduction{city.id, city.propBuildList.SerialAt(0)});
       }},
  };
  const std::string before = Fingerprint();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectRefused(c.act(), "这不是本国的城池");
    EXPECT_EQ(Fingerprint(), before);
  }
  // The same city of the player's takes them: the refusal is the owner's alone.
  city.ChangeOwner(kPlayerCountryId);
  EXPECT_TRUE(cases[0].act().done);
  EXPECT_TRUE(cases[11].act().done) << cases[11].name;
}

}  // namespace
}  // namespace orvan::testing
