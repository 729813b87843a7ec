/*
 * Chooses the entries offered for a tapped city from its place in the list, its owner and whether
 * a scouting report of it exists.
 */
#include "actions/map_menu.h"

#include "actions/map_side_checks.h"
#include "actions/scout_actions.h"
#include "model/city_model.h"
#include "model/game_state_lock.h"
#include "model/orvan_global.h"

namespace orvan::actions {
namespace {

const MapMenuEntry kExpeditionEntry{MapChoice::kExpedition, "出征"};
const MapMenuEntry kSwitchEntry{MapChoice::kSwitch, "切换到此城市"};
const MapMenuEntry kTransportEntry{MapChoice::kTransport, "运输到此城市"};
const MapMenuEntry kScoutEntry{MapChoice::kScout, "侦察"};
const MapMenuEntry kViewScoutEntry{MapChoice::kViewScout, "查看侦察"};

}  // namespace

std::vector<MapMenuEntry> MapMenu(const OrvanGlobal& state, int cityId) {
  GameStateLock lock;
  const CityModel* city = map_side::CityOrNull(state, cityId);
  if (city == nullptr) return {};
  // Tested before the owner, or the current city, when the player's, would also offer an
  // expedition and a switch to itself.
  if (cityId == state.selectId) return {kTransportEntry};
  if (city->IsPlayers()) return {kExpeditionEntry, kSwitchEntry, kTransportEntry};
  if (FindScoutReport(state, cityId)) return {kExpeditionEntry, kScoutEntry, kViewScoutEntry};
  return {kExpeditionEntry, kScoutEntry};
}

}  // namespace orvan::actions
