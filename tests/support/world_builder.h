#pragma once

// The one place where tests and benches write the fields of the records they build a world from,
// so that a change to how records are held touches this file rather than every fixture.
//
//   worlds::World(*state).Country(kWei, "魏国", 0).City(24).Owner(kWei).Name("许昌").Gold(1000)
//       .Stack("一级步兵", 1, 500).General(worlds::General("张三").Buff(60));

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/common.h"
#include "model/records.h"
#include "model/x_utils.h"

namespace orvan::worlds {

// A soldier stack of `count` men, or a training order of them with `hours` still to go.
inline SoldierModel Stack(const std::string& name, int level, std::int64_t count, std::int64_t hours = 0) {
  SoldierModel stack(name, level);
  stack.count = count;
  stack.time = hours;
  return stack;
}

// What the field-by-field builders below share: each setter writes one field of the record being
// made and hands the builder back for the next.
template <class Builder, class Fields>
class FieldByField {
 protected:
  FieldByField() = default;
  explicit FieldByField(Fields fields) : fields_(std::move(fields)) {}

  template <typename Field, typename Value>
  Builder& Set(Field Fields::*field, Value value) {
    fields_.*field = value;
    return static_cast<Builder&>(*this);
  }

  Fields fields_;
};

// A good of a warehouse or an expedition, or a workshop order, made field by field; it turns into
// the value where one is expected. Its name is given once, with what it says of the goods.
class Goods : public FieldByField<Goods, PropModel> {
 public:
  explicit Goods(std::string name) : FieldByField(PropModel(std::move(name))) {}

  Goods& Count(std::int64_t count) { return Set(&PropModel::count, count); }
  Goods& Price(std::int64_t price) { return Set(&PropModel::price, price); }
  Goods& OnSale(int isSale = 1) { return Set(&PropModel::isSale, isSale); }
  Goods& Hours(std::int64_t hours) { return Set(&PropModel::time, hours); }

  operator const PropModel&() const { return fields_; }  // NOLINT(google-explicit-constructor)
};

// A plot in exactly the state given, as a saved game may hold it: the empty plot, or a building of
// `name` with its code from the building table, not yet finished unless told.
class Plot : public FieldByField<Plot, PlotFields> {
 public:
  explicit Plot(std::string name = Common::kEmptyPlot) {
    if (const int* code = Common::buildMap().Find(name)) fields_.type = *code;
    fields_.name = std::move(name);
  }

  Plot& Level(int level) { return Set(&PlotFields::level, level); }
  Plot& Type(int type) { return Set(&PlotFields::type, type); }
  Plot& Built(bool isBuild = true) { return Set(&PlotFields::isBuild, isBuild); }
  Plot& Upgrading(bool isUpdate = true) { return Set(&PlotFields::isUpdate, isUpdate); }
  Plot& Hours(int hours) { return Set(&PlotFields::time, hours); }

  operator BuildModel() const { return BuildModel::Loaded(fields_); }  // NOLINT(google-explicit-constructor)
};

// A defence work made field by field, from a new city's or from one as it stands.
class Work : public FieldByField<Work, DefenceFields> {
 public:
  explicit Work(const DefenseModel& from = {}) : FieldByField(from.Fields()) {}

  Work& Level(int level) { return Set(&DefenceFields::level, level); }
  Work& Capacity(std::int64_t maxValue) { return Set(&DefenceFields::maxValue, maxValue); }
  Work& Value(std::int64_t value) { return Set(&DefenceFields::value, value); }
  // Whether it is being raised, and its timer.
  Work& Raising(bool isBuild = true) { return Set(&DefenceFields::isBuild, isBuild); }
  Work& Hours(int hours) { return Set(&DefenceFields::time, hours); }

  operator DefenseModel() const {
    return DefenseModel::Loaded(fields_);
  }  // NOLINT(google-explicit-constructor)
};

// A garrison stack of `city`, replacing one of the same name.
inline void Garrison(CityModel& city, const SoldierModel& stack) { city.soldierMap.Set(stack.Name(), stack); }

// A general made field by field; it turns into the record where one is expected.
class General : public FieldByField<General, GeneralModel> {
 public:
  explicit General(std::string name) { fields_.name = std::move(name); }

