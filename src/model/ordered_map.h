#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace orvan {

namespace key_hash {

inline std::uint64_t Load8(const char* bytes) {
  std::uint64_t word = 0;
  std::memcpy(&word, bytes, sizeof word);
  return word;
}

inline std::uint32_t Load4(const char* bytes) {
  std::uint32_t word = 0;
  std::memcpy(&word, bytes, sizeof word);
  return word;
}

inline std::uint32_t Mixed(std::uint64_t first, std::uint64_t last, std::size_t size) {
  std::uint64_t mixed = (first * 0x9E3779B97F4A7C15ULL) ^ (last * 0xC2B2AE3D27D4EB4FULL) ^ size;
  mixed ^= mixed >> 29;
  mixed *= 0xBF58476D1CE4E5B9ULL;
  return static_cast<std::uint32_t>(mixed ^ (mixed >> 32));
}

// The names the game looks up are short (a stack's name is 12 to 15 bytes, food 6), and are hashed
// from their first and last bytes read as whole words, with no loop; longer texts take the
// library's hash.
inline std::uint32_t Of(std::string_view text) {
  const std::size_t size = text.size();
  const char* bytes = text.data();
  if (size > 16) return static_cast<std::uint32_t>(std::hash<std::string_view>{}(text));
  if (size >= 8) return Mixed(Load8(bytes), Load8(bytes + size - 8), size);
  if (size >= 4) return Mixed(Load4(bytes), Load4(bytes + size - 4), size);
  if (size == 0) return Mixed(0, 0, 0);
  const auto byte = [&](std::size_t at) {
    return static_cast<std::uint64_t>(static_cast<unsigned char>(bytes[at]));
  };
  return Mixed(byte(0) << 16 | byte(size / 2) << 8 | byte(size - 1), 0, size);
}

template <class Key>
std::uint32_t Of(const Key& key) {
  return static_cast<std::uint32_t>(std::hash<Key>{}(key));
}

inline std::uint32_t Of(const std::string& key) { return Of(std::string_view(key)); }

}  // namespace key_hash

// What a map keeps of each key beside the key itself, worked out once when the entry is added.
// Every kind of key keeps its hash, so a search runs over a small array of numbers and compares
// keys only where the hashes agree; 32 bits are plenty for that and keep the array dense.
// Facts may flag a key (the map counts the flagged keys it holds, for a walk that only wants
// those); a bare hash flags none.
template <class Key>
struct KeyHash {
  std::uint32_t hash = 0;

  KeyHash() = default;
  explicit KeyHash(const Key& key) : hash(Of(key)) {}

  static std::uint32_t Of(const Key& key) { return key_hash::Of(key); }
  bool Flagged() const { return false; }
  friend bool operator==(const KeyHash&, const KeyHash&) = default;
};

// The key facts a map of these keys and values keeps. Maps whose keys say more than their hash
// (the names of goods) name their own facts here, beside their map type, so that every such map
// knows them without saying so.
template <class Key, class Value>
struct KeyFactsOf {
  using type = KeyHash<Key>;
};

