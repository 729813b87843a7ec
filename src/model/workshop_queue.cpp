#include "model/workshop_queue.h"

#include <algorithm>
#include <atomic>

namespace orvan {

std::uint64_t WorkshopQueue::NewSerial() {
  // Shared by every world of the run, so a serial kept across a load names no order of the new world.
  static std::atomic<std::uint64_t> lastSerial{0};
  return lastSerial.fetch_add(1, std::memory_order_relaxed) + 1;
}

PropModel* WorkshopQueue::Find(std::uint64_t serial) {
  mayHoldDue_ = true;
  return const_cast<PropModel*>(std::as_const(*this).Find(serial));
}

const PropModel* WorkshopQueue::Find(std::uint64_t serial) const {
  if (serial == 0) return nullptr;
  const auto found = std::find(serials_.begin(), serials_.end(), serial);
  return found == serials_.end() ? nullptr : &orders_[static_cast<std::size_t>(found - serials_.begin())];
}

std::uint64_t WorkshopQueue::Queue(PropModel order) {
  if (order.time <= 0) mayHoldDue_ = true;
  orders_.push_back(std::move(order));
  serials_.push_back(NewSerial());
  return serials_.back();
}

bool WorkshopQueue::Cancel(std::uint64_t serial) {
  if (serial == 0) return false;
  const auto found = std::find(serials_.begin(), serials_.end(), serial);
  if (found == serials_.end()) return false;
  EraseAt(static_cast<std::size_t>(found - serials_.begin()));
  return true;
}

void WorkshopQueue::KeepNewest(std::size_t limit) {
  if (orders_.size() <= limit) return;
  const auto dropped = static_cast<std::ptrdiff_t>(orders_.size() - limit);
  orders_.erase(orders_.begin(), orders_.begin() + dropped);
  serials_.erase(serials_.begin(), serials_.begin() + dropped);
}

void WorkshopQueue::Assign(std::vector<PropModel> orders) {
  orders_ = std::move(orders);
  mayHoldDue_ = true;
  serials_.clear();
  // As much room as the orders have, so the serials never grow where the orders do not.
  serials_.reserve(orders_.capacity());
  for (std::size_t i = 0; i < orders_.size(); ++i) serials_.push_back(NewSerial());
}

void WorkshopQueue::EraseAt(std::size_t place) {
  const auto offset = static_cast<std::ptrdiff_t>(place);
  orders_.erase(orders_.begin() + offset);
  serials_.erase(serials_.begin() + offset);
}

}  // namespace orvan
