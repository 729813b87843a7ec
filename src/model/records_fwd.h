#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/goods_key.h"
#include "model/ordered_map.h"

namespace orvan {

// Records are reference objects: one record can sit in two containers while it changes hands
// (an arriving stack joins a city's soldierMap as the same object), so containers hold shared pointers.
// A city's plots and defence works never change hands and are held by value: a plot is known by its
// place in its city's list.
class BuildModel;
class PlotList;
class DefenseModel;
struct GeneralModel;
struct SoldierModel;
struct PropModel;
struct AttrModel;
struct CountryModel;
struct CityModel;
struct HistoryPoint;
struct ScoutReport;
class OrvanGlobal;

using GeneralPtr = std::shared_ptr<GeneralModel>;
using SoldierPtr = std::shared_ptr<SoldierModel>;
using PropPtr = std::shared_ptr<PropModel>;
using AttrPtr = std::shared_ptr<AttrModel>;
using CountryPtr = std::shared_ptr<CountryModel>;
using CityPtr = std::shared_ptr<CityModel>;
using HistoryPtr = std::shared_ptr<HistoryPoint>;
using ScoutPtr = std::shared_ptr<ScoutReport>;
using StatePtr = std::shared_ptr<OrvanGlobal>;

using SoldierMap = OrderedMap<std::string, SoldierPtr>;
// A map of goods keeps what each name says of its goods beside it.
template <>
struct KeyFactsOf<std::string, PropPtr> {
  using type = GoodsKey;
};
using PropMap = OrderedMap<std::string, PropPtr>;
using GeneralList = std::vector<GeneralPtr>;

// Country id of the player; computer countries have ids 100000..999999, nobody is -1.
inline constexpr int kPlayerCountryId = 9999999;
inline constexpr int kNobody = -1;
inline constexpr int kCityCount = 100;
inline constexpr int kGridSize = 10;

}  // namespace orvan
