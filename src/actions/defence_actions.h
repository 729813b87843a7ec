#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "actions/outcome.h"
#include "model/records_fwd.h"

// The defence screen: what it shows of the wall and the traps. Raising them and filling them from
// the warehouse are commands (actions/command.h). Every function takes the game-state lock itself.
namespace orvan::actions {

enum class DefenceWork { kWall, kTraps };

// The texts of a work: "LV2" and "耐久值:4/10" (the wall) or "数量:4/10" (the traps).
struct DefenceTexts {
  std::string level;
  std::string value;
};
DefenceTexts DefenceTextsOf(const CityModel& city, DefenceWork work);

// The work's menu ("请选择"): "升级", or the remaining time while it is being raised, then "添加".
struct DefenceMenu {
  std::string title;
  std::vector<std::string> options;
  // The first option is the remaining time, which does nothing when chosen.
  bool upgrading = false;
};
inline const std::string kDefenceUpgradeOption = "升级";
inline const std::string kDefenceFillOption = "添加";
DefenceMenu DefenceMenuOf(const CityModel& city, DefenceWork work);

// What the work's card shows of its next level before the menu is opened: "升级:2000铜钱 · 00:03:12"
// from the quote the confirmation asks, or "升级中" and the time left while it is being raised.
std::string DefenceUpgradePriceText(const CityModel& city, DefenceWork work);

// The warehouse item a work is filled from ("二级砖", "三级陷阱"); a work above level 25, where the
// level words end, takes the level-25 item, the highest the workshop makes.
std::string FillItem(const CityModel& city, DefenceWork work);
inline const std::string kFillCountTitle = "请选择添加数量";
// Before the amount slider opens: refused with "当前仓库无城墙砖" / "当前仓库无陷阱" when the
// warehouse lacks the item.
Outcome CheckFillStock(const CityModel& city, DefenceWork work);
// The slider's maximum: the smaller of the stock and the room left in the work.
std::int64_t FillMaximum(const CityModel& city, DefenceWork work);

}  // namespace orvan::actions
