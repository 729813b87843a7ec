// The hourly development of a computer-run city: building to its plan, upgrades, workshop orders,
// equipment turned into soldiers, recruiting and the daily income, all free of charge.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ai/random_pick.h"
#include "engine/t_utils.h"
#include "model/build_model.h"
#include "model/city_model.h"
#include "model/common.h"
#include "model/defense_model.h"
#include "model/general_utils.h"
#include "model/goods_key.h"
#include "model/orvan_global.h"
#include "model/prop_model.h"
#include "model/saturating.h"
#include "model/soldier_model.h"
#include "model/text_utils.h"
#include "model/x_utils.h"

namespace orvan {
namespace {

constexpr int kIncomeHour = 1;
constexpr int kBuildHour = 2;
constexpr int kWarHour = 3;
// A computer city stops queueing once it holds more than this many orders in a queue.
constexpr std::size_t kMaxQueuedOrders = 7;
constexpr int kMaxDailyIncome = 200;

// "1 in 100": a draw from 1 to 100 hitting one fixed value, a different value for each rule.
bool OneInHundred(int hit) { return XUtils::GetRandomNumInt(1, 100) == hit; }
// "1 in 11": a draw from 0 to 10 hitting 5.
bool OneInEleven() { return XUtils::GetRandomNumInt(0, 10) == 5; }

// The plan names a building for each of the first plots only; a plot the city gained by growing
// beyond its plan is built from the same pool the plan was drawn from, so growing cities go on
// building.
const std::string& PlannedBuilding(const CityModel& city, std::size_t plot) {
  if (plot < city.aiBuildList.size()) return city.aiBuildList[plot];
  return PickAtRandom(Common::aiBuildPool());
}

// The level words name levels 1 to 25 only; a workshop above that orders the goods of level 25.
int OrderLevel(int workshopLevel) { return std::min(workshopLevel, Common::kMaxLevel); }

// The goods a computer's workshop makes ("三级弓兵装备", "三级陷阱", …), made once for every level of
// the level words and kept for the run, in the order of the draw that picks one. A level without a
// word (none below 1) names goods with none, as the words' table gives for it.
const std::vector<GoodsName>& WorkshopGoodsOfLevel(int level) {
  static const std::vector<std::string> kGoods = {"步兵装备", "弓兵装备", "骑兵装备", "陷阱", "砖"};
  static const std::vector<std::vector<std::string>> kTexts = [] {
    std::vector<std::vector<std::string>> texts(Common::kMaxLevel + 1);
    for (int each = 0; each <= Common::kMaxLevel; ++each) {
      for (const std::string& goods : kGoods) texts[each].push_back(Common::LevelWord(each) + "级" + goods);
    }
    return texts;
  }();
  static const std::vector<std::vector<GoodsName>> kNames = [] {
    std::vector<std::vector<GoodsName>> names(kTexts.size());
    for (std::size_t each = 0; each < kTexts.size(); ++each) {
      for (const std::string& text : kTexts[each]) names[each].push_back(GoodsName::Kept(text));
    }
    return names;
  }();
  return kNames[static_cast<std::size_t>(std::max(level, 0))];
}

// The soldiers that equipment trains: its name without "装备" ("二级步兵装备" trains "二级步兵").
// Names of the workshop's own form end in the word and hold it once, and are cut without a copy of
// the whole name; any other name loses every "装备" it holds.
std::string SoldiersTrainedBy(std::string_view equipment) {
  static constexpr std::string_view kEquipment = "装备";
  if (equipment.ends_with(kEquipment) && equipment.find(kEquipment) == equipment.size() - kEquipment.size()) {
    return std::string(equipment.substr(0, equipment.size() - kEquipment.size()));
  }
  return ReplaceAll(std::string(equipment), kEquipment, "");
}

// The chance of recruiting falls as the city gathers generals; more than 30 and it stops.
bool RecruitsToday(std::size_t generals) {
  if (generals > 30) return false;
  const int draw = XUtils::GetRandomNumInt(1, 10);
  if (generals <= 4) return draw <= 7;
  if (generals <= 9) return draw <= 4;
  return draw == 8;
}

void RaiseDefence(CityModel& city) {
  const std::size_t which =
      XUtils::GetRandomNumInt(1, 2) == 1 ? CityModel::kWallIndex : CityModel::kTrapIndex;
  if (which >= city.defensesList.size()) return;
  DefenseModel& defence = city.defensesList[which];
  defence.Up();
  defence.FillToCapacity();
}

void CollectDailyIncome(CityModel& city) {
  AddSaturating(city.golds, XUtils::GetRandomNumInt(1, kMaxDailyIncome));
  city.AddFood(XUtils::GetRandomNumInt(1, kMaxDailyIncome));
}

}  // namespace

void TUtils::RunAI(OrvanGlobal& state, CityModel& city) {
  const int hour = state.timeDate.hour;
  RunAIBuild(state, city);
  RunAIProp(city);
  if (hour == kIncomeHour) {
    RunAISoldier(city);
    RunAiGeneral(city);
    CollectDailyIncome(city);
  }
  if (hour == kWarHour) RunAiAttr(state, city);
}

void TUtils::RunAIBuild(const OrvanGlobal& state, CityModel& city) {
  if (state.timeDate.hour != kBuildHour) return;
  for (std::size_t plot = 0; plot < city.buildList.size(); ++plot) {
    if (city.buildList.IsEmptyPlot(plot)) {
      city.buildList.BuildAI(plot, PlannedBuilding(city, plot), state.difficulty);
    } else if (OneInHundred(40)) {
      city.buildList.UpdateAI(plot, state.difficulty);
    }
  }
  if (OneInHundred(30)) city.UpForAi();
  if (OneInHundred(20)) RaiseDefence(city);
}

void TUtils::RunAIProp(CityModel& city) {
  if (city.propBuildList.size() > kMaxQueuedOrders) return;
  const int workshop = city.WorkshopLevel();
  if (workshop == 0 || !OneInEleven()) return;
  const std::vector<GoodsName>& goods = WorkshopGoodsOfLevel(OrderLevel(workshop));
  PropModel order(PickAtRandom(goods));
  order.count = XUtils::GetRandomNumInt(1, 100);
  order.time = order.count * 10;
  city.propBuildList.Queue(std::move(order));
}

void TUtils::RunAISoldier(CityModel& city) {
  // Checked once: one call may queue more orders than the limit.
  if (city.soldierBuildList.size() > kMaxQueuedOrders) return;
  PropMap& warehouse = city.warehouse;
  if (warehouse.FlaggedCount() == 0) return;
  // The walk goes from the first equipment to the last: the goods before and after are not read.
  std::size_t equipmentLeft = warehouse.FlaggedCount();
  for (std::size_t index = warehouse.FirstFlagged(); equipmentLeft > 0; ++index) {
    const GoodsKey& facts = warehouse.FactsAt(index);
    if (!facts.IsTrainingEquipment()) continue;
    --equipmentLeft;
    const auto& [name, goods] = warehouse.At(index);
    // The order is made first, still empty, and a new stack is a copy of it: the soldiers' kind is
    // read from their name once.
    SoldierModel order(SoldiersTrainedBy(name), facts.level);
    // A handful of soldiers joins at once; all of the equipment goes into training as well.
    city.AddSoldiersLike(order, XUtils::GetRandomNumInt(1, 10));
    order.count = goods.count;
    order.time = SaturatingMul<std::int64_t>(goods.count, 10);
    city.QueueSoldiers(std::move(order));
  }
  // The flagged goods of a warehouse are its training equipment.
  warehouse.EraseFlagged();
}

void TUtils::RunAiGeneral(CityModel& city) {
  if (!RecruitsToday(city.generalList.size())) return;
  city.generalList.push_back(GeneralUtils::createPerson(XUtils::GetRandomNumInt(0, 4)));
}

}  // namespace orvan
