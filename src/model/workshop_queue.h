#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "model/due_orders.h"
#include "model/prop_model.h"

namespace orvan {

// A city's workshop queue: its orders, oldest first, each with a serial of its own beside it. An
// order joins only through Queue (or a whole queue through Assign, as the save reader fills it),
// which makes its serial, so no two orders of a run ever share one; the serial is the queue's, not
// the order's, so no write to an order can change it. Screens, actions and the rewarded video name
// an order by its serial: a value in a vector moves when an order before it leaves, and a reference
// kept across that would reach the wrong order. Serials are never saved.
class WorkshopQueue {
 public:
  using value_type = PropModel;
  using const_iterator = std::vector<PropModel>::const_iterator;

  WorkshopQueue() = default;
  explicit WorkshopQueue(std::vector<PropModel> orders) { Assign(std::move(orders)); }

  const_iterator begin() const { return orders_.begin(); }
  const_iterator end() const { return orders_.end(); }
  std::size_t size() const { return orders_.size(); }
  bool empty() const { return orders_.empty(); }
  const std::vector<PropModel>& Orders() const { return orders_; }

  // An order's count and time change in place; its place and serial do not. A queue handing out an
  // order to change may from then on hold a due order behind its front (a speed-up brings any order
  // to 0).
  const PropModel& operator[](std::size_t place) const { return orders_[place]; }
  PropModel& operator[](std::size_t place) {
    mayHoldDue_ = true;
    return orders_[place];
  }
  const PropModel& front() const { return orders_.front(); }
  PropModel& front() {
    mayHoldDue_ = true;
    return orders_.front();
  }
  const PropModel& back() const { return orders_.back(); }
  PropModel& back() {
    mayHoldDue_ = true;
    return orders_.back();
  }

  std::uint64_t SerialAt(std::size_t place) const { return serials_[place]; }
  std::uint64_t LastSerial() const { return serials_.back(); }
  // The order of that serial, or nullptr once it has left the queue (0 names none).
  PropModel* Find(std::uint64_t serial);
  const PropModel* Find(std::uint64_t serial) const;
  bool Holds(std::uint64_t serial) const { return Find(serial) != nullptr; }

  // The hour's count-down: `hours` off the oldest order. Returns whether any order may be due now:
  // the oldest, or one behind it that was changed (or queued, or read from a save) since due orders
  // were last taken out; most hours none is, and the rest of the queue is not looked at.
  bool CountDownFront(std::int64_t hours) { return due_orders::CountDownFront(orders_, mayHoldDue_, hours); }

  // Appends the order with a new serial and returns it.
  std::uint64_t Queue(PropModel order);
  // Takes the order out; false when it has already left.
  bool Cancel(std::uint64_t serial);
  // Takes out every order whose time has run out, from the newest to the oldest, handing each to
  // `deliver` as it leaves.
  template <class Deliver>
  void TakeOutDue(Deliver deliver);
  // Keeps the newest `limit` orders.
  void KeepNewest(std::size_t limit);
  void clear() {
    orders_.clear();
    serials_.clear();
  }
  // Replaces the queue: every order gets a new serial.
  void Assign(std::vector<PropModel> orders);
  // Room for `orders` orders, so that queuing up to that many allocates nothing.
  void Reserve(std::size_t orders) {
    orders_.reserve(orders);
    serials_.reserve(orders);
  }

  // The orders themselves; serials are no part of what a queue holds.
  friend bool operator==(const WorkshopQueue& a, const WorkshopQueue& b) { return a.orders_ == b.orders_; }

 private:
  static std::uint64_t NewSerial();
  void EraseAt(std::size_t place);

  std::vector<PropModel> orders_;
  // One for each order, at the same place.
  std::vector<std::uint64_t> serials_;
  // Whether an order may have reached 0 other than by the count-down of the front.
  bool mayHoldDue_ = false;
};

template <class Deliver>
void WorkshopQueue::TakeOutDue(Deliver deliver) {
  due_orders::TakeOutDue(
      orders_, [this](std::size_t place) { EraseAt(place); }, std::move(deliver));
  mayHoldDue_ = false;
}

}  // namespace orvan
