// The save's JSON text straight into a game state, value by value as the parser meets them: no
// document tree is built, so reading takes time in proportion to the text and stack space in
// proportion to the bounded nesting. Each record starts from its parameterless constructor and takes
// the fields found; a missing field keeps its default. Values of the wrong kind or out of range for
// their field are refused with the path of the value.

#include <atomic>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "save/record_fields.h"
#include "save/save_codec.h"
#include "save/save_document.h"

namespace orvan::save_document {
namespace {

// A refusal raised while reading a value. The reader knows where it is and adds the path; `atEntry`
// says whether the fault is in the entry being read (a value, a key) or in the container as a whole.
struct ReadError {
  std::string reason;
  bool atEntry = true;
  std::string field;  // a field of the container the fault names, for checks of a whole record
};

[[noreturn]] void Fail(std::string reason) { throw ReadError{std::move(reason), true, {}}; }
[[noreturn]] void FailContainer(std::string reason, std::string field = {}) {
  throw ReadError{std::move(reason), false, std::move(field)};
}

// One value the parser hands over that is not a list or a record.
struct Scalar {
  enum class Kind { kNull, kBool, kInteger, kUnsigned, kFloat, kText } kind = Kind::kNull;
  bool boolean = false;
  std::int64_t integer = 0;
  std::uint64_t unsignedInteger = 0;
  double floating = 0;
  std::string* text = nullptr;  // the text of a string, or the literal of a floating-point number
};

enum class Container { kList, kRecord };

std::string KindOf(const Scalar& value) {
  switch (value.kind) {
    case Scalar::Kind::kNull:
      return "null";
    case Scalar::Kind::kBool:
      return "true/false";
    case Scalar::Kind::kText:
      return "a text";
    case Scalar::Kind::kFloat:
      return "a floating-point number";
    default:
      return "a whole number";
  }
}

std::string KindOf(Container container) { return container == Container::kList ? "a list" : "a record"; }

template <class Found>
[[noreturn]] void FailKind(const Found& found, const std::string& expected) {
  Fail("expected " + expected + ", found " + KindOf(found));
}

// A literal of digits alone that the parser could only hold as a floating-point number: a whole
// number beyond 64 bits.
bool IsWholeNumberLiteral(const Scalar& value) {
  if (value.kind != Scalar::Kind::kFloat || value.text == nullptr) return false;
  return value.text->find_first_of(".eE") == std::string::npos;
}

template <class Int>
Int WholeNumber(const Scalar& value) {
  constexpr auto kMin = std::numeric_limits<Int>::min();
  constexpr auto kMax = std::numeric_limits<Int>::max();
  const std::string range = "(" + std::to_string(kMin) + " to " + std::to_string(kMax) + ")";
  auto outOfRange = [&](const std::string& number) { Fail(number + " is out of range " + range); };
  if (IsWholeNumberLiteral(value)) {
    const bool negative = value.text->starts_with('-');
    Fail(*value.text + (negative ? " is too small, out of range " : " is too large, out of range ") + range);
  }
  if (value.kind == Scalar::Kind::kUnsigned) {
    if (value.unsignedInteger > static_cast<std::uint64_t>(kMax))
      outOfRange(std::to_string(value.unsignedInteger));
    return static_cast<Int>(value.unsignedInteger);
  }
  if (value.kind != Scalar::Kind::kInteger) FailKind(value, "a whole number");
  if (value.integer < kMin || value.integer > kMax) outOfRange(std::to_string(value.integer));
  return static_cast<Int>(value.integer);
}

double FiniteNumber(const Scalar& value) {
  double number = 0;
  switch (value.kind) {
    case Scalar::Kind::kInteger:
      number = static_cast<double>(value.integer);
      break;
    case Scalar::Kind::kUnsigned:
      number = static_cast<double>(value.unsignedInteger);
      break;
    case Scalar::Kind::kFloat:
      number = value.floating;
      break;
    default:
      FailKind(value, "a number");
  }
  // The writer could not write a number beyond the double range back.
  if (!std::isfinite(number)) Fail("the number is too large");
  return number;
}

void ReadScalar(const Scalar& value, int& out) { out = WholeNumber<int>(value); }
void ReadScalar(const Scalar& value, std::int64_t& out) { out = WholeNumber<std::int64_t>(value); }
void ReadScalar(const Scalar& value, std::atomic<int>& out) { out = WholeNumber<int>(value); }
void ReadScalar(const Scalar& value, double& out) { out = FiniteNumber(value); }

void ReadScalar(const Scalar& value, bool& out) {
  if (value.kind != Scalar::Kind::kBool) FailKind(value, "true or false");
  out = value.boolean;
}

void ReadScalar(const Scalar& value, AddedFlag& out) { ReadScalar(value, out.set); }

void ReadScalar(const Scalar& value, std::string& out) {
  if (value.kind != Scalar::Kind::kText) FailKind(value, "a text");
  out = std::move(*value.text);
}

// A name of goods is read whole, and what it says of them with it.
void ReadScalar(const Scalar& value, GoodsName& out) {
  std::string text;
  ReadScalar(value, text);
  out = GoodsName(std::move(text));
}

constexpr const char* kDateForm = "a date and time \"yyyy-MM-ddTHH:mm:ss\"";

void ReadScalar(const Scalar& value, GameDate& out) {
  if (value.kind != Scalar::Kind::kText) FailKind(value, kDateForm);
  const auto date = GameDate::FromIsoText(*value.text);
  if (!date) Fail(Quoted(*value.text) + " is not " + kDateForm);
  out = *date;
}

constexpr const char* kColourForm =
    "expected a colour, a list of four numbers from 0 to 1 (red, green, blue, alpha)";

// Lists, records and maps are read by frames; everything else refuses a container.
void ReadScalar(const Scalar&, Color&) { Fail(kColourForm); }
template <class T>
void ReadScalar(const Scalar& value, std::vector<T>&) {
  FailKind(value, "a list");
}
template <save_fields::SavedRecord Record>
void ReadScalar(const Scalar& value, Record&) {
  FailKind(value, "a record");
}
template <class Record>
void ReadScalar(const Scalar& value, OrderedMap<std::string, Record>&) {
  FailKind(value, "a map (a record keyed by name)");
}
void ReadScalar(const Scalar& value, DefenseModel&) { FailKind(value, "a record"); }
void ReadScalar(const Scalar& value, PlotList&) { FailKind(value, "a list"); }
void ReadScalar(const Scalar& value, OrderedMap<int, CountryModel>&) {
  FailKind(value, "a map (a record keyed by country id)");
}
void ReadScalar(const Scalar& value, ScoutReports&) { FailKind(value, "a list"); }
void ReadScalar(const Scalar& value, WorkshopQueue&) { FailKind(value, "a list"); }
void ReadScalar(const Scalar& value, TrainingQueue&) { FailKind(value, "a list"); }

// The container being read at one level of nesting. The parser's events for its entries come here;
// an entry that is itself a list or a record gets a frame of its own.
class Frame {
 public:
  virtual ~Frame() = default;
  virtual void OnKey(std::string& key) = 0;
  virtual void OnScalar(const Scalar& value) = 0;
  virtual std::unique_ptr<Frame> OnOpen(Container container) = 0;
  // The entry opened last has been read to its end.
  virtual void OnEntryClosed() {}
  virtual void OnClose() {}
  // The path of the entry being read, added to the path of this container.
  virtual void AppendEntryPath(std::string& path) const = 0;
};

template <class T>
std::unique_ptr<Frame> OpenInto(Container container, T& out);

// What a field is to the record frame: where its value goes, without knowing the field's type.
struct Slot {
  void* target = nullptr;
  void (*scalar)(void*, const Scalar&) = nullptr;
  std::unique_ptr<Frame> (*open)(void*, Container) = nullptr;

