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

// Renames one of the player's cities. A name blank after trimming is refused ("名字不能为空"), one
// longer than four units as given is refused ("名字过长"); otherwise it is stored exactly as given,
// blanks included ("修改成功").
Outcome RenameCity(OrvanGlobal& state, int cityId, const std::string& name);

// Makes one of the player's cities the current city and reopens the home screen on it (also when
// it is the current city already). Done with no text: the home screen is the answer.
Outcome SwitchCity(OrvanGlobal& state, int cityId);

// The ids of the player's cities in map order, the rows of the list.
std::vector<int> PlayerCities(const OrvanGlobal& state);

}  // namespace orvan::actions
