/*
 * Copies soldiers, goods or generals into an expedition, replacing what it held, so later changes
 * to the source containers do not reach it.
 */
#include "model/attr_model.h"

namespace orvan {

void AttrModel::SetSoldierList(const SoldierMap* soldiers) {
  if (soldiers == nullptr) return;
  soldierList = *soldiers;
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