  template <class T>
  static Slot Of(T& field) {
    return {&field, [](void* t, const Scalar& value) { ReadScalar(value, *static_cast<T*>(t)); },
            [](void* t, Container container) { return OpenInto(container, *static_cast<T*>(t)); }};
  }
};

// The most entries a list or map may hold: many times what a game makes, so no honest save comes
// near, while a crafted one cannot make every hourly step walk millions of entries.
void CheckRoomFor(std::size_t entries, std::size_t limit) {
  if (entries >= limit) FailContainer("more than " + std::to_string(limit) + " entries");
}

// A value nobody reads (a field of a newer game, an entry beside "key"), list or record alike. It is
// bounded as what is read: a list as lists are, a record as maps are, so no field of a newer game
// makes the reader take in more than a known one would.
class SkipFrame : public Frame {
 public:
  explicit SkipFrame(Container container) : isList_(container == Container::kList) {}

  // A record's entries are counted by their keys, a list's by its values.
  void OnKey(std::string&) override { CountEntry(); }
  void OnScalar(const Scalar&) override {
    if (isList_) CountEntry();
  }
  std::unique_ptr<Frame> OnOpen(Container container) override {
    if (isList_) CountEntry();
    return std::make_unique<SkipFrame>(container);
  }
  void AppendEntryPath(std::string&) const override {}

