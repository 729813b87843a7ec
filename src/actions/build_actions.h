#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "actions/outcome.h"
#include "model/records_fwd.h"

// The build screen: what it shows of the plots and the city's level. Building on an empty plot,
// upgrading and removing buildings and raising the city are commands (actions/command.h). Every
// function takes the game-state lock itself.
namespace orvan::actions {

// One of the six buildings of the build dialog, with the question that confirms it.
struct BuildingChoice {
  std::string name;
  std::string question;
};
// The six buildings in the order of the building table ("金矿" first).
std::vector<BuildingChoice> BuildingChoices();

// The "level" text of a plot's row: "升级中", "LV3" or "建造中".
std::string PlotLevelText(const BuildModel& plot);

// The menu of a plot with a building: its title and options, by the plot's state; an empty plot
// has none (it opens the build dialog instead).
struct PlotMenu {
  std::string title;
  std::vector<std::string> options;
};
inline const std::string kSpeedUpOption = "加速";
inline const std::string kUpgradeOption = "升级";
inline const std::string kRemoveOption = "拆除";
PlotMenu BuildingMenu(const BuildModel& plot);

// The menu and the questions of the plot at `plot` of `city`, read under the lock: a screen's press
// comes after its rows were drawn, while the clock runs on. A place the city lacks has none.
PlotMenu BuildingMenu(const CityModel& city, std::size_t plot);

// The city's level ("等级:LV3") and its level-up under way ("升级中 00:02:00"; empty when none).
std::string CityLevelText(const CityModel& city);
std::string CityLevelUpTimeText(const CityModel& city);

// What the level-up button offers: the advertisement speed-up while a level-up runs, else the
// level-up itself; `label` is the button's text.
struct CityLevelUpOffer {
  bool speedUp = false;
  std::string label;
  Quote quote;
};
CityLevelUpOffer CityLevelUpOfferFor(const CityModel& city);

}  // namespace orvan::actions