  General& Level(int level) { return Set(&GeneralModel::level, level); }
  General& Age(int age) { return Set(&GeneralModel::age, age); }
  General& Hp(int hp, int maxHp) {
    fields_.hp = hp;
    fields_.maxHp = maxHp;
    return *this;
  }
  General& Command(int command) { return Set(&GeneralModel::command, command); }
  General& Buff(double buff) { return Set(&GeneralModel::buff, buff); }
  General& Star(int star) { return Set(&GeneralModel::star, star); }

  operator GeneralModel() const { return fields_; }  // NOLINT(google-explicit-constructor)
};

// The serials of a list of generals, in its order: which generals it holds, whatever became of
// their fields.
inline std::vector<std::uint64_t> Serials(const GeneralList& generals) {
  std::vector<std::uint64_t> serials;
  for (const GeneralModel& general : generals) serials.push_back(general.serial.Value());
  return serials;
}

// An expedition under way; `Send` gives it the time the map puts between its two cities. One the
// world sent is found again by its serial at every call, so the builder outlives later sends; one
// made for a test alone is written in place. What `Model` returns is good until the world's list of
// expeditions next changes.
class Expedition {
 public:
  explicit Expedition(AttrModel& attr) : detached_(&attr) {}
  Expedition(OrvanGlobal& state, std::uint64_t serial) : state_(&state), serial_(serial) {}

  Expedition& Stack(const SoldierModel& stack) {
    Model().soldierList.Set(stack.Name(), stack);
    return *this;
  }
  Expedition& Stack(const std::string& name, int level, std::int64_t count) {
    return Stack(worlds::Stack(name, level, count));
  }
  Expedition& General(const GeneralModel& general) {
    Model().generalList.push_back(general);
    return *this;
  }
  Expedition& Goods(const PropModel& goods) {
    Model().propList.Set(goods.name, goods);
    return *this;
  }
  Expedition& Cost(std::int64_t cost) {
    Model().cost = cost;
    return *this;
  }
  Expedition& Hours(int hours) {
    Model().time = hours;
    return *this;
  }

  AttrModel& Model() const { return detached_ != nullptr ? *detached_ : *state_->FindExpedition(serial_); }
  operator AttrModel&() const { return Model(); }  // NOLINT(google-explicit-constructor)
  AttrModel& operator*() const { return Model(); }
  AttrModel* operator->() const { return &Model(); }
  std::uint64_t Serial() const { return detached_ != nullptr ? detached_->serial : serial_; }

 private:
  AttrModel* detached_ = nullptr;
  OrvanGlobal* state_ = nullptr;
  std::uint64_t serial_ = 0;
};

// One city of the world, changed in place.
class City {
 public:
  City(OrvanGlobal& state, CityModel& city) : state_(state), city_(city) {}

  // The owner, and the owner's colour on the map when the country is known.
  City& Owner(int countryId) {
    city_.ChangeOwner(countryId);
    if (const CountryModel* country = state_.FindCountry(countryId)) city_.color2 = country->color2;
    return *this;
  }
  City& Name(std::string name) {
    city_.Rename(std::move(name));
    return *this;
  }
  City& Gold(std::int64_t golds) {
    city_.golds = golds;
    return *this;
  }
  City& Food(std::int64_t foods) {
    city_.foods = foods;
    return *this;
  }
  // A garrison stack, replacing one of the same name.
  City& Stack(const SoldierModel& stack) {
    Garrison(city_, stack);
    return *this;
  }
  City& Stack(const std::string& name, int level, std::int64_t count) {
    return Stack(worlds::Stack(name, level, count));
  }
  City& General(const GeneralModel& general) {
    city_.generalList.push_back(general);
    return *this;
  }
  // A finished building of `name` at `level` on plot `index`, adding empty plots up to it.
  City& Plot(std::size_t index, const std::string& name, int level) {
    return Plot(index, worlds::Plot(name).Level(level).Built());
  }
  // A plot in exactly the state given, as a saved game may hold it, adding empty plots up to it.
  City& Plot(std::size_t index, const BuildModel& plot) {
    while (city_.buildList.size() <= index) city_.buildList.Add();
    city_.buildList.Replace(index, plot);
    return *this;
  }
  City& Plot(std::size_t index, const worlds::Plot& plot) { return Plot(index, BuildModel(plot)); }
  // Exactly `count` empty plots.
  City& EmptyPlots(std::size_t count) {
    city_.buildList.Clear();
    for (std::size_t i = 0; i < count; ++i) city_.buildList.Add();
    return *this;
  }
  // One more plot at the end of the list, empty unless given.
  City& AddPlot(const BuildModel& plot = {}) {
    city_.buildList.Add(plot);
    return *this;
  }
  City& Wall(const DefenseModel& wall) { return Defence(CityModel::kWallIndex, wall); }
  City& Traps(const DefenseModel& traps) { return Defence(CityModel::kTrapIndex, traps); }
  City& Defence(std::size_t index, const DefenseModel& work) {
    city_.defensesList.at(index) = work;
    return *this;
  }
  City& Color(float r, float g, float b, float a) {
    city_.SetColor(r, g, b, a);
    return *this;
  }
  City& Level(int level) {
    city_.level = level;
    return *this;
  }
  // The city's own upgrade under way, `hours` still to go.
  City& Upgrading(std::int64_t hours) {
    city_.isUp = true;
    city_.time = hours;
    return *this;
  }
  City& Store(const PropModel& goods) {
    city_.warehouse.Set(goods.name, goods);
    return *this;
  }
  // A training order joins the queue, numbered as the game numbers it.
  City& QueueSoldiers(const SoldierModel& order) {
    city_.QueueSoldiers(order);
    return *this;
  }
  // The serial of the training order queued last.
  std::uint64_t LastOrder() const { return city_.soldierBuildList.back().OrderSerial(); }
  // The order gets its serial as the game's own queueing gives it (WorkshopQueue::LastSerial).
  City& QueueGoods(const PropModel& order) {
    city_.propBuildList.Queue(order);
    return *this;
  }
  City& AiPlan(std::vector<std::string> buildings) {
    city_.aiBuildList = std::move(buildings);
    return *this;
  }

