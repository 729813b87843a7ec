// The game state as the save's JSON document: every record field by field (record_fields.h).

#include <atomic>
#include <charconv>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "save/record_fields.h"
#include "save/save_document.h"

namespace orvan::save_document {
namespace {

Json ToJson(int value) { return value; }
Json ToJson(std::int64_t value) { return value; }
Json ToJson(bool value) { return value; }
Json ToJson(double value) { return value; }
Json ToJson(const std::string& value) { return value; }
Json ToJson(const std::atomic<int>& value) { return value.load(); }
Json ToJson(const GameDate& date) { return date.ToIsoText(); }
Json ToJson(const Color& color);
template <class T>
Json ToJson(const std::vector<T>& list);
template <class Record>
Json ToJson(const std::shared_ptr<Record>& record);
template <class Record>
Json ToJson(const OrderedMap<std::string, std::shared_ptr<Record>>& map);
Json ToJson(const OrderedMap<int, CountryPtr>& map);

template <class Record>
Json RecordToJson(const Record& record) {
  Json object = Json::object();
  save_fields::ForEachField(record,
                            [&](const char* name, const auto& value) { object[name] = ToJson(value); });
  return object;
}

// A colour component as the shortest decimal that reads back as the same float ("0.38431373"
// rather than the float's exact binary value 0.3843137323856354).
double ShortestDecimal(float value) {
  char text[32];
  const auto written = std::to_chars(text, text + sizeof text, value);
  double decimal = 0;
  std::from_chars(text, written.ptr, decimal);
  return decimal;
}

Json ToJson(const Color& color) {
  Json array = Json::array();
  for (float component : color) array.push_back(ShortestDecimal(component));
  return array;
}

template <class T>
Json ToJson(const std::vector<T>& list) {
  Json array = Json::array();
  for (const T& entry : list) array.push_back(ToJson(entry));
  return array;
}

// An absent record is written as null, which the reader refuses: a state never holds one.
template <class Record>
Json ToJson(const std::shared_ptr<Record>& record) {
  return record ? RecordToJson(*record) : Json(nullptr);
}

template <class Record>
Json ToJson(const OrderedMap<std::string, std::shared_ptr<Record>>& map) {
  Json object = Json::object();
  for (const auto& [key, record] : map) object[key] = ToJson(record);
  return object;
}

Json ToJson(const OrderedMap<int, CountryPtr>& map) {
  Json object = Json::object();
  for (const auto& [id, country] : map) object[std::to_string(id)] = ToJson(country);
  return object;
}

}  // namespace

Json StateToJson(const OrvanGlobal& state) { return RecordToJson(state); }

std::string Quoted(const std::string& text) {
  return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace orvan::save_document
