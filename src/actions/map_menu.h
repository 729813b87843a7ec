#pragma once

#include <string>
#include <vector>

#include "model/records_fwd.h"

namespace orvan::actions {

// What a tap on a city of the map offers.
enum class MapChoice {
  kExpedition,  // "出征": the expedition setup aimed at the city
  kSwitch,      // "切换到此城市"
  kTransport,   // "运输到此城市"
  kScout,       // "侦察": a report of the city for 100 gold (actions/scout_actions.h)
  kViewScout,   // "查看侦察": the latest report again, free
};

struct MapMenuEntry {
  MapChoice choice;
  std::string text;
};

inline constexpr const char* kMapMenuTitle = "请选择操作";

// The menu of a city of the map: the current city offers only the transport to it; every other
// city offers the expedition, and a city of the player also the switch and the transport; a city
// of another owner offers scouting after these, and reading its report once it has one. Empty for
// an id that names no city.
std::vector<MapMenuEntry> MapMenu(const OrvanGlobal& state, int cityId);

}  // namespace orvan::actions
