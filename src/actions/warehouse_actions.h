#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "actions/order_menu.h"
#include "actions/outcome.h"
#include "model/records_fwd.h"

// The warehouse screen and the workshop dialogs: what they show of goods and production orders.
// Discarding, producing, the speed-ups and cancellation are commands (actions/command.h). Every
// function takes the game-state lock itself.
namespace orvan::actions {

// Goods as their row shows them: a price only for goods for sale ("-" otherwise), "是"/"否".
struct GoodsRow {
  std::string name;
  std::string count;
  std::string price;
  std::string isSale;
};
std::vector<GoodsRow> GoodsRows(const CityModel& city);

inline const std::string kGoodsMenuTitle = "请选择";
inline const std::string kDiscardOption = "丢弃";

// A product of the workshop and what one unit costs ("铜钱x10").
struct Product {
  std::string name;
  std::string need;
};
// Five products per level, from 1 to the highest level among the city's workshops (finished or
// not, at most 25, where the level words end); none without a workshop.
std::vector<Product> Products(const CityModel& city);

// A production order as its row shows it.
struct ProductionOrderRow {
  std::string name;
  std::string count;
  std::string time;
  std::uint64_t order = 0;  // the serial of the order the row shows, for its menu
};
std::vector<ProductionOrderRow> ProductionOrderRows(const CityModel& city);

// "队列已满" when the workshop queue holds 8 orders; done otherwise.
Outcome CheckProductionQueueRoom(const CityModel& city);
// What one unit takes, shown over the list of products: "每件产品耗铜钱10,生产10小时".
std::string ProductionRuleText();
inline const std::string kProductionCountTitle = "请选择生产数量";
inline const std::string kProductionPayment = "铜钱";
// The count dialog's maximum: as many units as the city's gold pays for.
std::int64_t ProductionMaximum(const CityModel& city);

// The order menu ("请选择操作") and its confirmations.
inline const std::string kProductionMenuTitle = "请选择操作";
// Orders are named by their serial (WorkshopQueue::SerialAt); one that has left the queue meanwhile is
// "该队列已完成".

}  // namespace orvan::actions
