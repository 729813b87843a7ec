#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace orvan {

// A map that iterates in the order its keys were first added, as every keyed container of the game
// does (stacks, warehouse, countries). Maps hold at most a few hundred entries, so a flat vector
// with a linear search beats a node-based index and keeps the order for free.
template <class Key, class Value>
class OrderedMap {
 public:
  using value_type = std::pair<Key, Value>;
  using iterator = typename std::vector<value_type>::iterator;
  using const_iterator = typename std::vector<value_type>::const_iterator;

  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }

  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  void clear() { entries_.clear(); }

  Value* Find(const Key& key) {
    auto it = Locate(key);
    return it == entries_.end() ? nullptr : &it->second;
  }
  const Value* Find(const Key& key) const {
    auto it =
        std::find_if(entries_.begin(), entries_.end(), [&](const value_type& e) { return e.first == key; });
    return it == entries_.end() ? nullptr : &it->second;
  }
  bool Contains(const Key& key) const { return Find(key) != nullptr; }

  // Replaces the value of an existing key in place (its position is kept) or appends a new entry.
  void Set(const Key& key, Value value) {
    if (Value* existing = Find(key)) {
      *existing = std::move(value);
    } else {
      entries_.emplace_back(key, std::move(value));
    }
  }

  // Adds only when the key is new; reports whether it did.
  bool TryAdd(const Key& key, Value value) {
    if (Contains(key)) return false;
    entries_.emplace_back(key, std::move(value));
    return true;
  }

  // Appends an entry whose key the caller already knows to be new (a reader that tracks its keys
  // itself), without the search.
  void AppendNew(Key key, Value value) { entries_.emplace_back(std::move(key), std::move(value)); }

  bool Erase(const Key& key) {
    auto it = Locate(key);
    if (it == entries_.end()) return false;
    entries_.erase(it);
    return true;
  }

  // Removes every entry `remove` holds true for, keeping the order of the rest.
  template <class Predicate>
  void EraseIf(Predicate remove) {
    std::erase_if(entries_, remove);
  }

  friend bool operator==(const OrderedMap&, const OrderedMap&) = default;

 private:
  iterator Locate(const Key& key) {
    return std::find_if(entries_.begin(), entries_.end(),
                        [&](const value_type& e) { return e.first == key; });
  }

  std::vector<value_type> entries_;
};

}  // namespace orvan
