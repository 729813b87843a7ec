// The save's JSON document back into a game state. Each record starts from its parameterless
// constructor and takes the fields found; a missing field keeps its default. Values of the wrong
// kind or out of range for their field are refused with the path of the value.

#include <atomic>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "save/record_fields.h"
#include "save/save_document.h"

namespace orvan::save_document {
namespace {

[[noreturn]] void Fail(const std::string& path, const std::string& reason) {
  throw FormatError(path.empty() ? reason : path + ": " + reason);
}

std::string KindOf(const Json& value) {
  switch (value.type()) {
    case Json::value_t::null:
      return "null";
    case Json::value_t::boolean:
      return "true/false";
    case Json::value_t::string:
      return "a text";
    case Json::value_t::array:
      return "a list";
    case Json::value_t::object:
      return "a record";
    case Json::value_t::number_float:
      return "a floating-point number";
    default:
      return "a whole number";
  }
}

[[noreturn]] void FailKind(const Json& value, const std::string& path, const std::string& expected) {
  Fail(path, "expected " + expected + ", found " + KindOf(value));
}

std::string FieldPath(const std::string& path, const char* name) {
  return path.empty() ? name : path + "." + name;
}

std::string IndexPath(const std::string& path, std::size_t index) {
  return path + "[" + std::to_string(index) + "]";
}

std::string KeyPath(const std::string& path, const std::string& key) {
  return path + "[" + Quoted(key) + "]";
}

template <class Int>
Int WholeNumber(const Json& value, const std::string& path) {
  if (!value.is_number_integer()) FailKind(value, path, "a whole number");
  constexpr auto kMin = std::numeric_limits<Int>::min();
  constexpr auto kMax = std::numeric_limits<Int>::max();
  const std::string range = " is out of range (" + std::to_string(kMin) + " to " + std::to_string(kMax) + ")";
  if (value.is_number_unsigned()) {
    const auto number = value.get<std::uint64_t>();
    if (number > static_cast<std::uint64_t>(kMax)) Fail(path, std::to_string(number) + range);
    return static_cast<Int>(number);
  }
  const auto number = value.get<std::int64_t>();
  if (number < kMin || number > kMax) Fail(path, std::to_string(number) + range);
  return static_cast<Int>(number);
}

void Read(const Json& value, const std::string& path, int& out) { out = WholeNumber<int>(value, path); }
void Read(const Json& value, const std::string& path, std::int64_t& out) {
  out = WholeNumber<std::int64_t>(value, path);
}
void Read(const Json& value, const std::string& path, std::atomic<int>& out) {
  out = WholeNumber<int>(value, path);
}

void Read(const Json& value, const std::string& path, bool& out) {
  if (!value.is_boolean()) FailKind(value, path, "true or false");
  out = value.get<bool>();
}

double FiniteNumber(const Json& value, const std::string& path) {
  if (!value.is_number()) FailKind(value, path, "a number");
  const auto number = value.get<double>();
  // The parser turns a literal beyond the double range into infinity; the writer could not
  // write it back.
  if (!std::isfinite(number)) Fail(path, "the number is too large");
  return number;
}

void Read(const Json& value, const std::string& path, double& out) { out = FiniteNumber(value, path); }

void Read(const Json& value, const std::string& path, std::string& out) {
  if (!value.is_string()) FailKind(value, path, "a text");
  out = value.get<std::string>();
}

void Read(const Json& value, const std::string& path, GameDate& out) {
  if (!value.is_string()) FailKind(value, path, "a date and time \"yyyy-MM-ddTHH:mm:ss\"");
  const auto date = GameDate::FromIsoText(value.get<std::string>());
  if (!date) Fail(path, Quoted(value.get<std::string>()) + " is not a date and time \"yyyy-MM-ddTHH:mm:ss\"");
  out = *date;
}

// The float nearest to the decimal the writer wrote, not to its double: read through the text
// so no value changes between a save and the next.
float NearestFloat(double value) {
  char text[32];
  const auto written = std::to_chars(text, text + sizeof text, value);
  float nearest = 0;
  std::from_chars(text, written.ptr, nearest);
  return nearest;
}

void Read(const Json& value, const std::string& path, Color& out) {
  if (!value.is_array() || value.size() != out.size()) {
    Fail(path, "expected a colour, a list of four numbers from 0 to 1 (red, green, blue, alpha)");
  }
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double component = FiniteNumber(value[i], IndexPath(path, i));
    if (component < 0 || component > 1) Fail(IndexPath(path, i), "a colour component is from 0 to 1");
    out[i] = NearestFloat(component);
  }
}

template <class T>
void Read(const Json& value, const std::string& path, std::vector<T>& out);
template <class Record>
void Read(const Json& value, const std::string& path, std::shared_ptr<Record>& out);
template <class Record>
void Read(const Json& value, const std::string& path, OrderedMap<std::string, std::shared_ptr<Record>>& out);
void Read(const Json& value, const std::string& path, OrderedMap<int, CountryPtr>& out);

// Checks that only make sense on a record as a whole; most records have none.
template <class Record>
void CheckRecord(Record&, const std::string&) {}

// An expedition's cities index the map. A target of 100 or more is the game's own habit (it is
// treated as 99 on arrival) and is read as 99; anything below 0, or an origin off the map, cannot
// come from the game.
void CheckRecord(AttrModel& attr, const std::string& path) {
  constexpr int kLastCity = kCityCount - 1;
  if (attr.startCity < 0 || attr.startCity > kLastCity) {
    Fail(FieldPath(path, "startCity"),
         "expected a city id from 0 to 99, found " + std::to_string(attr.startCity));
  }
  if (attr.endCity < 0) {
    Fail(FieldPath(path, "endCity"),
         "expected a city id of 0 or more, found " + std::to_string(attr.endCity));
  }
  if (attr.endCity > kLastCity) attr.endCity = kLastCity;
}

template <class Record>
void ReadRecord(const Json& value, const std::string& path, Record& record) {
  if (!value.is_object()) FailKind(value, path, "a record");
  save_fields::ForEachField(record, [&](const char* name, auto& field) {
    const auto found = value.find(name);
    if (found != value.end()) Read(*found, FieldPath(path, name), field);
  });
  CheckRecord(record, path);
}

template <class Record>
void Read(const Json& value, const std::string& path, std::shared_ptr<Record>& out) {
  auto record = std::make_shared<Record>();
  ReadRecord(value, path, *record);
  out = std::move(record);
}

template <class T>
void Read(const Json& value, const std::string& path, std::vector<T>& out) {
  if (!value.is_array()) FailKind(value, path, "a list");
  out.clear();
  out.reserve(value.size());
  for (std::size_t i = 0; i < value.size(); ++i) Read(value[i], IndexPath(path, i), out.emplace_back());
}

// The rules find stacks and goods by their name, so a key must be its record's name.
template <class Record>
void Read(const Json& value, const std::string& path, OrderedMap<std::string, std::shared_ptr<Record>>& out) {
  if (!value.is_object()) FailKind(value, path, "a map (a record keyed by name)");
  out.clear();
  for (const auto& [key, entry] : value.items()) {
    std::shared_ptr<Record> record;
    Read(entry, KeyPath(path, key), record);
    if (record->name != key)
      Fail(KeyPath(path, key), "the key differs from the name " + Quoted(record->name));
    out.Set(key, std::move(record));
  }
}

// Country ids in their decimal text ("9999999"), nothing else: no sign, no leading zero, no space.
int CountryIdOfKey(const std::string& key, const std::string& path) {
  int id = 0;
  const char* end = key.data() + key.size();
  const auto parsed = std::from_chars(key.data(), end, id);
  if (parsed.ec != std::errc{} || parsed.ptr != end || std::to_string(id) != key) {
    Fail(path, "the key " + Quoted(key) + " is not a country id in decimal");
  }
  return id;
}

void Read(const Json& value, const std::string& path, OrderedMap<int, CountryPtr>& out) {
  if (!value.is_object()) FailKind(value, path, "a map (a record keyed by country id)");
  out.clear();
  for (const auto& [key, entry] : value.items()) {
    const int id = CountryIdOfKey(key, path);
    CountryPtr country;
    Read(entry, KeyPath(path, key), country);
    if (country->id != id)
      Fail(KeyPath(path, key), "the key differs from the id " + std::to_string(country->id));
    out.Set(id, std::move(country));
  }
}

}  // namespace

StatePtr StateFromJson(const Json& value) {
  auto state = std::make_shared<OrvanGlobal>();
  ReadRecord(value, "", *state);
  return state;
}

}  // namespace orvan::save_document
