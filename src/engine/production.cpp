// The hourly steps of a city's two production queues: soldier training and the workshop.

#include <utility>

#include "engine/rates.h"
#include "engine/t_utils.h"
#include "model/city_model.h"
#include "model/orvan_global.h"
#include "model/prop_model.h"
#include "model/saturating.h"
#include "model/soldier_model.h"

namespace orvan {
namespace {

// One hour of a production queue (model/due_orders.h); the step is asked for only when there is
// an order to count down.
template <class Queue, class Step, class Deliver>
void RunQueue(Queue& queue, Step hours, Deliver deliver) {
  if (queue.empty()) return;
  if (!queue.CountDownFront(hours())) return;
  queue.TakeOutDue(std::move(deliver));
}

// Joins the warehouse entry of the same name, or the order itself (its time run out, as saved)
// becomes the entry: the entry is added under the order's name and then given the order.
void DeliverToWarehouse(CityModel& city, PropModel order) {
  if (PropModel* entry = city.warehouse.Find(order.name)) {
    AddSaturating(entry->count, order.count);
  } else {
    const GoodsName& name = order.name;
    city.warehouse.AppendNewWithFacts(name.Text(), name.Facts(), PropModel()) = std::move(order);
  }
}

}  // namespace

void TUtils::RunCitySoldier(const OrvanGlobal& state, CityModel& city) {
  // A finished order joins the stack of its name or becomes the stack, exactly as AddSoldier does.
  RunQueue(
      city.soldierBuildList, [&] { return TrainingStep(city, state.difficulty); },
      [&city](SoldierModel order) { city.AddSoldier(std::move(order)); });
}

void TUtils::RunBuildProp(const OrvanGlobal& state, CityModel& city) {
  RunQueue(
      city.propBuildList, [&] { return WorkshopStep(city, state.difficulty); },
      [&city](PropModel order) { DeliverToWarehouse(city, std::move(order)); });
}

}  // namespace orvan