 private:
  void CountEntry() {
    CheckRoomFor(entries_++, isList_ ? SaveCodec::kMaxListEntries : SaveCodec::kMaxMapEntries);
  }

  bool isList_;
  std::size_t entries_ = 0;
};

// Checks that only make sense on a record as a whole; most records have none.
template <class Record>
void CheckRecord(Record&) {}

// What a city knows from its name is not saved; it is worked out from the name read.
// Nor are the numbers of its training orders, which are given again. The room its hours add to
// is made as a new city's is.
void CheckRecord(CityModel& city) {
  city.NameChanged();
  city.NumberTrainingOrders();
  city.MakeRoomForTheHours();
}

// Expeditions are named by serials, which are not saved: those read are numbered afresh.
void CheckRecord(OrvanGlobal& state) { state.NumberExpeditions(); }

// An expedition's cities index the map. A target of 100 or more is the game's own habit (it is
// treated as 99 on arrival) and is read as 99; anything below 0, or an origin off the map, cannot
// come from the game.
void CheckRecord(AttrModel& attr) {
  constexpr int kLastCity = kCityCount - 1;
  if (attr.startCity < 0 || attr.startCity > kLastCity) {
    FailContainer("expected a city id from 0 to 99, found " + std::to_string(attr.startCity), "startCity");
  }
  if (attr.endCity < 0) {
    FailContainer("expected a city id of 0 or more, found " + std::to_string(attr.endCity), "endCity");
  }
  if (attr.endCity > kLastCity) attr.endCity = kLastCity;
}

template <class Record>
class RecordFrame : public Frame {
 public:
  explicit RecordFrame(Record& record) : record_(record) {}

  void OnKey(std::string& key) override {
    field_ = nullptr;
    slot_ = Slot{};
    save_fields::ForEachField(record_, [&](const char* name, auto& field) {
      if (field_ == nullptr && key == name) {
        field_ = name;
        slot_ = Slot::Of(field);
      }
    });
    // A field of a newer game is skipped; its name is kept for the path of a refusal inside it. A
    // record holds as many of them as a map holds entries.
    if (field_ == nullptr) {
      unknownField_ = std::move(key);
      CheckRoomFor(unknownFields_++, SaveCodec::kMaxMapEntries);
    }
  }
  void OnScalar(const Scalar& value) override {
    if (field_ != nullptr) slot_.scalar(slot_.target, value);
  }
  std::unique_ptr<Frame> OnOpen(Container container) override {
    if (field_ == nullptr) return std::make_unique<SkipFrame>(container);
    return slot_.open(slot_.target, container);
  }
  void OnClose() override { CheckRecord(record_); }
  void AppendEntryPath(std::string& path) const override {
    if (!path.empty()) path += '.';
    path += field_ == nullptr ? unknownField_ : field_;
  }

