/*
 * Lists the expeditions that concern the player, own ones and foreign ones bound for a player's
 * city, with the soonest arrival first. WarRoomRows picks them from attrList and Describe fills
 * each row, using DateAfter for the arrival date and RemainingText for the countdown. Both of
 * these work on their arguments alone and need no lock, while the two functions that read the
 * state take it.
 */
#include "actions/war_room.h"

#include <algorithm>

#include "actions/expedition_list_actions.h"
#include "actions/map_side_checks.h"
#include "model/attr_model.h"
#include "model/city_model.h"
#include "model/country_model.h"
#include "model/game_state_lock.h"
#include "model/orvan_global.h"
#include "model/prop_model.h"
#include "model/saturating.h"
#include "model/soldier_model.h"

namespace orvan::actions {
namespace {

constexpr int kLastYear = 9999;
// 400 years of 365 days are 146000, plus the 97 leap days of a Gregorian cycle.
constexpr int kDaysIn400Years = 146097;
const std::string kBeyondTheCalendar = "9999年后";

const CityModel* TargetOf(const OrvanGlobal& state, const AttrModel& attr) {
  // A target beyond the map is the last city, as an arrival reads it.
  return map_side::CityOrNull(state, std::min(attr.endCity, kCityCount - 1));
}

// Any foreign army bound for a player's city counts, whatever it carries.
bool IsHostileToThePlayer(const OrvanGlobal& state, const AttrModel& attr) {
  if (attr.countryId == kPlayerCountryId) return false;
  const CityModel* target = TargetOf(state, attr);
  return target != nullptr && target->IsPlayers();
}

std::string GoodsText(const AttrModel& attr) {
  std::string text;
  for (const auto& [name, prop] : attr.propList) {
    if (!text.empty()) text += " ";
    text += name + std::to_string(prop.count);
  }
  return text;
}

// Pads only below 10, so 100 or more keeps all its digits. Negative values must be cut off by the
// caller.
std::string TwoDigits(std::int64_t value) { return (value < 10 ? "0" : "") + std::to_string(value); }

WarRoomRow Describe(const OrvanGlobal& state, const AttrModel& attr, bool own) {
  WarRoomRow row;
  row.serial = attr.serial;
  row.own = own;
  // A foreign army gets an empty description; its kind and war flag are set by the lines below
  // instead.
  const ExpeditionRow expedition = own ? DescribeExpedition(state, attr) : ExpeditionRow{};
  row.kind = own ? expedition.kind : kHostileKind;
  row.hostile = !own;
  row.war = !own || expedition.war;
  row.countryId = attr.countryId;
  if (const CountryModel* country = state.FindCountry(attr.countryId)) {
    row.countryName = country->name;
    row.countryColour = country->color2;
  }
  row.fromCity = attr.startCity;
  if (const CityModel* from = map_side::CityOrNull(state, attr.startCity)) row.fromName = from->Name();
  const CityModel* target = TargetOf(state, attr);
  // When no city matches, the raw id is kept and the name stays empty.
  row.toCity = target == nullptr ? attr.endCity : target->id;
  if (target != nullptr) row.toName = target->Name();
  for (const auto& [name, stack] : attr.soldierList) AddSaturating(row.soldiers, stack.count);
  row.generals = attr.generalList.size();
  row.gold = std::max<std::int64_t>(attr.cost, 0);
  row.goods = GoodsText(attr);
  row.hoursLeft = std::max(attr.time, 0);
  // An expedition arrives in the step in which its time reaches 0: at 1 hour left, the next one.
  const std::optional<GameDate> arrival = DateAfter(state.timeDate, std::max(row.hoursLeft, 1));
  row.arrivalText = arrival ? arrival->ToClockText().substr(0, 16) : kBeyondTheCalendar;
  row.remainingText = RemainingText(row.hoursLeft);
  return row;
}

}  // namespace

std::vector<WarRoomRow> WarRoomRows(const OrvanGlobal& state) {
  GameStateLock lock;
  std::vector<WarRoomRow> rows;
  for (const AttrModel& attr : state.attrList) {
    const bool own = attr.countryId == kPlayerCountryId;
    if (own || IsHostileToThePlayer(state, attr)) rows.push_back(Describe(state, attr, own));
  }
  // The sort is stable, so armies arriving in the same hour keep their order in attrList.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const WarRoomRow& a, const WarRoomRow& b) { return a.hoursLeft < b.hoursLeft; });
  return rows;
}

int HostileArmiesUnderWay(const OrvanGlobal& state) {
  GameStateLock lock;
  int count = 0;
  // The same test as in WarRoomRows, so the number agrees with the hostile rows listed there.
  for (const AttrModel& attr : state.attrList) count += IsHostileToThePlayer(state, attr) ? 1 : 0;
  return count;
}

std::optional<GameDate> DateAfter(const GameDate& now, std::int64_t hours) {
  if (hours < 0) return std::nullopt;
  GameDate date = now;
  std::int64_t days = hours / 24;
  // The odd hours go first and may carry into the next day; the whole days are then counted from
  // there. 50 hours are 2 hours and 2 days.
  date.AddHours(static_cast<int>(hours % 24));
  // Whole 400-year cycles first, so that a march of millions of hours costs no walk through them.
  const std::int64_t cycles = days / kDaysIn400Years;
  if (cycles > 0) {
    // Tested before the cast to int: 24 cycles are 9600 years and may still fit, 25 are 10000 and
    // cannot.
    if (cycles * 400 > kLastYear) return std::nullopt;
    // The calendar repeats after 400 years, so month and day stay valid, 29 February included.
    date.year += static_cast<int>(cycles * 400);
    days %= kDaysIn400Years;
  }
  while (days > 0 && date.year <= kLastYear) {
    const int leftInMonth = GameDate::DaysInMonth(date.year, date.month) - date.day;
    if (days <= leftInMonth) {
      date.day += static_cast<int>(days);
      days = 0;
    } else {
      // The extra day is the step onto the 1st of the next month. From 30 January, 3 days: 1 is
      // left in the month, 2 are used to reach 1 February, and the last one gives 2 February.
      days -= leftInMonth + 1;
      date.day = 1;
      if (++date.month > 12) {
        date.month = 1;
        ++date.year;
      }
    }
  }
  if (date.year > kLastYear) return std::nullopt;
  return date;
}

std::string RemainingText(std::int64_t hours) {
  hours = std::max<std::int64_t>(hours, 0);
  // Hours are laid out as if they were seconds: 3725 gives 1, 2 and 5, shown as 01:02:05.
  return TwoDigits(hours / 3600) + ":" + TwoDigits(hours % 3600 / 60) + ":" + TwoDigits(hours % 60);
}

}  // namespace orvan::actions
