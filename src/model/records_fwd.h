#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/general_model.h"
#include "model/goods_key.h"
#include "model/ordered_map.h"
#include "model/prop_model.h"
#include "model/soldier_model.h"

namespace orvan {

// The world's own records (countries, the course of the war, scouting reports) never change hands:
// the state holds them by value (model/orvan_global.h). Goods are held by value too (PropModel), and a
// workshop order is named by the serial its queue gives it (WorkshopQueue). Generals and soldier
// stacks are held by value in their containers: one changing hands is moved, a stack merged into the
// stack of its name; a general is known by its serial and a training order by its order serial. A
// city's plots and defence works never change hands and are held by value: a plot is known by its
// place in its city's list. The state holds its cities by value, a city known by its id (its place
// in the list, which a game always has whole), and its expeditions by value, an expedition known by
// the serial it gets as it sets out. Only the state itself is held by shared pointer: the clock
// keeps the state it works on alive.
class BuildModel;
class PlotList;
class DefenseModel;
struct AttrModel;
struct CountryModel;
struct CityModel;
struct HistoryPoint;
struct ScoutReport;
class OrvanGlobal;

using StatePtr = std::shared_ptr<OrvanGlobal>;

using SoldierMap = OrderedMap<std::string, SoldierModel>;
// A map of goods keeps what each name says of its goods beside it.
template <>
struct KeyFactsOf<std::string, PropModel> {
  using type = GoodsKey;
};
// Keyed by the goods' own name: an entry is added under its name and its name is never changed in
// place, so key and name agree.
using PropMap = OrderedMap<std::string, PropModel>;
using GeneralList = std::vector<GeneralModel>;

// Country id of the player; computer countries have ids 100000..999999, nobody is -1.
inline constexpr int kPlayerCountryId = 9999999;
inline constexpr int kNobody = -1;
inline constexpr int kCityCount = 100;
inline constexpr int kGridSize = 10;

}  // namespace orvan