 private:
  Record& record_;
  const char* field_ = nullptr;
  std::string unknownField_;
  std::size_t unknownFields_ = 0;
  Slot slot_;
};

template <class T>
class ListFrame : public Frame {
 public:
  explicit ListFrame(std::vector<T>& list) : list_(list) { list_.clear(); }

  void OnKey(std::string&) override {}
  void OnScalar(const Scalar& value) override { ReadScalar(value, NextEntry()); }
  std::unique_ptr<Frame> OnOpen(Container container) override { return OpenInto(container, NextEntry()); }
  void AppendEntryPath(std::string& path) const override {
    path += '[';
    path += std::to_string(list_.size() - 1);
    path += ']';
  }

 private:
  // An entry held by value (goods) is read in place. The list gains no entry while one is open, so
  // the frame of that entry keeps a good reference to it until it closes.
  T& NextEntry() {
    CheckRoomFor(list_.size(), SaveCodec::kMaxListEntries);
    return list_.emplace_back();
  }

  std::vector<T>& list_;
};

// The scouting reports are kept as the save lists them; a workshop queue takes its orders with new
// serials, which are not saved.
void HandOver(ScoutReports& out, std::vector<ScoutReport> read) {
  out = ScoutReports::AsSaved(std::move(read));
}
void HandOver(WorkshopQueue& out, std::vector<PropModel> read) { out.Assign(std::move(read)); }
void HandOver(TrainingQueue& out, std::vector<SoldierModel> read) { out.Assign(std::move(read)); }
// A city's plots are made from their fields as saved, each working out what its name says.
void HandOver(PlotList& out, std::vector<PlotFields> read) {
  out.Clear();
  for (PlotFields& fields : read) out.Add(BuildModel::Loaded(std::move(fields)));
}

// A list the state keeps behind an interface of its own (the scouting reports, a workshop queue, a
// city's plots): read as a list of what the save holds, then handed over whole.
template <class Kept, class Read = typename Kept::value_type>
class HandedOverListFrame : public Frame {
 public:
  explicit HandedOverListFrame(Kept& out) : out_(out) {}

  void OnKey(std::string& key) override { list_.OnKey(key); }
  void OnScalar(const Scalar& value) override { list_.OnScalar(value); }
  std::unique_ptr<Frame> OnOpen(Container container) override { return list_.OnOpen(container); }
  void OnEntryClosed() override { list_.OnEntryClosed(); }
  void OnClose() override {
    list_.OnClose();
    HandOver(out_, std::move(read_));
  }
  void AppendEntryPath(std::string& path) const override { list_.AppendEntryPath(path); }

 private:
  Kept& out_;
  std::vector<Read> read_;
  ListFrame<Read> list_{read_};
};

// A record whose fields are kept private (a defence work): its fields are read as the save holds
// them, and the record is made from them when the entry closes.
template <class Fields>
struct FieldsBeingRead {
  Fields fields;
};

template <class Record, class Fields>
class LoadedRecordFrame : private FieldsBeingRead<Fields>, public RecordFrame<Fields> {
 public:
  explicit LoadedRecordFrame(Record& out) : RecordFrame<Fields>(this->fields), out_(out) {}

  void OnClose() override {
    RecordFrame<Fields>::OnClose();
    out_ = Record::Loaded(this->fields);
  }

 private:
  Record& out_;
};

class ColourFrame : public Frame {
 public:
  explicit ColourFrame(Color& colour) : colour_(colour) {}

  void OnKey(std::string&) override {}
  void OnScalar(const Scalar& value) override {
    if (next_ == colour_.size()) FailContainer(kColourForm);
    const std::size_t index = next_++;
    const double component = FiniteNumber(value);
    if (component < 0 || component > 1) Fail("a colour component is from 0 to 1");
    colour_[index] = NearestFloat(component);
  }
  std::unique_ptr<Frame> OnOpen(Container) override { FailContainer(kColourForm); }
  void OnClose() override {
    if (next_ != colour_.size()) FailContainer(kColourForm);
  }
  void AppendEntryPath(std::string& path) const override {
    path += '[';
    path += std::to_string(next_ - 1);
    path += ']';
  }

