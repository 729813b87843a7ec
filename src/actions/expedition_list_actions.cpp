/*
 * Turns expedition records into the rows of the player's list and redirects an army that is
 * recalled. The whole list and the lookup by serial build their rows in the same function, from
 * the names and owners the cities have at that moment, so a row can change from war to transport
 * while the army marches.
 */
#include "actions/expedition_list_actions.h"

#include <algorithm>

#include "actions/command_body.h"
#include "actions/map_side_checks.h"
#include "model/attr_model.h"
#include "model/city_model.h"
#include "model/game_state_lock.h"
#include "model/orvan_global.h"
#include "model/x_utils.h"

namespace orvan::actions {
namespace {

const std::string kTransportKind = "运输";
const std::string kWarKind = "战争";
const std::string kNoCityName = "-";
const std::string kRecalled = "召回成功";
const std::string kArrivedAlready = "队伍已经抵达，无法召回";

// A target id beyond the map is the last city, as an arrival reads it.
const CityModel* TargetCity(const OrvanGlobal& state, int cityId) {
  // Only the upper end is clamped; a negative id goes on to the lookup as it is.
  if (cityId >= kCityCount) cityId = kCityCount - 1;
  return map_side::CityOrNull(state, cityId);
}

std::string NameOf(const CityModel* city) { return city == nullptr ? kNoCityName : city->Name(); }

}  // namespace

ExpeditionRow DescribeExpedition(const OrvanGlobal& state, const AttrModel& attr) {
  GameStateLock lock;
  const CityModel* start = map_side::CityOrNull(state, attr.startCity);
  const CityModel* end = TargetCity(state, attr.endCity);
  ExpeditionRow row;
  row.serial = attr.serial;
  row.startName = NameOf(start);
  // Both cities must exist to count as one owner's. If either is missing, the row reads as war and
  // shows "-" for the missing name.
  const bool sameOwner = start != nullptr && end != nullptr && start->Ascription() == end->Ascription();
  row.kind = sameOwner ? kTransportKind : kWarKind;
  row.war = !sameOwner;
  row.endName = NameOf(end);
  row.timeText = XUtils::Sec_to_hms(attr.time);
  return row;
}

std::optional<ExpeditionRow> DescribeExpedition(const OrvanGlobal& state, std::uint64_t serial) {
  GameStateLock lock;
  const AttrModel* attr = state.FindExpedition(serial);
  if (attr == nullptr) return std::nullopt;
  return DescribeExpedition(state, *attr);
}

std::vector<ExpeditionRow> ExpeditionRows(const OrvanGlobal& state) {
  GameStateLock lock;
  std::vector<ExpeditionRow> rows;
  // The list holds pointers into the state, so the lock is kept until the last row is built.
  for (const AttrModel* attr : state.GetMyAttrList()) rows.push_back(DescribeExpedition(state, *attr));
  return rows;
}

namespace detail {

Outcome Run(Step& step, OrvanGlobal& state, const Recall& command) {
  AttrModel* attr = state.FindExpedition(command.expedition);
  // An expedition of another country gets the same answer as one that has arrived.
  if (attr == nullptr || attr->countryId != kPlayerCountryId) return Outcome::Refused(kArrivedAlready);
  if (step.StopsBeforeChange({kRecallQuestion, 0, 0})) return {};
  // The army is not removed; its origin becomes its target and the time left is not touched here.
  // Its row then reads as transport, since both ends are one city.
  attr->endCity = attr->startCity;
  return Outcome::Done(kRecalled);
}

}  // namespace detail

}  // namespace orvan::actions
