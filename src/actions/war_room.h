#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/color.h"
#include "model/game_date.h"
#include "model/records_fwd.h"

namespace orvan::actions {

// The war room ("军情"): every expedition that concerns the player, soonest arrival first. The
// screen and `orvan-cli timeline` show this one query.
inline constexpr const char* kHostileKind = "来犯";
inline constexpr const char* kEmptyWarRoomText = "四境安宁,暂无军情";
inline constexpr const char* kHostileMenuTitle = "请选择操作";
inline constexpr const char* kTransportEntry = "运输到此城市";
inline constexpr const char* kReinforceEntry = "出征";

struct WarRoomRow {
  // The expedition's serial (OrvanGlobal::FindExpedition).
  std::uint64_t serial = 0;
  // The player's own army or convoy; otherwise a computer army marching on one of the player's cities.
  bool own = false;
  // "战争" or "运输" as the expedition list tells them; "来犯" for a hostile army.
  std::string kind;
  // A march on one of the player's cities, or the player's own war: the screen shows them in vermilion.
  bool hostile = false;
  bool war = false;
  int countryId = 0;
  std::string countryName;
  Color countryColour{0, 0, 0, 0};
  int fromCity = 0;
  std::string fromName;
  int toCity = 0;
  std::string toName;
  std::int64_t soldiers = 0;
  std::size_t generals = 0;
  std::int64_t gold = 0;
  // The goods carried, "粮食100 一级步兵装备10", empty when none.
  std::string goods;
  int hoursLeft = 0;
  // "yyyy/MM/dd HH:mm"; "9999年后" beyond the game's calendar.
  std::string arrivalText;
  // The hours still to march as hours:minutes:seconds, one game hour a real second.
  std::string remainingText;
};

// Takes the game-state lock. Ties keep the order the expeditions were sent in.
std::vector<WarRoomRow> WarRoomRows(const OrvanGlobal& state);
// The computer armies under way against the player's cities (the home screen's red mark).
int HostileArmiesUnderWay(const OrvanGlobal& state);

// The game date `hours` after `now`; nullopt beyond 9999/12/31 23:00.
std::optional<GameDate> DateAfter(const GameDate& now, std::int64_t hours);
// Hours as hours:minutes:seconds, the hours not wrapped at a day ("100:00:05" for 360005).
std::string RemainingText(std::int64_t hours);

}  // namespace orvan::actions