 private:
  // The float nearest to the decimal the writer wrote, not to its double: read through the text
  // so no value changes between a save and the next.
  static float NearestFloat(double value) {
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    float nearest = 0;
    std::from_chars(text, written.ptr, nearest);
    return nearest;
  }

  Color& colour_;
  std::size_t next_ = 0;
};

// Country ids in their decimal text ("9999999"), nothing else: no sign, no leading zero, no space.
int CountryIdOfKey(const std::string& key) {
  int id = 0;
  const char* end = key.data() + key.size();
  const auto parsed = std::from_chars(key.data(), end, id);
  if (parsed.ec != std::errc{} || parsed.ptr != end || std::to_string(id) != key) {
    FailContainer("the key " + Quoted(key) + " is not a country id in decimal");
  }
  return id;
}

// The rules find stacks and goods by their name, and countries by their id, so a key must be its
// record's name or id. A key met twice keeps its first place and its last value, as the map would.
const std::string& NameOfRecord(const SoldierModel& stack) { return stack.Name(); }
template <class Record>
const std::string& NameOfRecord(const Record& record) {
  return record.name;
}

template <class Key, class Value>
class MapFrame : public Frame {
 public:
  explicit MapFrame(OrderedMap<Key, Value>& map) : map_(map) { map_.clear(); }

  void OnKey(std::string& key) override {
    key_ = std::move(key);
    if constexpr (std::is_same_v<Key, int>) id_ = CountryIdOfKey(key_);
  }
  void OnScalar(const Scalar& value) override { FailKind(value, "a record"); }
  std::unique_ptr<Frame> OnOpen(Container container) override {
    record_ = Value{};
    return OpenInto(container, record_);
  }
  void OnEntryClosed() override {
    CheckKey();
    Store();
  }
  void AppendEntryPath(std::string& path) const override {
    path += '[';
    path += Quoted(key_);
    path += ']';
  }

 private:
  void CheckKey() const {
    const auto& record = record_;
    if constexpr (std::is_same_v<Key, int>) {
      if (record.id != id_) Fail("the key differs from the id " + std::to_string(record.id));
    } else if (NameOfRecord(record) != key_) {
      Fail("the key differs from the name " + Quoted(NameOfRecord(record)));
    }
  }

  Key StoredKey() const {
    if constexpr (std::is_same_v<Key, int>) {
      return id_;
    } else {
      return key_;
    }
  }

  void Store() {
    auto [place, added] = places_.try_emplace(key_, map_.size());
    if (!added) {
      map_.ValueAt(place->second) = std::move(record_);
      return;
    }
    CheckRoomFor(map_.size(), SaveCodec::kMaxMapEntries);
    map_.AppendNew(StoredKey(), std::move(record_));
  }

