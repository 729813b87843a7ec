/*
 * Builds the soldier screen's rows and texts and runs the commands that dismiss a stack or train,
 * speed up and cancel orders. What can be trained is derived from the city's finished buildings,
 * and Train looks its soldier up in the same list the dialog shows, so both follow one rule. An
 * order in soldierBuildList is known by its serial, which the rows hand out and the speed-up and
 * cancel commands bring back. Functions that take the game-state lock call one another while
 * holding it, so that lock has to be re-entrant.
 */
#include "actions/soldier_actions.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "actions/action_rules.h"
#include "actions/command_body.h"
#include "actions/number_text.h"
#include "actions/quote_text.h"
#include "model/build_model.h"
#include "model/city_model.h"
#include "model/common.h"
#include "model/game_state_lock.h"
#include "model/orvan_global.h"
#include "model/prop_model.h"
#include "model/soldier_model.h"
#include "model/x_utils.h"

namespace orvan::actions {
namespace {

using detail::Charged;
using detail::kGoldShort;

constexpr std::int64_t kHoursPerSoldier = 10;

// A type without an entry in the map gives an empty word, so its row is still shown.
std::string TypeWord(int type) {
  const auto word = Common::soldierTypeMap().find(type);
  return word == Common::soldierTypeMap().end() ? std::string() : word->second;
}

// L x 0.5 x the type's base value, uncut: the training dialog shows 17.5 where a stack shows 17.
std::string OfferedStrength(int level, const std::map<int, int>& baseValues, int type) {
  // A type without a base value counts as 0. Level 5 with a base value of 7 gives 5 x 0.5 x 7 =
  // 17.5.
  const auto base = baseValues.find(type);
  return DecimalText(base == baseValues.end() ? 0.0 : level * 0.5 * base->second);
}

// The trainable types and the highest finished level of each, in the order of each type's first
// finished building.
std::vector<std::pair<int, int>> TrainableTypes(const CityModel& city) {
  // A vector searched from the front keeps the order of first appearance, which a map keyed by
  // type would lose. Finished plots of type 2 at level 3, type 1 at level 4 and type 2 at level 5
  // give (2, 5), (1, 4).
  std::vector<std::pair<int, int>> types;
  for (const BuildModel& plot : city.buildList) {
    if (!plot.IsBuild()) continue;
    const int* type = Common::soldierBuildTypeMap().Find(plot.Name());
    if (type == nullptr) continue;
    auto known =
        std::find_if(types.begin(), types.end(), [&](const auto& entry) { return entry.first == *type; });
    if (known == types.end()) {
      types.emplace_back(*type, plot.Level());
    } else {
      known->second = std::max(known->second, plot.Level());
    }
  }
  return types;
}

std::optional<TrainableRow> FindTrainable(const CityModel& city, const std::string& soldierName) {
  // The list is built anew for each call and dies with it, so the row is returned as a copy. The
  // lookup is by exact name.
  for (const TrainableRow& row : TrainableRows(city)) {
    if (row.name == soldierName) return row;
  }
  return std::nullopt;
}

Outcome OrderGone() { return Outcome::Refused("该队列已完成"); }

}  // namespace

std::vector<StackRow> StackRows(const CityModel& city) {
  GameStateLock lock;
  std::vector<StackRow> rows;
  for (const auto& [name, stack] : city.soldierMap) {
    if (stack.count <= 0) continue;
    rows.push_back({stack.Name(), std::to_string(stack.GetHp()), std::to_string(stack.GetAttr()),
                    std::to_string(stack.GetDef()), std::to_string(stack.count), TypeWord(stack.Type())});
  }
  return rows;
}

namespace detail {

Outcome Run(Step& step, OrvanGlobal& state, const Dismiss& command) {
  const auto [city, refusal] = PlayersCommandCity(state, command.city);
  if (city == nullptr) return refusal;
  // The name is the map's key, and the whole stack goes with it: there is no dismissal of a part.
  if (!city->soldierMap.Contains(command.stack)) return Outcome::Refused("当前城池没有" + command.stack);
  if (step.StopsBeforeChange({"确认解散" + command.stack + "么？\n注:解散将永久消失", 0, 0})) return {};
  city->soldierMap.Erase(command.stack);
  return Outcome::Done("解散成功");
}

}  // namespace detail

std::string TrainingTimeText(const SoldierModel& order) {
  GameStateLock lock;
  return "剩余时间:" + XUtils::Sec_to_hms(order.time);
}

std::vector<TrainingOrderRow> TrainingOrderRows(const CityModel& city) {
  GameStateLock lock;
  std::vector<TrainingOrderRow> rows;
  for (const SoldierModel& order : city.soldierBuildList) {
    rows.push_back(
        {order.Name(), "数量:" + std::to_string(order.count), TrainingTimeText(order), order.OrderSerial()});
  }
  return rows;
}

std::string TrainingTimeText(const CityModel& city, std::uint64_t order) {
  GameStateLock lock;
  // The serial is searched for rather than a position, because positions shift when an earlier
  // order leaves the queue.
  const auto queued = std::find_if(city.soldierBuildList.begin(), city.soldierBuildList.end(),
                                   [&](const SoldierModel& held) { return held.OrderSerial() == order; });
  return queued == city.soldierBuildList.end() ? std::string() : TrainingTimeText(*queued);
}

std::vector<TrainableRow> TrainableRows(const CityModel& city) {
  GameStateLock lock;
  std::vector<TrainableRow> rows;
  for (const auto& [type, highest] : TrainableTypes(city)) {
    // Each level up to the highest gets its own row, so a type whose best building stands at 3
    // offers levels 1, 2 and 3. The lower bound of the two limits ends the loop, since SoldierName
    // has words only up to kMaxLevel.
    for (int level = Common::kMinLevel; level <= std::min(highest, Common::kMaxLevel); ++level) {
      const std::string name = Common::SoldierName(level, type);
      rows.push_back({name, level, type, OfferedStrength(level, Common::soldierHpMap(), type),
                      OfferedStrength(level, Common::soldierAttrMap(), type),
                      OfferedStrength(level, Common::soldierDefMap(), type), Common::EquipmentName(name)});
    }
  }
  return rows;
}

std::string TrainingQueueLimitText() { return "至多" + std::to_string(detail::kMaxOrders) + "队"; }

std::string TrainingRuleText() {
  return "每名士兵消耗一件装备,训练" + std::to_string(kHoursPerSoldier) + "小时";
}

Outcome CheckTrainingQueueRoom(const CityModel& city) {
  GameStateLock lock;
  // Compared before the new order is added: with one place left the order still fits, and at
  // kMaxOrders the queue is full.
  if (city.soldierBuildList.size() >= detail::kMaxOrders) return Outcome::Refused(detail::kQueueFull);
  return Outcome::Done();
}

std::int64_t TrainingMaximum(const CityModel& city, const std::string& soldierName) {
  GameStateLock lock;
  const PropModel* stock = city.warehouse.Find(Common::EquipmentName(soldierName));
  // No entry and a negative count both read as 0, so callers can use the result as an upper limit
  // without a further check.
  return stock == nullptr ? 0 : std::max<std::int64_t>(stock->count, 0);
}

std::string TrainingPriceText(const CityModel& city, const std::string& soldierName) {
  const Quote each{{}, 0, kHoursPerSoldier};
  return "每名1件装备 · " + QuoteDuration(each) + " · 库存" +
         std::to_string(TrainingMaximum(city, soldierName)) + "件";
}

namespace {

Quote TrainingMenuQuote(const std::string& orderName, OrderChoice choice) {
  switch (choice) {
    case OrderChoice::kAdvertisement:
      return {"确认观看广告加速一半建造时间吗？", 0, 0};
    case OrderChoice::kCancel:
      return {"确认取消" + orderName + "建造队列吗?\n注:取消资源将消失", 0, 0};
    default: {
      // Only a choice with a gold speed-up may reach this dereference. SpeedUpTraining has refused
      // the others before it asks for the quote, and the other callers pass choices handled in the
      // cases above.
      const GoldSpeedUp speedUp = *GoldSpeedUpOf(choice);
      // The screens show a game hour as one second, so 60 hours read as a minute: a speed-up of
      // 1800 hours is announced as 30.
      const std::string minutes = std::to_string(speedUp.hours / 60);
      return {"确认使用" + std::to_string(speedUp.price) + "铜钱加速" + minutes + "分钟吗？", speedUp.price,
              speedUp.hours};
    }
  }
}

}  // namespace

namespace detail {

Outcome Run(Step& step, OrvanGlobal& state, const Train& command) {
  const auto [city, refusal] = PlayersCommandCity(state, command.city);
  if (city == nullptr) return refusal;
  // Run again here although the dialog can ask it earlier, because the queue may have filled
  // between the dialog and the command.
  if (Outcome room = CheckTrainingQueueRoom(*city); !room.done) return room;
  const std::optional<TrainableRow> row = FindTrainable(*city, command.soldier);
  if (!row) return Outcome::Refused("当前城池无法训练" + command.soldier);
  if (command.count <= 0) return Outcome::Refused("征兵数量不能小于0");
  const std::int64_t maximum = TrainingMaximum(*city, command.soldier);
  if (maximum <= 0 || command.count > maximum) return Outcome::Refused(row->need + "不足");
  // One time covers the whole order: 5 soldiers at 10 hours each make 50. The multiplication
  // saturates, so a huge count cannot wrap round to a short or negative time.
  const std::int64_t hours = SaturatingMultiply(command.count, kHoursPerSoldier);
  if (step.StopsBeforeChange({{}, 0, hours})) return {};
  // The equipment is taken before the order is queued, and a failure ends the command here, so no
  // order is queued without its equipment having been paid.
  if (!city->ReduceProp(row->need, command.count)) return Outcome::Refused(row->need + "不足");
  SoldierModel order(row->name, row->level);
  order.count = command.count;
  order.time = hours;
  // The order is moved from and must not be read afterwards; the outcome below uses the local
  // hours instead.
  city->QueueSoldiers(std::move(order));
  return Charged("已成功加入队列", 0, hours);
}

Outcome Run(Step& step, OrvanGlobal& state, const SpeedUpTraining& command) {
  const auto [city, refusal] = PlayersCommandCity(state, command.city);
  if (city == nullptr) return refusal;
  const std::optional<GoldSpeedUp> speedUp = GoldSpeedUpOf(command.choice);
  if (!speedUp) return Outcome::Refused("该操作不是铜钱加速");
  // An order the clock has finished meanwhile has nothing left to speed up; it keeps the gold.
  SoldierModel* queued = city->FindTrainingOrder(command.order);
  if (queued == nullptr) return OrderGone();
  // The question needs the order's name, which is why the order is looked up before the step may
  // stop.
  if (step.StopsBeforeChange(TrainingMenuQuote(queued->Name(), command.choice))) return {};
  // The gold goes first: when the city is short of it, the order's time is left as it was.
  if (!city->ReduceGolds(speedUp->price)) return Outcome::Refused(kGoldShort);
  queued->time = SaturatingSubtract(queued->time, speedUp->hours);
  // The hours reported are those the order still has to run, whereas Train reports the full time
  // of a new order.
  return Charged({}, speedUp->price, queued->time);
}

Outcome Run(Step& step, OrvanGlobal& state, const CancelTraining& command) {
  const auto [city, refusal] = PlayersCommandCity(state, command.city);
  if (city == nullptr) return refusal;
  const SoldierModel* queued = city->FindTrainingOrder(command.order);
  if (queued == nullptr) return OrderGone();
  // The name is read before DropTrainingOrder, after which the pointer must no longer be used.
  // Nothing is given back to the warehouse, as the question warns.
  if (step.StopsBeforeChange(TrainingMenuQuote(queued->Name(), OrderChoice::kCancel))) return {};
  city->DropTrainingOrder(command.order);
  return Outcome::Done("取消成功");
}

// The advertisement's question is the one the order menu asks; the reward is granted in
// reward_actions.cpp.
Quote TrainingAdvertisementQuote() { return TrainingMenuQuote({}, OrderChoice::kAdvertisement); }

}  // namespace detail

}  // namespace orvan::actions