  CityModel& Model() const { return city_; }
  operator CityModel&() const { return city_; }  // NOLINT(google-explicit-constructor)

 private:
  OrvanGlobal& state_;
  CityModel& city_;
};

// A world being set up: its countries, its cities and the expeditions under way.
class World {
 public:
  explicit World(OrvanGlobal& state) : state_(state) {}

  World& Difficulty(int difficulty) {
    state_.difficulty = difficulty;
    return *this;
  }
  World& Date(const GameDate& date) {
    state_.timeDate = date;
    return *this;
  }
  // The date and the clock text the screens show of it, as a running game keeps both.
  World& ClockAt(const GameDate& date) {
    state_.time = date.ToClockText();
    return Date(date);
  }
  // A city appended with the next id, as the map makes one.
  World& AddCity(const std::string& name, int owner = kNobody) {
    const int id = static_cast<int>(state_.cityList.size());
    // The handles this builder gives out hold on to cities: the list is never moved under them.
    if (state_.cityList.capacity() < kCityCount) state_.cityList.reserve(kCityCount);
    state_.cityList.emplace_back(id, name, owner);
    return *this;
  }
  // A country in the colour of the map's list at `colorIndex`.
  World& Country(int id, const std::string& name, std::size_t colorIndex) {
    return Country(id, name, Common::COUNTRYSCOLOR()[colorIndex]);
  }
  // A country in a colour of its own.
  World& Country(int id, const std::string& name, const Color& color) {
    CountryModel country(id, name);
    country.SetColor(color[0], color[1], color[2], color[3]);
    state_.countryMap.Set(id, std::move(country));
    return *this;
  }
  // A country with no colour, as its record starts.
  World& Country(int id, const std::string& name) {
    state_.countryMap.Set(id, CountryModel(id, name));
    return *this;
  }
  // A point of the course of the war, after the others.
  World& WarPoint(HistoryPoint point) {
    state_.history.push_back(std::move(point));
    return *this;
  }
  // A scouting report, kept as the scout keeps one: in the place of its city's older report.
  World& Scouted(ScoutReport report) {
    state_.scoutReports.Keep(std::move(report));
    return *this;
  }

  worlds::City City(int id) const { return {state_, state_.City(id)}; }
  worlds::City LastCity() const { return {state_, state_.cityList.back()}; }

  // An expedition of `countryId` that has just left `from` for `to`.
  Expedition Send(int countryId, int from, int to) {
    AttrModel attr;
    attr.countryId = countryId;
    attr.startCity = from;
    attr.endCity = to;
    attr.time = XUtils::GetPostion(from, to) * 24;
    return Expedition(state_, state_.SendExpedition(std::move(attr)).serial);
  }

  OrvanGlobal& Model() const { return state_; }

 private:
  OrvanGlobal& state_;
};

}  // namespace orvan::worlds