  OrderedMap<Key, Value>& map_;
  std::unordered_map<std::string, std::size_t> places_;
  std::string key_;
  int id_ = 0;
  Value record_;
};

// What a field of a single value expects, as its refusal says it.
const char* Expected(const int&) { return "a whole number"; }
const char* Expected(const std::int64_t&) { return "a whole number"; }
const char* Expected(const std::atomic<int>&) { return "a whole number"; }
const char* Expected(const double&) { return "a number"; }
const char* Expected(const bool&) { return "true or false"; }
const char* Expected(const AddedFlag&) { return "true or false"; }
const char* Expected(const std::string&) { return "a text"; }
const char* Expected(const GoodsName&) { return "a text"; }
const char* Expected(const GameDate&) { return kDateForm; }

template <class T>
std::unique_ptr<Frame> OpenInto(Container container, T& out) {
  if constexpr (std::is_same_v<T, Color>) {
    if (container != Container::kList) Fail(kColourForm);
    return std::make_unique<ColourFrame>(out);
  } else {
    FailKind(container, Expected(out));
  }
}

template <class T>
std::unique_ptr<Frame> OpenInto(Container container, std::vector<T>& out) {
  if (container != Container::kList) FailKind(container, "a list");
  return std::make_unique<ListFrame<T>>(out);
}

template <save_fields::SavedRecord Record>
std::unique_ptr<Frame> OpenInto(Container container, Record& out) {
  if (container != Container::kRecord) FailKind(container, "a record");
  return std::make_unique<RecordFrame<Record>>(out);
}

std::unique_ptr<Frame> OpenInto(Container container, DefenseModel& out) {
  if (container != Container::kRecord) FailKind(container, "a record");
  return std::make_unique<LoadedRecordFrame<DefenseModel, DefenceFields>>(out);
}

std::unique_ptr<Frame> OpenInto(Container container, PlotList& out) {
  if (container != Container::kList) FailKind(container, "a list");
  return std::make_unique<HandedOverListFrame<PlotList, PlotFields>>(out);
}

std::unique_ptr<Frame> OpenInto(Container container, WorkshopQueue& out) {
  if (container != Container::kList) FailKind(container, "a list");
  return std::make_unique<HandedOverListFrame<WorkshopQueue>>(out);
}

std::unique_ptr<Frame> OpenInto(Container container, TrainingQueue& out) {
  if (container != Container::kList) FailKind(container, "a list");
  return std::make_unique<HandedOverListFrame<TrainingQueue>>(out);
}

template <class Held>
std::unique_ptr<Frame> OpenInto(Container container, OrderedMap<std::string, Held>& out) {
  if (container != Container::kRecord) FailKind(container, "a map (a record keyed by name)");
  return std::make_unique<MapFrame<std::string, Held>>(out);
}

std::unique_ptr<Frame> OpenInto(Container container, ScoutReports& out) {
  if (container != Container::kList) FailKind(container, "a list");
  return std::make_unique<HandedOverListFrame<ScoutReports>>(out);
}

std::unique_ptr<Frame> OpenInto(Container container, OrderedMap<int, CountryModel>& out) {
  if (container != Container::kRecord) FailKind(container, "a map (a record keyed by country id)");
  return std::make_unique<MapFrame<int, CountryModel>>(out);
}

// The document itself: one record whose entry "key" is the state; other entries are ignored.
class DocumentFrame : public Frame {
 public:
  explicit DocumentFrame(OrvanGlobal& state) : state_(state) {}

  bool FoundState() const { return found_; }

  void OnKey(std::string& key) override {
    atState_ = key == SaveCodec::kRootKey;
    // The entries beside the state are fields nobody reads, bounded as any record's.
    if (!atState_) CheckRoomFor(otherEntries_++, SaveCodec::kMaxMapEntries);
  }
  void OnScalar(const Scalar& value) override {
    if (atState_) FailKind(value, "a record");
  }
  std::unique_ptr<Frame> OnOpen(Container container) override {
    if (!atState_) return std::make_unique<SkipFrame>(container);
    if (container != Container::kRecord) FailKind(container, "a record");
    // A second "key" is read over the first, as the last of two equal keys wins.
    found_ = true;
    return std::make_unique<RecordFrame<OrvanGlobal>>(state_);
  }
  void AppendEntryPath(std::string&) const override {}

 private:
  OrvanGlobal& state_;
  bool atState_ = false;
  bool found_ = false;
  std::size_t otherEntries_ = 0;
};

// The parser's events, handed to the frame of the container they belong to. Refusals become one
// FormatError with the path of the value; the parser's own errors are reported as the text not
// being JSON.
class StateReader {
 public:
  using number_integer_t = Json::number_integer_t;
  using number_unsigned_t = Json::number_unsigned_t;
  using number_float_t = Json::number_float_t;
  using string_t = Json::string_t;
  using binary_t = Json::binary_t;

  explicit StateReader(OrvanGlobal& state) : document_(state) {}

