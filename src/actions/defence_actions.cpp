/*
 * Serves the defence screen from the wall's and the traps' records in a city, and carries out the
 * two commands that change them. One lookup finds the record for a work; where a city lacks it,
 * the screen gets empty texts or 0 and the commands refuse. Both commands put the checks that only
 * read first, then the point where a step may stop, then the payment in gold or goods, and touch
 * the record last. The screen functions call one another with the game-state lock already held, so
 * that lock has to allow nesting.
 */
#include "actions/defence_actions.h"

#include <algorithm>
#include <string>

#include "actions/action_rules.h"
#include "actions/command_body.h"
#include "actions/quote_text.h"
#include "engine/prices.h"
#include "model/city_model.h"
#include "model/common.h"
#include "model/defense_model.h"
#include "model/game_state_lock.h"
#include "model/orvan_global.h"
#include "model/prop_model.h"
#include "model/x_utils.h"

namespace orvan::actions {
namespace {

using detail::Charged;

// The work's record, or nullptr where the city lacks it; const or not as the city is.
template <class City>
auto* Work(City& city, DefenceWork work) {
  // Both works sit in one list at fixed indexes. The list may be shorter than the index, hence the
  // size test before the element is taken.
  const std::size_t index = work == DefenceWork::kWall ? CityModel::kWallIndex : CityModel::kTrapIndex;
  return index < city.defensesList.size() ? &city.defensesList[index] : nullptr;
}

bool IsWall(DefenceWork work) { return work == DefenceWork::kWall; }

Outcome NoSuchWork() { return Outcome::Refused("当前城池没有此防御"); }

// A missing item and a negative count both read as 0, so FillMaximum never gets a negative stock.
std::int64_t Stock(const CityModel& city, const std::string& item) {
  const PropModel* stock = city.warehouse.Find(item);
  return stock == nullptr ? 0 : std::max<std::int64_t>(stock->count, 0);
}

// The price text on the card and the charge in Run both come from here, so the player pays what
// was shown. The price and the hours both follow from the present level.
Quote DefenceUpgradeQuote(const CityModel& city, DefenceWork work) {
  const DefenseModel* defence = Work(city, work);
  if (defence == nullptr) return {};
  const std::int64_t price = DefenceUpgradePrice(defence->Level());
  return {std::string(IsWall(work) ? "升级城墙需要铜钱x" : "升级陷阱需要铜钱x") + std::to_string(price),
          price, DefenceUpgradeHours(defence->Level())};
}

}  // namespace

DefenceTexts DefenceTextsOf(const CityModel& city, DefenceWork work) {
  GameStateLock lock;
  const DefenseModel* defence = Work(city, work);
  if (defence == nullptr) return {};
  return {"LV" + std::to_string(defence->Level()), std::string(IsWall(work) ? "耐久值:" : "数量:") +
                                                       std::to_string(defence->Value()) + "/" +
                                                       std::to_string(defence->MaxValue())};
}

DefenceMenu DefenceMenuOf(const CityModel& city, DefenceWork work) {
  GameStateLock lock;
  const DefenseModel* defence = Work(city, work);
  if (defence == nullptr) return {};
  // The remaining time takes the place of the upgrade entry, so filling stays the second option in
  // both menus.
  if (defence->IsBuild()) return {"请选择", {XUtils::Sec_to_hms(defence->Time()), kDefenceFillOption}, true};
  return {"请选择", {kDefenceUpgradeOption, kDefenceFillOption}, false};
}

std::string DefenceUpgradePriceText(const CityModel& city, DefenceWork work) {
  GameStateLock lock;
  const DefenseModel* defence = Work(city, work);
  if (defence == nullptr) return {};
  if (defence->IsBuild()) return "升级中 " + XUtils::Sec_to_hms(defence->Time());
  return kDefenceUpgradeOption + ":" + QuoteText(DefenceUpgradeQuote(city, work));
}

namespace detail {

Outcome Run(Step& step, OrvanGlobal& state, const UpgradeDefence& command) {
  const auto [city, refusal] = PlayersCommandCity(state, command.city);
  if (city == nullptr) return refusal;
  DefenseModel* defence = Work(*city, command.work);
  if (defence == nullptr) return NoSuchWork();
  // DefenseModel::Up ignores a work already being raised; charging for it would lose the gold.
  if (defence->IsBuild()) return Outcome::Refused("当前正在升级中");
  // Tested before the quote, because the quote derives its price from this level.
  if (!IsPricedLevel(defence->Level())) return Outcome::Refused(kBadLevel);
  const Quote quote = DefenceUpgradeQuote(*city, command.work);
  // Nothing has been changed up to here, so a step that stops has its quote and leaves the city as
  // it was.
  if (step.StopsBeforeChange(quote)) return {};
  // The gold goes first: when it falls short, the work has not been raised yet.
  if (!city->ReduceGolds(quote.price)) return Outcome::Refused(kGoldShort);
  defence->Up();
  return Charged({}, quote.price, quote.hours);
}

}  // namespace detail

std::string FillItem(const CityModel& city, DefenceWork work) {
  GameStateLock lock;
  const DefenseModel* defence = Work(city, work);
  // A missing work counts as level 1. The clamp keeps the level within those that have a word, so
  // a work at level 30 asks for the level-25 item.
  const int level =
      std::clamp(defence == nullptr ? 1 : defence->Level(), Common::kMinLevel, Common::kMaxLevel);
  return Common::LevelWord(level) + (IsWall(work) ? "级砖" : "级陷阱");
}

Outcome CheckFillStock(const CityModel& city, DefenceWork work) {
  GameStateLock lock;
  // Asks only whether the warehouse has the item; how much of it may be added is FillMaximum's
  // answer.
  if (!city.warehouse.Contains(FillItem(city, work))) {
    return Outcome::Refused(IsWall(work) ? "当前仓库无城墙砖" : "当前仓库无陷阱");
  }
  return Outcome::Done();
}

std::int64_t FillMaximum(const CityModel& city, DefenceWork work) {
  GameStateLock lock;
  const DefenseModel* defence = Work(city, work);
  if (defence == nullptr) return 0;
  // With 4 of 10 filled the room is 6, and a stock of 3 then makes the maximum 3. A work filled
  // beyond its capacity has a room of 0, not a negative one.
  const std::int64_t room =
      std::max<std::int64_t>(detail::SaturatingSubtract(defence->MaxValue(), defence->Value()), 0);
  return std::min(Stock(city, FillItem(city, work)), room);
}

namespace detail {

Outcome Run(Step& step, OrvanGlobal& state, const FillDefence& command) {
  const auto [city, refusal] = PlayersCommandCity(state, command.city);
  if (city == nullptr) return refusal;
  DefenseModel* defence = Work(*city, command.work);
  if (defence == nullptr) return NoSuchWork();
  if (Outcome stock = CheckFillStock(*city, command.work); !stock.done) return stock;
  // A negative count would pass the maximum test below, so it is refused on its own.
  if (command.count <= 0) return Outcome::Refused("添加数量必须大于0");
  // Never past the work's capacity: the slider stops there, and so does the action.
  if (command.count > FillMaximum(*city, command.work)) return Outcome::Refused("添加失败");
  if (step.StopsBeforeChange()) return {};
  // The goods leave the warehouse before the work is filled; if they cannot be taken, the work
  // keeps its value.
  if (!city->ReduceProp(FillItem(*city, command.work), command.count)) return Outcome::Refused("添加失败");
  defence->Fill(command.count);
  return Outcome::Done("添加成功");
}

}  // namespace detail

}  // namespace orvan::actions
