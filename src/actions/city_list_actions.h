#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "actions/outcome.h"
#include "model/records_fwd.h"

namespace orvan::actions {

// The city list: every city of the player's country, renamed and made current from its menu.
inline constexpr const char* kCityMenuTitle = "请选择操作";
inline const std::vector<std::string> kCityMenuEntries = {"改名", "切换到此城市", "运输到此城市"};
inline constexpr const char* kRenamePrompt = "请输入新的城市名";
inline constexpr const char* kRenamePlaceholder = "城市名小于4个字";

// Longest city name, in UTF-16 units as the name is given (blanks count).
inline constexpr std::size_t kMaxCityNameUnits = 4;

// The ids of the player's cities in map order, the rows of the list.
std::vector<int> PlayerCities(const OrvanGlobal& state);

}  // namespace orvan::actions
