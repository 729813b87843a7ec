#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "model/due_orders.h"
#include "model/soldier_model.h"

namespace orvan {

// A city's training queue: its orders, oldest first, counted down as due_orders says. It knows
// whether an order behind its front may have run out since the due orders were last taken out (one
// handed out to be changed, queued with no time left, or read from a save).
class TrainingQueue {
 public:
  using value_type = SoldierModel;
  using const_iterator = std::vector<SoldierModel>::const_iterator;

  const_iterator begin() const { return orders_.begin(); }
  const_iterator end() const { return orders_.end(); }
  std::size_t size() const { return orders_.size(); }
  bool empty() const { return orders_.empty(); }
  std::size_t capacity() const { return orders_.capacity(); }
  void reserve(std::size_t orders) { orders_.reserve(orders); }
  const std::vector<SoldierModel>& Orders() const { return orders_; }

  const SoldierModel& operator[](std::size_t place) const { return orders_[place]; }
  const SoldierModel& front() const { return orders_.front(); }
  const SoldierModel& back() const { return orders_.back(); }
  // An order handed out to be changed: from then on an order behind the front may be due.
  SoldierModel& operator[](std::size_t place) { return Changing()[place]; }
  SoldierModel& front() { return Changing().front(); }
  SoldierModel& back() { return Changing().back(); }
  // Hands out every order in turn, oldest first, to be changed.
  template <class Change>
  void ForEach(Change change) {
    for (SoldierModel& order : Changing()) change(order);
  }

  void push_back(SoldierModel order) {
    if (order.time <= 0) mayHoldDue_ = true;
    orders_.push_back(std::move(order));
  }
  // Takes out every order `remove` holds true for; returns how many.
  template <class Predicate>
  std::size_t EraseIf(Predicate remove) {
    return std::erase_if(orders_, remove);
  }
  // Keeps the newest `limit` orders.
  void KeepNewest(std::size_t limit) {
    if (orders_.size() <= limit) return;
    orders_.erase(orders_.begin(), orders_.end() - static_cast<std::ptrdiff_t>(limit));
  }
  void clear() {
    orders_.clear();
    mayHoldDue_ = false;
  }
  // Replaces the queue (a saved game's): any of its orders may be due.
  void Assign(std::vector<SoldierModel> orders) {
    orders_ = std::move(orders);
    mayHoldDue_ = true;
  }

  // The hour's count-down: `hours` off the oldest order. Returns whether any order may be due now.
  bool CountDownFront(std::int64_t hours) { return due_orders::CountDownFront(orders_, mayHoldDue_, hours); }
  // Takes out every order whose time has run out, from the newest to the oldest, handing each to
  // `deliver` as it leaves.
  template <class Deliver>
  void TakeOutDue(Deliver deliver) {
    due_orders::TakeOutDue(
        orders_,
        [this](std::size_t place) { orders_.erase(orders_.begin() + static_cast<std::ptrdiff_t>(place)); },
        std::move(deliver));
    mayHoldDue_ = false;
  }

 private:
  std::vector<SoldierModel>& Changing() {
    mayHoldDue_ = true;
    return orders_;
  }

  std::vector<SoldierModel> orders_;
  // Whether an order may have reached 0 other than by the count-down of the front.
  bool mayHoldDue_ = false;
};

}  // namespace orvan
