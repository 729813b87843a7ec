// What the hourly step tells the player of at once, read off the records around the rules that
// changed them: no rule is asked to report, and nothing is drawn.

#include "step/hour_news.h"

#include <algorithm>
#include <iterator>
#include <type_traits>

#include "model/attr_model.h"
#include "model/build_model.h"
#include "model/city_model.h"
#include "model/country_model.h"
#include "model/defense_model.h"
#include "model/orvan_global.h"
#include "model/prop_model.h"
#include "model/saturating.h"
#include "model/soldier_model.h"

namespace orvan::hour_news {
namespace {

// The pointer leads into the state's own cityList, so it must not be kept past a change of that
// list. Null means a negative id, or a list too short to hold the clamped one.
const CityModel* TargetOf(const OrvanGlobal& state, const AttrModel& attr) {
  // A target beyond the map is the last city, as an arrival reads it.
  const int id = std::min(attr.endCity, kCityCount - 1);
  if (id < 0 || static_cast<std::size_t>(id) >= state.cityList.size()) return nullptr;
  return &state.cityList[static_cast<std::size_t>(id)];
}

}  // namespace

// Name and count are copied, because a finished order is gone from its queue by the time it is
// told.
std::vector<WorkWatch::Order> WorkWatch::OrdersOf(const TrainingQueue& queue) {
  std::vector<Order> orders;
  if (queue.empty()) return orders;
  orders.reserve(queue.size());
  for (const SoldierModel& order : queue) orders.push_back({order.OrderSerial(), order.Name(), order.count});
  return orders;
}

// Walks by place rather than by element, since here the queue holds the serials and the entries do
// not.
std::vector<WorkWatch::Order> WorkWatch::OrdersOf(const WorkshopQueue& queue) {
  std::vector<Order> orders;
  if (queue.empty()) return orders;
  orders.reserve(queue.size());
  for (std::size_t place = 0; place < queue.size(); ++place) {
    orders.push_back({queue.SerialAt(place), queue[place].name, queue[place].count});
  }
  return orders;
}

// Compares serials, not places or names: orders behind a finished one may move up, and two orders
// can share a name.
bool WorkWatch::StillQueued(const Order& order, const TrainingQueue& queue) {
  return std::any_of(queue.begin(), queue.end(),
                     [&](const SoldierModel& queued) { return queued.OrderSerial() == order.serial; });
}

bool WorkWatch::StillQueued(const Order& order, const WorkshopQueue& queue) {
  return queue.Holds(order.serial);
}

WorkWatch::WorkWatch(const CityModel& city)
    : cityUp_(city.isUp),
      cityLevel_(city.level),
      training_(OrdersOf(city.soldierBuildList)),
      production_(OrdersOf(city.propBuildList)) {
  for (std::size_t i = 0; i < city.buildList.size(); ++i) {
    const BuildModel& plot = city.buildList[i];
    // An empty plot has no work to watch; of the rest, one that is not idle is under construction
    // while IsBuild is false, and otherwise being upgraded.
    if (plot.IsEmptyPlot()) continue;
    if (!plot.IsIdle()) plots_.push_back({i, !plot.IsBuild()});
  }
  for (std::size_t i = 0; i < city.defensesList.size(); ++i) {
    // IsBuild reads the other way round here than for plots: on a defence it marks work under way.
    if (city.defensesList[i].IsBuild()) defences_.push_back({i, city.defensesList[i].Level()});
  }
}

// Compares the watch with the city as it stands now, so it needs the same city the watch was taken
// of. The watch itself does not change: a second call would append the same news again.
void WorkWatch::TellFinished(const CityModel& city, std::vector<FinishedWork>& finished) const {
  auto tell = [&](WorkKind kind, const std::string& name, int level, std::int64_t count) {
    finished.push_back({kind, city.id, city.Name(), name, level, count});
  };
  // Both are needed: a level-up that is still running leaves the level as it was. Watched at level
  // 3 and now at 4, the city is told with level 4.
  if (cityUp_ && city.level > cityLevel_) tell(WorkKind::kCityLevel, "", city.level, 0);
  for (const Plot& watched : plots_) {
    if (watched.index >= city.buildList.size()) continue;
    const BuildModel& plot = city.buildList[watched.index];
    if (plot.IsEmptyPlot()) continue;
    if (watched.building && plot.IsBuild()) tell(WorkKind::kBuilding, plot.Name(), plot.Level(), 0);
    if (!watched.building && !plot.IsUpdate()) tell(WorkKind::kUpgrade, plot.Name(), plot.Level(), 0);
  }
  // Indexed by the defence's place in defensesList; a defence beyond these two names is passed
  // over.
  static const char* const kDefenceNames[] = {"城墙", "陷阱"};
  for (const Defence& watched : defences_) {
    if (watched.index >= city.defensesList.size() || watched.index >= std::size(kDefenceNames)) continue;
    const int level = city.defensesList[watched.index].Level();
    if (level > watched.level) tell(WorkKind::kDefence, kDefenceNames[watched.index], level, 0);
  }
  // An order missing from the queue counts as finished, and is told with the count it had when the
  // watch was taken.
  for (const Order& order : training_) {
    if (!StillQueued(order, city.soldierBuildList)) tell(WorkKind::kTraining, order.name, 0, order.count);
  }
  for (const Order& order : production_) {
    if (!StillQueued(order, city.propBuildList)) tell(WorkKind::kProduction, order.name, 0, order.count);
  }
}

// Relies on new armies being appended, and on firstNew being the list's size before the war
// decisions. Serials are returned rather than indices, so that the hourly step can look each army
// up again after the march.
std::vector<std::uint64_t> HostileArmiesFrom(const OrvanGlobal& state, std::size_t firstNew) {
  std::vector<std::uint64_t> armies;
  for (std::size_t i = firstNew; i < state.attrList.size(); ++i) {
    const AttrModel& attr = state.attrList[i];
    if (attr.countryId == kPlayerCountryId) continue;
    const CityModel* target = TargetOf(state, attr);
    if (target != nullptr && target->IsPlayers()) armies.push_back(attr.serial);
  }
  return armies;
}

HostileDeparture DescribeDeparture(const OrvanGlobal& state, const AttrModel& attr) {
  HostileDeparture departure;
  departure.countryId = attr.countryId;
  if (const CountryModel* country = state.FindCountry(attr.countryId)) departure.countryName = country->name;
  departure.fromCity = attr.startCity;
  const CityModel* target = TargetOf(state, attr);
  // With a target beyond the map this is the last city's id, not the raw endCity; the raw one is
  // kept only when no city is found, and then the city name stays empty.
  departure.toCity = target == nullptr ? attr.endCity : target->id;
  if (target != nullptr) departure.toCityName = target->Name();
  // Never below zero, so a time of -1 is told as 0 hours.
  departure.hoursToArrival = std::max(attr.time, 0);
  for (const auto& [name, stack] : attr.soldierList) AddSaturating(departure.soldiers, stack.count);
  departure.generals = attr.generalList.size();
  return departure;
}

}  // namespace orvan::hour_news
