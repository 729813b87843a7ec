#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "model/saturating.h"

// What an hour does to a production queue (training, workshop): only the oldest order counts down,
// but every order whose time is up leaves, since a speed-up can bring any of them to 0. A queue
// keeps whether an order behind its front may have run out, so most hours look at the front alone.
namespace orvan::due_orders {

// `hours` off the oldest of `orders`, which are not empty. Whether any order may be due now: the
// oldest, or one behind it when the queue says one may be.
template <class Order>
bool CountDownFront(std::vector<Order>& orders, bool mayHoldDue, std::int64_t hours) {
  SubtractSaturating(orders.front().time, hours);
  return mayHoldDue || orders.front().time <= 0;
}

// Takes out every order whose time has run out, from the newest to the oldest so that the places
// still to be looked at stay put: each is moved out, `erase(place)` takes its place out of the
// queue, and `deliver` is handed the order.
template <class Order, class Erase, class Deliver>
void TakeOutDue(std::vector<Order>& orders, Erase erase, Deliver deliver) {
  for (std::size_t place = orders.size(); place-- > 0;) {
    if (orders[place].time > 0) continue;
    Order order = std::move(orders[place]);
    erase(place);
    deliver(std::move(order));
  }
}

}  // namespace orvan::due_orders