// A map that iterates in the order its keys were first added, as every keyed container of the game
// does (stacks, warehouse, countries). Maps hold at most a few hundred entries, so a flat vector
// with a linear search over the key hashes beats a node-based index and keeps the order for free.
//
// The facts kept of a key hold only while the key stays as it was added, so nothing writes a key:
// iteration gives the entries read-only, and a value changes through Find, Set, ValueAt or
// ForEachValue.
template <class Key, class Value>
class OrderedMap {
 public:
  using KeyFacts = typename KeyFactsOf<Key, Value>::type;
  using value_type = std::pair<Key, Value>;
  using const_iterator = typename std::vector<value_type>::const_iterator;
  using iterator = const_iterator;

  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }

  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  void reserve(std::size_t entries) {
    entries_.reserve(entries);
    facts_.reserve(entries);
  }
  void clear() {
    entries_.clear();
    facts_.clear();
    flagged_ = 0;
  }
  // Room made ahead for a few new entries and their keys (a warehouse read from a save or made
  // new), so that the first new goods of the hours after take it instead of allocating.
  void KeepRoomForNewEntries() {
    reserve(entries_.size() + SpareKeys::kMostKept);
    spareKeys_.KeepRoomForAll();
  }
  // How many of the keys their facts flag.
  std::size_t FlaggedCount() const { return flagged_; }
  // The place of the first key whose facts `match` holds true for, size() when none does: a search
  // by what was read of the keys when they were added, with no key compared.
  template <class Match>
  std::size_t FirstWhere(Match match) const {
    std::size_t index = 0;
    while (index < facts_.size() && !match(facts_[index])) ++index;
    return index;
  }
  // The place of the first flagged key, size() when none is. It is looked for from the back: the
  // flagged keys (a warehouse's equipment) are mostly the last ones added, and the walk stops at the
  // last of them it has to see.
  std::size_t FirstFlagged() const {
    std::size_t index = facts_.size();
    for (std::size_t seen = 0; seen < flagged_;) {
      if (facts_[--index].Flagged()) ++seen;
    }
    return index;
  }

  Value* Find(const Key& key) {
    const std::size_t index = IndexOf(key);
    return index == kAbsent ? nullptr : &entries_[index].second;
  }
  const Value* Find(const Key& key) const {
    const std::size_t index = IndexOf(key);
    return index == kAbsent ? nullptr : &entries_[index].second;
  }
  bool Contains(const Key& key) const { return IndexOf(key) != kAbsent; }

  // The entry at a place of the order (below size()), its value and the facts kept of its key.
  const value_type& At(std::size_t index) const { return entries_[index]; }
  Value& ValueAt(std::size_t index) { return entries_[index].second; }
  const KeyFacts& FactsAt(std::size_t index) const { return facts_[index]; }

  // Visits every value in order, free to change or replace it; the keys stay as they are.
  template <class Visit>
  void ForEachValue(Visit visit) {
    for (value_type& entry : entries_) visit(entry.second);
  }

  // Replaces the value of an existing key in place (its position is kept) or appends a new entry.
  void Set(const Key& key, Value value) {
    if (Value* existing = Find(key)) {
      *existing = std::move(value);
    } else {
      Append(key, std::move(value));
    }
  }

  // Adds only when the key is new; reports whether it did.
  bool TryAdd(const Key& key, Value value) {
    if (Contains(key)) return false;
    Append(key, std::move(value));
    return true;
  }

  // Appends an entry whose key the caller already knows to be new (a reader that tracks its keys
  // itself), without the search.
  // A key given to copy is made in the room of a spare one where there is one. Returns the value
  // as it now stands in the map.
  Value& AppendNew(Key&& key, Value value) {
    Append(std::move(key), std::move(value));
    return entries_.back().second;
  }
  Value& AppendNew(const Key& key, Value value) {
    Append(spareKeys_.CopyOf(key), std::move(value));
    return entries_.back().second;
  }

  // Appends a key new to the map with the facts already worked out of it (a name that carries
  // them), so they are not worked out again; `facts` must be what the key's own would be.
  Value& AppendNewWithFacts(const Key& key, const KeyFacts& facts, Value value) {
    facts_.push_back(facts);
    try {
      entries_.emplace_back(spareKeys_.CopyOf(key), std::move(value));
    } catch (...) {
      facts_.pop_back();
      throw;
    }
    if (facts_.back().Flagged()) ++flagged_;
    return entries_.back().second;
  }

  // Appends the key at `index` of another map, new to this one, with the facts kept of it there:
  // a map made from another (an army's share of a garrison) works none of them out again.
  Value& AppendNewFrom(const OrderedMap& other, std::size_t index, Value value) {
    facts_.push_back(other.facts_[index]);
    try {
      entries_.emplace_back(other.entries_[index].first, std::move(value));
    } catch (...) {
      facts_.pop_back();
      throw;
    }
    if (facts_.back().Flagged()) ++flagged_;
    return entries_.back().second;
  }

  bool Erase(const Key& key) {
    const std::size_t index = IndexOf(key);
    if (index == kAbsent) return false;
    const auto offset = static_cast<std::ptrdiff_t>(index);
    if (facts_[index].Flagged()) --flagged_;
    spareKeys_.Keep(std::move(entries_[index].first));
    entries_.erase(entries_.begin() + offset);
    facts_.erase(facts_.begin() + offset);
    return true;
  }

  // Removes every entry `remove` holds true for, keeping the order of the rest; `remove` sees each
  // entry once, in order.
  template <class Predicate>
  void EraseIf(Predicate remove) {
    EraseWhere([&](std::size_t index) { return remove(std::as_const(entries_[index])); });
  }

  // The same, deciding on the facts kept of each key alone.
  template <class Predicate>
  void EraseIfFacts(Predicate remove) {
    EraseWhere([&](std::size_t index) { return remove(facts_[index]); });
  }

  // Removes every entry whose key its facts flag, keeping the order of the rest. The entries
  // before the first flagged one stay where they are, and once the last flagged one is out the
  // rest only move up: a computer warehouse gives up its equipment every day.
  void EraseFlagged() {
    if (flagged_ == 0) return;
    EraseWhere([&](std::size_t index) { return flagged_ > 0 && facts_[index].Flagged(); }, FirstFlagged());
  }

  friend bool operator==(const OrderedMap& a, const OrderedMap& b) { return a.entries_ == b.entries_; }

 private:
  static constexpr std::size_t kAbsent = static_cast<std::size_t>(-1);

  // The first entry is tried before any hash is worked out: it is the one the game looks for most
  // (a warehouse's first goods are its food, which every farm adds to every hour), and trying it
  // reads only what a hit reads anyway.
  std::size_t IndexOf(const Key& key) const {
    if (entries_.empty()) return kAbsent;
    if (entries_.front().first == key) return 0;
    const std::uint32_t hash = KeyHash<Key>::Of(key);
    for (std::size_t index = 1; index < facts_.size(); ++index) {
      if (facts_[index].hash == hash && entries_[index].first == key) return index;
    }
    return kAbsent;
  }

  template <class K>
  void Append(K&& key, Value value) {
    facts_.emplace_back(key);
    try {
      entries_.emplace_back(std::forward<K>(key), std::move(value));
    } catch (...) {
      facts_.pop_back();
      throw;
    }
    if (facts_.back().Flagged()) ++flagged_;
  }

  // Entries before `from` are kept without asking `drop`.
  template <class Drop>
  void EraseWhere(Drop drop, std::size_t from = 0) {
    std::size_t kept = from;
    for (std::size_t index = from; index < entries_.size(); ++index) {
      if (drop(index)) {
        if (facts_[index].Flagged()) --flagged_;
        spareKeys_.Keep(std::move(entries_[index].first));
        continue;
      }
      if (kept != index) {
        entries_[kept] = std::move(entries_[index]);
        facts_[kept] = std::move(facts_[index]);
      }
      ++kept;
    }
    const auto offset = static_cast<std::ptrdiff_t>(kept);
    entries_.erase(entries_.begin() + offset, entries_.end());
    facts_.erase(facts_.begin() + offset, facts_.end());
  }

  // The keys of a few entries taken out, kept for the next new keys to be copied into: a computer
  // city's warehouse gives up its equipment every day and takes it in again in the hours after, and
  // the name of equipment is longer than a short string holds, so a copy into a spare key's room
  // allocates nothing. A text key is kept with room for any name of goods, so the key that takes
  // its room never outgrows it. They are no part of what the map holds: a copy of the map starts
  // without any.
  class SpareKeys {
   public:
    SpareKeys() = default;
    SpareKeys(const SpareKeys&) {}
    SpareKeys& operator=(const SpareKeys&) { return *this; }
    SpareKeys(SpareKeys&&) noexcept = default;
    SpareKeys& operator=(SpareKeys&&) noexcept = default;
    ~SpareKeys() = default;

    // Room for all of them is made at the first, so the list itself grows once.
    void Keep(Key&& key) {
      if (keys_.size() >= kMostKept) return;
      if (keys_.capacity() == 0) keys_.reserve(kMostKept);
      if constexpr (std::is_same_v<Key, std::string>) key.reserve(kKeyRoom);
      keys_.push_back(std::move(key));
    }
    void KeepRoomForAll() {
      while (keys_.size() < kMostKept) Keep(Key());
    }
    Key CopyOf(const Key& key) {
      if (keys_.empty()) return key;
      Key copy = std::move(keys_.back());
      keys_.pop_back();
      copy = key;
      return copy;
    }

    static constexpr std::size_t kMostKept = 8;

   private:
    // Bytes of text: the longest name of goods the game makes is 24.
    static constexpr std::size_t kKeyRoom = 32;
    std::vector<Key> keys_;
  };

  std::vector<value_type> entries_;
  // One for each entry, at the same place.
  std::vector<KeyFacts> facts_;
  std::size_t flagged_ = 0;
  SpareKeys spareKeys_;
};

}  // namespace orvan
