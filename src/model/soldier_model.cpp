/*
 * Sorts a soldier stack by the word in its name and takes losses from it.
 */
#include "model/soldier_model.h"

#include <utility>

#include "model/common.h"

namespace orvan {

// Type is read from the member `name`, since the parameter has been moved from; `name` must stay
// declared before `type`.
SoldierModel::SoldierModel(std::string soldierName, int soldierLevel)
    : name(std::move(soldierName)), level(soldierLevel), type(TypeOfName(name)) {}

int SoldierModel::TypeOfName(const std::string& soldierName) {
  if (soldierName.find("步兵") != std::string::npos) return 0;
  if (soldierName.find("弓兵") != std::string::npos) return 1;
  if (soldierName.find("骑兵") != std::string::npos) return 2;
  return 0;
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
