// The game state as the save's JSON document: every record field by field (record_fields.h).

#include <array>
#include <atomic>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "save/record_fields.h"
#include "save/save_document.h"
#include "save/security_util.h"

namespace orvan::save_document {
namespace {

// The templates below call ToJson on field types of other namespaces or on plain numbers, where
// argument-dependent lookup would not find these functions, so each overload has to be declared
// before RecordToJson. A new field type needs its declaration here and a matching Write in
// TextWriter.
Json ToJson(int value) { return value; }
Json ToJson(std::int64_t value) { return value; }
Json ToJson(bool value) { return value; }
Json ToJson(const AddedFlag& flag) { return flag.set; }
Json ToJson(double value) { return value; }
Json ToJson(const std::string& value) { return value; }
Json ToJson(const GoodsName& name) { return name.Text(); }
Json ToJson(const std::atomic<int>& value) { return value.load(); }
Json ToJson(const GameDate& date) { return date.ToIsoText(); }
Json ToJson(const Color& color);
template <class T>
Json ToJson(const std::vector<T>& list);
Json ToJson(const WorkshopQueue& queue);
Json ToJson(const TrainingQueue& queue);
template <save_fields::SavedRecord Record>
Json ToJson(const Record& record);
template <class Held>
Json ToJson(const OrderedMap<std::string, Held>& map);
Json ToJson(const OrderedMap<int, CountryModel>& map);
Json ToJson(const ScoutReports& reports);
Json ToJson(const DefenseModel& work);
Json ToJson(const BuildModel& plot);
Json ToJson(const PlotList& plots);

// Walks the fields that ForEachField yields and picks the ToJson overload by each field's type, so
// nested records, lists and maps recurse back through here.
template <class Record>
Json RecordToJson(const Record& record) {
  Json object = Json::object();
  save_fields::ForEachField(record, [&](const char* name, const auto& value) {
    // A left-out field gets no key at all rather than a null. TextWriter::WriteRecord applies the
    // same test, and the two must agree for both forms to hold the same document.
    if (!save_fields::IsLeftOutOfTheSave(value)) object[name] = ToJson(value);
  });
  return object;
}

// A colour component as the shortest decimal that reads back as the same float ("0.38431373"
// rather than the float's exact binary value 0.3843137323856354).
double ShortestDecimal(float value) {
  char text[32];
  // Given a float and no precision, to_chars writes the fewest digits that still identify that
  // float. Widening to double before this call would bring the long binary expansion back.
  const auto written = std::to_chars(text, text + sizeof text, value);
  double decimal = 0;
  // The text has no terminating zero, so written.ptr marks its end. Parsed as a double, 0.38431373
  // prints again as those same digits. NaN and infinity pass through as themselves and end up as
  // null in the output.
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

template <save_fields::SavedRecord Record>
Json ToJson(const Record& record) {
  return RecordToJson(record);
}

Json ToJson(const ScoutReports& reports) {
  Json array = Json::array();
  for (const ScoutReport& report : reports) array.push_back(ToJson(report));
  return array;
}

Json ToJson(const DefenseModel& work) { return RecordToJson(work.Fields()); }
Json ToJson(const BuildModel& plot) { return RecordToJson(plot.Fields()); }

Json ToJson(const PlotList& plots) {
  Json array = Json::array();
  for (const BuildModel& plot : plots) array.push_back(ToJson(plot));
  return array;
}

Json ToJson(const WorkshopQueue& queue) { return ToJson(queue.Orders()); }
Json ToJson(const TrainingQueue& queue) { return ToJson(queue.Orders()); }

template <class Held>
Json ToJson(const OrderedMap<std::string, Held>& map) {
  Json object = Json::object();
  for (const auto& [key, record] : map) object[key] = ToJson(record);
  return object;
}

Json ToJson(const OrderedMap<int, CountryModel>& map) {
  Json object = Json::object();
  // JSON object keys are text, so country 12 is stored under "12".
  for (const auto& [id, country] : map) object[std::to_string(id)] = ToJson(country);
  return object;
}

// The same document written straight as text, in the bytes nlohmann::json's dump gives it (compact,
// or indented by `indent` spaces), without building the document first: the save is written every
// game month and printed by decode, and the tree would take as long again as the text.
class TextWriter {
 public:
  // A negative indent gives one compact line; 0 still breaks lines but adds no spaces.
  explicit TextWriter(int indent) : indent_(indent) {}

  std::string Take() && { return std::move(out_); }

  // Wraps the state's record in a root object with the single entry "key". The buffer starts at 1
  // MiB (2^20 bytes) to spare repeated regrowth while the text is appended.
  void Document(const OrvanGlobal& state) {
    out_.reserve(std::size_t{1} << 20);
    Object([&](auto entry) { entry(SaveCodecRootKey(), [&] { WriteRecord(state); }); }, true);
  }

 private:
  static const char* SaveCodecRootKey() { return "key"; }

  // The Write overloads mirror the ToJson ones type by type. A change to how a type is saved has
  // to be made in both, or the text and the Json tree drift apart.
  void Write(int value) { Number(value); }
  void Write(std::int64_t value) { Number(value); }
  void Write(const std::atomic<int>& value) { Number(value.load()); }
  void Write(bool value) { out_ += value ? "true" : "false"; }
  void Write(const AddedFlag& flag) { Write(flag.set); }
  void Write(double value) {
    // JSON has no NaN or infinity; null is what dump writes for them, and the conversion below
    // requires a finite value.
    if (!std::isfinite(value)) {
      out_ += "null";
      return;
    }
    std::array<char, 64> buffer{};
    char* begin = buffer.data();
    // The library's own conversion keeps the digits identical to dump's: 1.0 comes out as "1.0",
    // where std::to_chars would give "1". It lives in nlohmann's detail namespace, so a library
    // update can change it.
    const char* end = nlohmann::detail::to_chars(begin, begin + buffer.size(), value);
    out_.append(begin, static_cast<std::size_t>(end - begin));
  }
  void Write(const std::string& text) { Text(text); }
  void Write(const GoodsName& name) { Text(name.Text()); }
  void Write(const GameDate& date) { Text(date.ToIsoText()); }
  void Write(const Color& color) {
    Array(color.size(), [&](std::size_t i) { Write(ShortestDecimal(color[i])); });
  }
  template <class T>
  void Write(const std::vector<T>& list) {
    Array(list.size(), [&](std::size_t i) { Write(list[i]); });
  }
  template <save_fields::SavedRecord Record>
  void Write(const Record& record) {
    WriteRecord(record);
  }
  void Write(const ScoutReports& reports) {
    Array(reports.size(), [&](std::size_t i) { Write(reports[i]); });
  }
  void Write(const DefenseModel& work) { WriteRecord(work.Fields()); }
  void Write(const BuildModel& plot) { WriteRecord(plot.Fields()); }
  void Write(const PlotList& plots) {
    Array(plots.size(), [&](std::size_t i) { Write(plots[i]); });
  }
  void Write(const WorkshopQueue& queue) { Write(queue.Orders()); }
  void Write(const TrainingQueue& queue) { Write(queue.Orders()); }
  template <class Held>
  void Write(const OrderedMap<std::string, Held>& map) {
    Object(
        [&](auto entry) {
          for (const auto& item : map) entry(item.first, [&] { Write(item.second); });
        },
        !map.empty());
  }
  void Write(const OrderedMap<int, CountryModel>& map) {
    Object(
        [&](auto entry) {
          for (const auto& item : map) entry(std::to_string(item.first), [&] { Write(item.second); });
        },
        !map.empty());
  }

  // Whether any field survives the left-out test is not known beforehand, so this passes true and
  // lets Object notice when no entry was written.
  template <class R>
  void WriteRecord(const R& record) {
    Object(
        [&](auto entry) {
          save_fields::ForEachField(record, [&](const char* name, const auto& value) {
            if (!save_fields::IsLeftOutOfTheSave(value)) entry(name, [&] { Write(value); });
          });
        },
        true);
  }

  template <class Int>
  void Number(Int value) {
    // The longest 64-bit value, -9223372036854775808, takes 20 characters, so 24 are enough.
    char buffer[24];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    out_.append(buffer, written.ptr);
  }

  // A text as nlohmann escapes it with ensure_ascii off; a text that is not UTF-8 (it can only have
  // come from outside the game) is left to nlohmann itself, which puts U+FFFD in place of its bad
  // bytes.
  void Text(std::string_view text) {
    if (!IsValidUtf8(text)) {
      out_ += Quoted(std::string(text));
      return;
    }
    out_ += '"';
    for (const char c : text) {
      switch (c) {
        case '\b':
          out_ += "\\b";
          break;
        case '\t':
          out_ += "\\t";
          break;
        case '\n':
          out_ += "\\n";
          break;
        case '\f':
          out_ += "\\f";
          break;
        case '\r':
          out_ += "\\r";
          break;
        case '"':
          out_ += "\\\"";
          break;
        case '\\':
          out_ += "\\\\";
          break;
        default:
          if (static_cast<unsigned char>(c) <= 0x1F) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
            out_ += escaped;
          } else {
            out_ += c;
          }
      }
    }
    out_ += '"';
  }

  // Call only with indent_ at 0 or more: a negative product would turn into a huge size. With an
  // indent of 2 at depth 3 the new line starts with 6 spaces.
  void NewLine() {
    out_ += '\n';
    out_.append(static_cast<std::size_t>(indent_ * depth_), ' ');
  }

  // `entries(entry)` calls entry(key, writeValue) for each entry in order.
  template <class Entries>
  void Object(Entries entries, bool hasEntries) {
    if (!hasEntries) {
      out_ += "{}";
      return;
    }
    out_ += '{';
    ++depth_;
    bool first = true;
    entries([&](const auto& key, auto writeValue) {
      // The comma goes before every entry but the first, so a field left out at the end leaves no
      // trailing comma behind.
      if (!first) out_ += ',';
      first = false;
      if (indent_ >= 0) NewLine();
      Text(key);
      out_ += indent_ >= 0 ? ": " : ":";
      writeValue();
    });
    // Depth drops before the closing line break, so the brace lines up with the line that opened
    // the object.
    --depth_;
    if (first) {
      out_ += '}';  // every entry was left out: nlohmann writes an empty object the same way
      return;
    }
    if (indent_ >= 0) NewLine();
    out_ += '}';
  }

  template <class WriteEntry>
  void Array(std::size_t size, WriteEntry writeEntry) {
    // An empty list stays "[]" on one line even when indenting, as an empty object stays "{}".
    if (size == 0) {
      out_ += "[]";
      return;
    }
    out_ += '[';
    ++depth_;
    for (std::size_t i = 0; i < size; ++i) {
      if (i > 0) out_ += ',';
      if (indent_ >= 0) NewLine();
      writeEntry(i);
    }
    --depth_;
    if (indent_ >= 0) NewLine();
    out_ += ']';
  }

  std::string out_;
  int indent_;
  // Count of objects and arrays currently open; Object and Array raise and lower it in pairs.
  int depth_ = 0;
};

}  // namespace

// Returns the state's record alone, without the "key" root that DocumentText puts around it.
Json StateToJson(const OrvanGlobal& state) { return RecordToJson(state); }

// Takes no lock and reads the state in place, so the state must not change until this returns.
std::string DocumentText(const OrvanGlobal& state, int indent) {
  TextWriter writer(indent);
  writer.Document(state);
  return std::move(writer).Take();
}

// The result includes the surrounding quotes. Non-ASCII text stays as UTF-8 because ensure_ascii
// is false, and the replace handler substitutes bad bytes where the default handler would throw.
std::string Quoted(const std::string& text) {
  return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace orvan::save_document
