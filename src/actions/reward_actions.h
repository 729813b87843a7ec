#pragma once

#include <cstdint>
#include <string>

#include "actions/outcome.h"
#include "model/records_fwd.h"

// The rewards of a watched advertisement. The network's callback arrives on the UI thread; each
// reward takes the game-state lock itself, so it never interleaves with the clock's step.
namespace orvan::actions {

// Each reward's outcome says what it gave: the halved timer from and to, the gold, the general.
inline const std::string kHalvedText = "剩余时间减半:";
std::string HalvedText(std::int64_t before, std::int64_t after);
std::string GoldBagText(std::int64_t gold);

// Halving drops the remainder (7 becomes 3, 1 becomes 0); a timer that has run out stays as it is.
Outcome HalveCityLevelUp(OrvanGlobal& state, CityModel& city);
Outcome HalvePlotTime(OrvanGlobal& state, BuildModel& plot);
Outcome HalveTrainingTime(OrvanGlobal& state, SoldierModel& order);
Outcome HalveProductionTime(OrvanGlobal& state, PropModel& order);

inline constexpr int kGoldBagMin = 2000;
inline constexpr int kGoldBagMax = 5000;
// 2000 to 5000 gold, both included, for `city`.
Outcome GrantGoldBag(OrvanGlobal& state, CityModel& city);

// A general of grade 4 for the city that is current now: "成功招募到" and the general's name.
Outcome RecruitRewardGeneral(OrvanGlobal& state);

}  // namespace orvan::actions
