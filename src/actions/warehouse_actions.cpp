/*
 * Builds the texts of the warehouse and workshop screens from a city's records and carries out the
 * commands given there. The Run overloads share one order: find the player's city, refuse what
 * cannot be done, offer a quote to the step, and change the city only if the step does not stop
 * there. Gold is taken before an order is queued or shortened, so a failed payment leaves the
 * queue as it was. Rows and commands meet through an order's serial, which still names the same
 * order after others have left the queue.
 */
#include "actions/warehouse_actions.h"

#include <algorithm>
#include <memory>
#include <string>

#include "actions/action_rules.h"
#include "actions/command_body.h"
#include "model/build_model.h"
#include "model/city_model.h"
#include "model/common.h"
#include "model/game_state_lock.h"
#include "model/orvan_global.h"
#include "model/prop_model.h"
#include "model/x_utils.h"

namespace orvan::actions {
namespace {

using detail::Charged;
using detail::kGoldShort;

constexpr std::int64_t kGoldPerUnit = 10;
constexpr std::int64_t kHoursPerUnit = 10;

const std::vector<std::string>& ProductKinds() {
  static const std::vector<std::string> kinds{"级步兵装备", "级弓兵装备", "级骑兵装备", "级陷阱", "级砖"};
  return kinds;
}

// Compares with the list the dialog would show now, so the name must match in full, level word
// included, and a product above the present workshop level is refused.
bool Offers(const CityModel& city, const std::string& productName) {
  const std::vector<Product> products = Products(city);
  return std::any_of(products.begin(), products.end(),
                     [&](const Product& p) { return p.name == productName; });
}

Outcome OrderGone() { return Outcome::Refused("该队列已完成"); }

}  // namespace

std::vector<GoodsRow> GoodsRows(const CityModel& city) {
  GameStateLock lock;
  std::vector<GoodsRow> rows;
  for (const auto& [name, goods] : city.warehouse) {
    const bool forSale = goods.isSale != 0;
    rows.push_back({goods.name, std::to_string(goods.count), forSale ? std::to_string(goods.price) : "-",
                    forSale ? "是" : "否"});
  }
  return rows;
}

namespace detail {

// The whole stack goes, whatever its count. The goods are looked up before the question, so nobody
// is asked to confirm discarding something that is not there.
Outcome Run(Step& step, OrvanGlobal& state, const Discard& command) {
  const auto [city, refusal] = PlayersCommandCity(state, command.city);
  if (city == nullptr) return refusal;
  if (!city->warehouse.Contains(command.goods)) return Outcome::Refused("仓库中没有" + command.goods);
  if (step.StopsBeforeChange({"确认丢弃" + command.goods + "吗?", 0, 0})) return {};
  city->warehouse.Erase(command.goods);
  return Outcome::Done("丢弃成功");
}

}  // namespace detail

std::vector<Product> Products(const CityModel& city) {
  GameStateLock lock;
  std::vector<Product> products;
  // A workshop of level 3 gives 3 x 5 = 15 products, the lower levels first; one of level 30 is
  // cut to 25 and gives 125.
  const int highest = std::min(city.WorkshopLevel(), Common::kMaxLevel);
  for (int level = Common::kMinLevel; level <= highest; ++level) {
    for (const std::string& kind : ProductKinds()) {
      products.push_back({Common::LevelWord(level) + kind, "铜钱x" + std::to_string(kGoldPerUnit)});
    }
  }
  return products;
}

std::vector<ProductionOrderRow> ProductionOrderRows(const CityModel& city) {
  GameStateLock lock;
  std::vector<ProductionOrderRow> rows;
  const WorkshopQueue& queue = city.propBuildList;
  for (std::size_t place = 0; place < queue.size(); ++place) {
    const PropModel& order = queue[place];
    // The serial is read under the same lock as the texts, so the menu opened from a row acts on
    // the order that the row describes.
    rows.push_back(
        {order.name, std::to_string(order.count), XUtils::Sec_to_hms(order.time), queue.SerialAt(place)});
  }
  return rows;
}

std::string ProductionRuleText() {
  return "每件产品耗铜钱" + std::to_string(kGoldPerUnit) + ",生产" + std::to_string(kHoursPerUnit) + "小时";
}

Outcome CheckProductionQueueRoom(const CityModel& city) {
  GameStateLock lock;
  if (city.propBuildList.size() >= detail::kMaxOrders) return Outcome::Refused(detail::kQueueFull);
  return Outcome::Done();
}

std::int64_t ProductionMaximum(const CityModel& city) {
  GameStateLock lock;
  // Negative gold counts as none, and the division rounds down: 1259 gold pays for 125 units and
  // leaves 9.
  return std::max<std::int64_t>(city.golds, 0) / kGoldPerUnit;
}

namespace {

// The default branch dereferences the speed-up without a test, so a choice passed here must be the
// advertisement, the cancellation or one that GoldSpeedUpOf knows.
Quote ProductionMenuQuote(OrderChoice choice) {
  switch (choice) {
    case OrderChoice::kAdvertisement:
      return {"确认观看广告减少一半生产时间吗？", 0, 0};
    case OrderChoice::kCancel:
      return {"确认取消该操作吗?\n注:取消不退还材料", 0, 0};
    default: {
      const GoldSpeedUp speedUp = *GoldSpeedUpOf(choice);
      // A game hour lasts one real second, so 60 hours make a minute: 600 hours read as 10
      // minutes. A remainder below 60 is dropped from the text but not from the quote's hours.
      const std::string minutes = std::to_string(speedUp.hours / 60);
      return {"确认使用" + std::to_string(speedUp.price) + "铜钱加速" + minutes + "分钟吗", speedUp.price,
              speedUp.hours};
    }
  }
}

}  // namespace

namespace detail {

// Five units cost 50 gold and take 50 hours as a single order, so the queue's limit counts orders
// and not units.
Outcome Run(Step& step, OrvanGlobal& state, const Produce& command) {
  const auto [city, refusal] = PlayersCommandCity(state, command.city);
  if (city == nullptr) return refusal;
  if (Outcome room = CheckProductionQueueRoom(*city); !room.done) return room;
  if (!Offers(*city, command.product)) return Outcome::Refused("当前工部无法生产" + command.product);
  if (command.count <= 0) return Outcome::Refused("生产数量不能小于0");
  const std::int64_t maximum = ProductionMaximum(*city);
  // count <= maximum keeps count x 10 within the city's gold, so the price cannot wrap.
  if (maximum <= 0 || command.count > maximum) return Outcome::Refused(kProductionPayment + "不足");
  const std::int64_t price = command.count * kGoldPerUnit;
  // The bound on count covers this product too, because both factors are 10; a larger hour factor
  // would need a bound of its own.
  const std::int64_t hours = command.count * kHoursPerUnit;
  if (step.StopsBeforeChange({{}, price, hours})) return {};
  if (!city->ReduceGolds(price)) return Outcome::Refused(kGoldShort);
  PropModel order(command.product, command.count);
  order.time = hours;
  city->propBuildList.Queue(std::move(order));
  return Charged("已成功加入生产队列", price, hours);
}

Outcome Run(Step& step, OrvanGlobal& state, const SpeedUpProduction& command) {
  const auto [city, refusal] = PlayersCommandCity(state, command.city);
  if (city == nullptr) return refusal;
  const std::optional<GoldSpeedUp> speedUp = GoldSpeedUpOf(command.choice);
  // This test must come before the quote below, which relies on the choice being a gold speed-up.
  if (!speedUp) return Outcome::Refused("该操作不是铜钱加速");
  // An order the clock has finished meanwhile has nothing left to speed up; it keeps the gold.
  PropModel* order = city->propBuildList.Find(command.order);
  if (order == nullptr) return OrderGone();
  if (step.StopsBeforeChange(ProductionMenuQuote(command.choice))) return {};
  if (!city->ReduceGolds(speedUp->price)) return Outcome::Refused(kGoldShort);
  order->time = SaturatingSubtract(order->time, speedUp->hours);
  // The last value is the time the order still needs after the cut, not the hours that were
  // bought.
  return Charged({}, speedUp->price, order->time);
}

// Nothing is paid back: the city's gold is left alone, as the confirmation text warns. An order
// that has already left the queue is reported before any question is put.
Outcome Run(Step& step, OrvanGlobal& state, const CancelProduction& command) {
  const auto [city, refusal] = PlayersCommandCity(state, command.city);
  if (city == nullptr) return refusal;
  if (city->propBuildList.Find(command.order) == nullptr) return OrderGone();
  if (step.StopsBeforeChange(ProductionMenuQuote(OrderChoice::kCancel))) return {};
  city->propBuildList.Cancel(command.order);
  return Outcome::Done("取消成功");
}

Quote ProductionAdvertisementQuote() { return ProductionMenuQuote(OrderChoice::kAdvertisement); }

}  // namespace detail

}  // namespace orvan::actions
