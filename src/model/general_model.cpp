/*
 * Raises a general by one level, with gains set by its stars and full hit points afterwards.
 */
#include "model/general_model.h"

#include "model/saturating.h"

namespace orvan {

void GeneralModel::Up() {
  if (level >= kMaxLevel) return;
  level += 1;
  maxHp = SaturatingAdd(maxHp, star);
  hp = maxHp;
  AddSaturating(command, star);
  // The division is in floating point, so 3 stars add 0.3 rather than nothing.
  buff += star / 10.0;
}

}  // namespace orvan
