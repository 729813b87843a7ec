#include "model/attr_model.h"

namespace orvan {

void AttrModel::SetSoldierList(const SoldierMap* soldiers) {
  if (soldiers == nullptr) return;
  soldierList.clear();
  for (const auto& [key, soldier] : *soldiers) soldierList.Set(key, soldier);
}

void AttrModel::SetPropList(const PropMap* props) {
  if (props == nullptr) return;
  propList.clear();
  propList = *props;
}

void AttrModel::SetGeneralList(const GeneralList* generals) {
  if (generals == nullptr) return;
  generalList.assign(generals->begin(), generals->end());
}

}  // namespace orvan