  bool null() { return Value(Scalar{}); }
  bool boolean(bool value) {
    Scalar scalar{Scalar::Kind::kBool};
    scalar.boolean = value;
    return Value(scalar);
  }
  bool number_integer(number_integer_t value) {
    Scalar scalar{Scalar::Kind::kInteger};
    scalar.integer = value;
    return Value(scalar);
  }
  bool number_unsigned(number_unsigned_t value) {
    Scalar scalar{Scalar::Kind::kUnsigned};
    scalar.unsignedInteger = value;
    return Value(scalar);
  }
  bool number_float(number_float_t value, const string_t& literal) {
    Scalar scalar{Scalar::Kind::kFloat};
    scalar.floating = value;
    literal_ = literal;
    scalar.text = &literal_;
    return Value(scalar);
  }
  bool string(string_t& value) {
    Scalar scalar{Scalar::Kind::kText};
    scalar.text = &value;
    return Value(scalar);
  }
  bool binary(binary_t&) { return Value(Scalar{}); }

  bool start_object(std::size_t) { return Open(Container::kRecord); }
  bool start_array(std::size_t) { return Open(Container::kList); }
  bool key(string_t& key) {
    Guarded([&] { frames_.back()->OnKey(key); });
    return true;
  }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }

  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
    throw NotJson{error.what()};
  }

  const DocumentFrame& Document() const { return document_; }

  // The parser's own complaint, without nlohmann's "[json.exception.parse_error.101] ".
  struct NotJson {
    std::string what;
    std::string Reason() const {
      const auto end = what.find("] ");
      return end == std::string::npos ? what : what.substr(end + 2);
    }
  };

 private:
  bool Value(const Scalar& value) {
    if (frames_.empty()) throw FormatError("the document is not a JSON object");
    Guarded([&] { frames_.back()->OnScalar(value); });
    return true;
  }

  bool Open(Container container) {
    if (frames_.empty()) {
      if (container != Container::kRecord) throw FormatError("the document is not a JSON object");
      frames_.push_back(&document_);
      return true;
    }
    if (frames_.size() >= SaveCodec::kMaxNesting) {
      throw FormatError(EntryPath() + ": nested deeper than " + std::to_string(SaveCodec::kMaxNesting) +
                        " levels");
    }
    Guarded([&] { owned_.push_back(frames_.back()->OnOpen(container)); });
    frames_.push_back(owned_.back().get());
    return true;
  }

  bool Close() {
    Guarded([&] { frames_.back()->OnClose(); });
    frames_.pop_back();
    if (!owned_.empty() && frames_.size() == owned_.size()) owned_.pop_back();
    if (!frames_.empty()) Guarded([&] { frames_.back()->OnEntryClosed(); });
    return true;
  }

  template <class Step>
  void Guarded(Step step) {
    try {
      step();
    } catch (const ReadError& error) {
      std::string path = error.atEntry ? EntryPath() : ContainerPath();
      if (!error.field.empty()) path += path.empty() ? error.field : "." + error.field;
      throw FormatError(path.empty() ? error.reason : path + ": " + error.reason);
    }
  }

  // The path of the value being read, and of the container it sits in.
  std::string EntryPath() const { return PathThrough(frames_.size()); }
  std::string ContainerPath() const { return PathThrough(frames_.size() - 1); }
  std::string PathThrough(std::size_t depth) const {
    std::string path;
    for (std::size_t i = 0; i < depth; ++i) frames_[i]->AppendEntryPath(path);
    return path;
  }

  DocumentFrame document_;
  // The open containers, outermost first; all but the document are owned here.
  std::vector<Frame*> frames_;
  std::vector<std::unique_ptr<Frame>> owned_;
  std::string literal_;
};

}  // namespace

StatePtr StateFromJsonText(std::string_view text) {
  auto state = std::make_shared<OrvanGlobal>();
  StateReader reader(*state);
  try {
    Json::sax_parse(text.begin(), text.end(), &reader, nlohmann::detail::input_format_t::json, true);
  } catch (const StateReader::NotJson& error) {
    throw NotJsonError("not JSON (" + error.Reason() + ")");
  }
  if (!reader.Document().FoundState()) {
    throw FormatError(std::string("the document has no entry \"") + SaveCodec::kRootKey + "\"");
  }
  return state;
}

}  // namespace orvan::save_document
