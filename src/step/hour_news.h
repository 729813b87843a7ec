#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/records_fwd.h"
#include "model/training_queue.h"
#include "model/workshop_queue.h"
#include "ports/ports.h"

namespace orvan::hour_news {

// The player's work under way in one city, taken before the city's hour runs, so that what the
// hour finished can be told after it: buildings, upgrades, the city's level-up, defences, and the
// orders of the training and workshop queues. It only reads the records.
class WorkWatch {
 public:
  explicit WorkWatch(const CityModel& city);
  // Appends what finished in the city since the watch was taken.
  void TellFinished(const CityModel& city, std::vector<FinishedWork>& finished) const;

 private:
  // Only work under way is kept: most hours of most cities have none, and then the watch allocates
  // nothing.
  struct Plot {
    std::size_t index;  // a plot keeps its place in its city's list
    bool building;      // under construction, else being upgraded
  };
  struct Defence {
    std::size_t index;
    int level;
  };
  // An order is known by the serial its queue gave it, which no later order takes.
  struct Order {
    std::uint64_t serial;
    std::string name;
    std::int64_t count;
  };

  static std::vector<Order> OrdersOf(const TrainingQueue& queue);
  static std::vector<Order> OrdersOf(const WorkshopQueue& queue);
  static bool StillQueued(const Order& order, const TrainingQueue& queue);
  static bool StillQueued(const Order& order, const WorkshopQueue& queue);

  bool cityUp_;
  int cityLevel_;
  std::vector<Plot> plots_;
  std::vector<Defence> defences_;
  std::vector<Order> training_;
  std::vector<Order> production_;
};

// The serials of the expeditions from index `firstNew` of the list on that computer countries sent against
// one of the player's cities (appended by their war decisions in this hour).
std::vector<std::uint64_t> HostileArmiesFrom(const OrvanGlobal& state, std::size_t firstNew);
// One of them as the player is told of it, with the hours it still has to march.
HostileDeparture DescribeDeparture(const OrvanGlobal& state, const AttrModel& attr);

}  // namespace orvan::hour_news
