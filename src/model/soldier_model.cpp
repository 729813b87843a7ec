#include "model/soldier_model.h"

#include <atomic>
#include <utility>

#include "model/common.h"

namespace orvan {
namespace {

// One count for the whole program, as for generals: an order needs no more than to differ from
// every other.
std::atomic<std::uint64_t> lastOrderSerial{0};

}  // namespace

SoldierModel::SoldierModel(std::string soldierName, int soldierLevel)
    : level(soldierLevel), name_(std::move(soldierName)), type_(TypeOfName(name_)) {}

int SoldierModel::TypeOfName(const std::string& soldierName) {
  if (soldierName.find("步兵") != std::string::npos) return 0;
  if (soldierName.find("弓兵") != std::string::npos) return 1;
  if (soldierName.find("骑兵") != std::string::npos) return 2;
  return 0;
}

void SoldierModel::NumberAsOrder() {
  orderSerial_ = lastOrderSerial.fetch_add(1, std::memory_order_relaxed) + 1;
}

}  // namespace orvan

namespace orvan {

void SoldierModel::ReduceNum(std::int64_t dieNum) {
  // Losses are capped at the stack: 50 fallen out of 30 take 30 and leave 0.
  if (count < dieNum) dieNum = count;
  if (count <= 0) return;
  count -= dieNum;
}

}  // namespace orvan
