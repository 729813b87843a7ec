#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/goods_key.h"
#include "model/ordered_map.h"
#include "model/prop_model.h"

namespace orvan {

// Records are reference objects: one record can sit in two containers while it changes hands
// (an arriving stack joins a city's soldierMap as the same object), so containers hold shared pointers.
// The world's own records (countries, the course of the war, scouting reports) never change hands:
// the state holds them by value (model/orvan_global.h). Goods are held by value too (PropModel), and a
// workshop order is named by the serial its queue gives it (WorkshopQueue).
struct BuildModel;
struct DefenseModel;
struct GeneralModel;
struct SoldierModel;
struct AttrModel;
struct CountryModel;
struct CityModel;
struct HistoryPoint;
struct ScoutReport;
class OrvanGlobal;

using BuildPtr = std::shared_ptr<BuildModel>;
using DefensePtr = std::shared_ptr<DefenseModel>;
using GeneralPtr = std::shared_ptr<GeneralModel>;
using SoldierPtr = std::shared_ptr<SoldierModel>;
using AttrPtr = std::shared_ptr<AttrModel>;
using CityPtr = std::shared_ptr<CityModel>;
using StatePtr = std::shared_ptr<OrvanGlobal>;

using SoldierMap = OrderedMap<std::string, SoldierPtr>;
// A map of goods keeps what each name says of its goods beside it.
template <>
struct KeyFactsOf<std::string, PropModel> {
  using type = GoodsKey;
};
// Keyed by the goods' own name: an entry is added under its name and its name is never changed in
// place, so key and name agree.
using PropMap = OrderedMap<std::string, PropModel>;
using GeneralList = std::vector<GeneralPtr>;

// Country id of the player; computer countries have ids 100000..999999, nobody is -1.
inline constexpr int kPlayerCountryId = 9999999;
inline constexpr int kNobody = -1;
inline constexpr int kCityCount = 100;
inline constexpr int kGridSize = 10;

}  // namespace orvan
