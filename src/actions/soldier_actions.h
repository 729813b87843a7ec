#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "actions/order_menu.h"
#include "actions/outcome.h"
#include "model/records_fwd.h"

// The soldier screen and its training dialogs: what they show of stacks and training orders.
// Training, its speed-ups and cancellation and a dismissal are commands (actions/command.h). Every
// function takes the game-state lock itself.
namespace orvan::actions {

// A stack stationed in the city, as its row shows it (strengths cut to whole numbers).
struct StackRow {
  std::string name;
  std::string hp;
  std::string attr;
  std::string def;
  std::string count;
  std::string type;
};
// The city's stacks in the map's order, without the empty ones.
std::vector<StackRow> StackRows(const CityModel& city);

// A training order as its row shows it ("数量:5", "剩余时间:00:00:50").
struct TrainingOrderRow {
  std::string name;
  std::string count;
  std::string time;
  std::uint64_t order = 0;  // the serial of the order the row shows, for its menu
};
std::vector<TrainingOrderRow> TrainingOrderRows(const CityModel& city);
std::string TrainingTimeText(const SoldierModel& order);
// The same for the order of that serial in `city`; "" once it has left the queue.
std::string TrainingTimeText(const CityModel& city, std::uint64_t order);

// A soldier the training dialog offers, with its strengths as printed (17.5) and the equipment
// it is trained from.
struct TrainableRow {
  std::string name;
  int level = 0;
  int type = 0;
  std::string hp;
  std::string attr;
  std::string def;
  std::string need;
};
// By type in the order of each type's first finished building, levels 1 to the highest finished
// level of that type (at most 25, where the level words end).
std::vector<TrainableRow> TrainableRows(const CityModel& city);

// "队列已满" when the training queue holds 8 orders; done otherwise.
Outcome CheckTrainingQueueRoom(const CityModel& city);
// The rules the screens show beside the lists: "至多8队" over the queue, and what one soldier
// takes, "每名士兵消耗一件装备,训练10小时", over the training dialog.
std::string TrainingQueueLimitText();
std::string TrainingRuleText();
inline const std::string kTrainingCountTitle = "请选择招募数量";
// The count dialog's maximum: the city's stock of the soldier's equipment.
std::int64_t TrainingMaximum(const CityModel& city, const std::string& soldierName);
// What a soldier costs before its count is asked: "每名1件装备 · 00:00:10 · 库存12件", the price Train
// charges each soldier and the city's stock of the equipment.
std::string TrainingPriceText(const CityModel& city, const std::string& soldierName);

// The order menu ("请选择") and its confirmations, for the order of that name. The actions name the
// order by its serial, which stays its own while orders before it leave the queue.
inline const std::string kTrainingMenuTitle = "请选择";

}  // namespace orvan::actions
