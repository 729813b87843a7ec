#pragma once

// Every record's fields under their saved names, in the order the save writes them. The writer and
// the reader both walk these lists, so the name and place of a field are fixed here and only here.
// Changing an entry changes the save format: saves already on players' phones must stay readable.

#include <concepts>
#include <type_traits>

#include "model/records.h"

namespace orvan::save_fields {

// A record or its const view, so one list serves the writer (const) and the reader.
template <class T, class Record>
concept RecordOf = std::same_as<std::remove_const_t<T>, Record>;

template <RecordOf<OrvanGlobal> R, class Field>
void ForEachField(R& r, Field&& field) {
  field("countryMap", r.countryMap);
  field("cityList", r.cityList);
  field("threadId", r.threadId);
  field("attrList", r.attrList);
  field("messageList", r.messageList);
  field("timeDate", r.timeDate);
  field("isPlaying", r.isPlaying);
  field("time", r.time);
  field("selectId", r.selectId);
  field("difficulty", r.difficulty);
  field("isOne", r.isOne);
  field("history", r.history);
  field("goalsClosed", r.goalsClosed);
  field("scoutReports", r.scoutReports);
}

// The writer leaves a field out while it holds nothing: a game that has no course of the war yet (a
// save from before it was kept), or whose added flag is not set, is written as it always was, and
// older builds never meet the field.
template <class T>
bool IsLeftOutOfTheSave(const T&) {
  return false;
}
inline bool IsLeftOutOfTheSave(const std::vector<HistoryPoint>& history) { return history.empty(); }
inline bool IsLeftOutOfTheSave(const AddedFlag& flag) { return !flag.set; }
// Scouting reports likewise: a game that never scouted is written as before them.
inline bool IsLeftOutOfTheSave(const ScoutReports& reports) { return reports.empty(); }

template <RecordOf<ScoutReport> R, class Field>
void ForEachField(R& r, Field&& field) {
  field("cityId", r.cityId);
  field("date", r.date);
  field("name", r.name);
  field("ascription", r.ascription);
  field("color2", r.color2);
  field("level", r.level);
  field("soldierMap", r.soldierMap);
  field("generalList", r.generalList);
}

template <RecordOf<HistoryPoint> R, class Field>
void ForEachField(R& r, Field&& field) {
  field("date", r.date);
  field("countryIds", r.countryIds);
  field("cities", r.cities);
  field("soldiers", r.soldiers);
  field("gold", r.gold);
}

template <RecordOf<CountryModel> R, class Field>
void ForEachField(R& r, Field&& field) {
  field("id", r.id);
  field("name", r.name);
  field("cityIds", r.cityIds);
  field("color2", r.color2);
  field("cityNum", r.cityNum);
  field("enemy", r.enemy);
}

// A city's name and owner change only through its calls (Rename, ChangeOwner), which keep what
// follows from them; the save alone reaches the fields themselves.
struct CityIdentityFields {
  template <RecordOf<CityModel> R>
  static auto& Name(R& r) {
    return r.name_;
  }
  template <RecordOf<CityModel> R>
  static auto& Ascription(R& r) {
    return r.ascription_;
  }
};

template <RecordOf<CityModel> R, class Field>
void ForEachField(R& r, Field&& field) {
  field("id", r.id);
  field("name", CityIdentityFields::Name(r));
  field("ascription", CityIdentityFields::Ascription(r));
  field("color2", r.color2);
  field("buildList", r.buildList);
  field("generalList", r.generalList);
  field("soldierMap", r.soldierMap);
  field("defensesList", r.defensesList);
  field("soldierBuildList", r.soldierBuildList);
  field("warehouse", r.warehouse);
  field("propBuildList", r.propBuildList);
  field("golds", r.golds);
  field("foods", r.foods);
  field("level", r.level);
  field("isUp", r.isUp);
  field("time", r.time);
  field("aiBuildList", r.aiBuildList);
}

// A plot as the save holds it; the reader makes the plot from these (BuildModel::Loaded).
template <RecordOf<PlotFields> R, class Field>
void ForEachField(R& r, Field&& field) {
  field("name", r.name);
  field("level", r.level);
  field("type", r.type);
  field("isBuild", r.isBuild);
  field("isUpdate", r.isUpdate);
  field("time", r.time);
}

// A defence work as the save holds it; the reader makes the work from these (DefenseModel::Loaded).
template <RecordOf<DefenceFields> R, class Field>
void ForEachField(R& r, Field&& field) {
  field("level", r.level);
  field("maxValue", r.maxValue);
  field("value", r.value);
  field("time", r.time);
  field("isBuild", r.isBuild);
}

template <RecordOf<GeneralModel> R, class Field>
void ForEachField(R& r, Field&& field) {
  field("name", r.name);
  field("level", r.level);
  field("age", r.age);
  field("maxHp", r.maxHp);
  field("hp", r.hp);
  field("command", r.command);
  field("buff", r.buff);
  field("star", r.star);
}

// The one place beside its constructor that sets a stack's name and kind: the save holds both, and
// a stack is read back with the kind it was saved with.
struct SoldierFields {
  template <class R, class Field>
  static void ForEach(R& r, Field&& field) {
    field("name", r.name_);
    field("level", r.level);
    field("type", r.type_);
    field("count", r.count);
    field("time", r.time);
  }
};

template <RecordOf<SoldierModel> R, class Field>
void ForEachField(R& r, Field&& field) {
  SoldierFields::ForEach(r, field);
}

template <RecordOf<PropModel> R, class Field>
void ForEachField(R& r, Field&& field) {
  field("name", r.name);
  field("count", r.count);
  field("price", r.price);
  field("isSale", r.isSale);
  field("time", r.time);
}

// The expedition writes its origin last, after the sender.
template <RecordOf<AttrModel> R, class Field>
void ForEachField(R& r, Field&& field) {
  field("time", r.time);
  field("endCity", r.endCity);
  field("soldierList", r.soldierList);
  field("propList", r.propList);
  field("cost", r.cost);
  field("generalList", r.generalList);
  field("countryId", r.countryId);
  field("startCity", r.startCity);
}

// A record the lists above name: one the writer and the reader take field by field.
struct AnyField {
  template <class T>
  void operator()(const char*, T&) const {}
};
template <class T>
concept SavedRecord = requires(T& record) {
  ForEachField(record, AnyField{});
};

}  // namespace orvan::save_fields
