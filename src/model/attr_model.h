#pragma once

#include <cstdint>

#include "model/records_fwd.h"

namespace orvan {

// An expedition under way: soldiers, goods, gold and generals marching from one city to another.
struct AttrModel {
  // Names the expedition while it is under way: made when it sets out (OrvanGlobal::SendExpedition)
  // and again when a save is read, not saved. 0 for one never sent.
  std::uint64_t serial = 0;
  int startCity = 0;
  int time = 0;
  int endCity = 0;
  SoldierMap soldierList;
  PropMap propList;
  std::int64_t cost = 0;
  GeneralList generalList;
  int countryId = 0;

  // Each replaces the own container's entries by the argument's (copies of the stacks, generals and
  // goods, all held by value); an absent argument (nullptr) leaves the container as it is.
  void SetSoldierList(const SoldierMap* soldiers);
  void SetPropList(const PropMap* props);
  void SetGeneralList(const GeneralList* generals);
};

}  // namespace orvan
