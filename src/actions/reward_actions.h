#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "actions/outcome.h"
#include "model/records_fwd.h"

// The rewards of a watched advertisement, which are commands (actions/command.h): what they say and
// why they are refused. The network's callback arrives on the UI thread; applying a reward takes the
// game-state lock, so it never interleaves with the clock's step.
namespace orvan::actions {

// Each reward's outcome says what it gave: the halved timer from and to, the gold, the general.
inline const std::string kHalvedText = "剩余时间减半:";
std::string HalvedText(std::int64_t before, std::int64_t after);
std::string GoldBagText(std::int64_t gold);

// Halving drops the remainder (7 becomes 3, 1 becomes 0); a timer that has run out stays as it is.
// Each acts on what the player's country holds only ("这不是本国的城池"), and only on a timer that
// runs: a city's level-up under way, a plot's construction or upgrade, an order still in its queue.
inline const std::string kNoCityLevelUp = "当前城池没有在升级";
inline const std::string kNoBuilding = "该地块没有建筑";
inline const std::string kNoBuildingWork = "该建筑没有在建造或升级";
inline const std::string kOrderGone = "该队列已完成";

inline constexpr int kGoldBagMin = 2000;
inline constexpr int kGoldBagMax = 5000;

}  // namespace orvan::actions
