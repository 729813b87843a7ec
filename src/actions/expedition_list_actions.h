#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "actions/outcome.h"
#include "model/records_fwd.h"

namespace orvan::actions {

// The list of the player's expeditions under way; their recall is a command (actions/command.h).
inline constexpr const char* kExpeditionMenuTitle = "请选择操作";
inline constexpr const char* kRecallEntry = "召回";
inline constexpr const char* kRecallQuestion = "确认召回吗？";

// One row of the list, as the records stand when it is asked for.
struct ExpeditionRow {
  std::uint64_t serial = 0;  // the expedition's (OrvanGlobal::FindExpedition)
  std::string startName;     // the origin's name
  std::string kind;          // "运输" when origin and target now have the same owner, else "战争"
  bool war = false;          // the kind is "战争"
  std::string endName;       // the target's name
  std::string timeText;      // the hours still to march, as hours:minutes:seconds
};

// The player's expeditions in the order they were sent.
std::vector<ExpeditionRow> ExpeditionRows(const OrvanGlobal& state);
ExpeditionRow DescribeExpedition(const OrvanGlobal& state, const AttrModel& attr);
// The row of the expedition with that serial, or none once it has arrived.
std::optional<ExpeditionRow> DescribeExpedition(const OrvanGlobal& state, std::uint64_t serial);

}  // namespace orvan::actions
