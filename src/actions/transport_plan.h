#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "actions/command.h"
#include "actions/outcome.h"
#include "model/ordered_map.h"
#include "model/records_fwd.h"

namespace orvan::actions {

// The transport screen: gold and food planned city by city from the player's other cities to one
// target city, then sent as convoys in one step.

inline constexpr const char* kTransportMenuTitle = "请选择操作";
inline const std::vector<std::string> kTransportMenuEntries = {"添加粮食", "添加铜钱", "所有铜钱",
                                                               "所有粮食", "取消铜钱", "取消粮食"};
inline constexpr const char* kFoodSliderTitle = "请选择运输粮食数";
inline constexpr const char* kGoldSliderTitle = "请选择运输铜钱数";
inline constexpr const char* kAllFoodsQuestion = "确认一键运输所有粮食吗?";
inline constexpr const char* kAllGoodsQuestion = "确认一键运输所有铜钱吗?";
inline constexpr const char* kCancelFoodsQuestion = "确认取消所有粮食吗？";
inline constexpr const char* kCancelGoodsQuestion = "确认取消所有铜钱吗?";
inline constexpr const char* kSubmitQuestion = "确定执行运输操作?";

// One row of the screen: a source city, what it has and what is planned from it.
struct TransportRow {
  int cityId = 0;
  std::string name;
  std::int64_t gold = 0;
  std::int64_t food = 0;
  std::int64_t plannedGold = 0;
  std::int64_t plannedFood = 0;
};

// One opening of the screen. Opening stops the game clock, so nothing planned changes under the
// plan; Submit and Back start it again, but only when it was running at the opening, so a game the
// player had paused stays paused. A plan dropped without either leaves the clock alone (the home
// screen that replaced it starts the clock itself). Every member takes the game-state lock itself.
class TransportPlan {
 public:
  TransportPlan(OrvanGlobal& state, int targetId);
  TransportPlan(const TransportPlan&) = delete;
  TransportPlan& operator=(const TransportPlan&) = delete;

  // Refused when `cityId` is not a city of the player, the only kind of city supplied.
  static Outcome CheckTarget(const OrvanGlobal& state, int cityId);

  int TargetId() const { return targetId_; }
  // The player's cities at the opening, the target left out, in map order.
  std::vector<TransportRow> Rows() const;
  TransportRow Row(int sourceId) const;

  // The sliders' maximum: what the source has and is not planned yet.
  std::int64_t GoldSliderMaximum(int sourceId) const;
  std::int64_t FoodSliderMaximum(int sourceId) const;
  // A slider's result added to the plan ("数量必须大于0" for 0 or less).
  Outcome AddGold(int sourceId, std::int64_t amount);
  Outcome AddFood(int sourceId, std::int64_t amount);
  // The source's whole gold or food, replacing its plan, also when that is 0.
  Outcome PlanAllGold(int sourceId);
  Outcome PlanAllFood(int sourceId);
  Outcome CancelGold(int sourceId);
  Outcome CancelFood(int sourceId);

  // The screen's buttons: every source with some gold (food) plans all of it; or every plan of
  // gold (food) is dropped.
  Outcome AllGoods();
  Outcome AllFoods();
  Outcome CancelAllGoods();
  Outcome CancelAllFoods();

  // The plan as the command it is carried out by (its gold entries, then its food, each in the
  // order planned).
  Transport SubmitCommand() const;
  // Applies it and closes the plan: one convoy per gold entry and one per food entry, 24 hours per
  // grid step; an entry its source no longer covers is skipped. "执行成功", also for an empty plan,
  // as the screen has it; refused only if a source or the target is no longer the player's.
  Outcome Submit();
  // Refused ("没有要运输的铜钱或粮食") while no entry plans any gold or food, for a caller that
  // would not report a plan that carries nothing as done (orvan-cli act).
  static inline const std::string kNothingPlanned = "没有要运输的铜钱或粮食";
  Outcome CheckSomethingPlanned() const;
  // Leaves without sending.
  Outcome Back();

 private:
  using Amounts = OrderedMap<int, std::int64_t>;

  CityModel* Source(int sourceId) const;
  static std::int64_t Planned(const Amounts& amounts, int sourceId);
  Outcome Add(Amounts& amounts, int sourceId, std::int64_t amount, std::int64_t maximum);
  void Close();
  void ResumeClock();

  StatePtr game_;
  int targetId_;
  // The ids of the player's cities other than the target, as they were when the plan opened.
  std::vector<int> sourceIds_;
  Amounts goodsMap_;
  Amounts foodsMap_;
  bool clockWasRunning_ = false;
  bool closed_ = false;
};

}  // namespace orvan::actions
