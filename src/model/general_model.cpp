#include "model/general_model.h"

namespace orvan {

void GeneralModel::Up() {
  if (level >= kMaxLevel) return;
  level += 1;
  maxHp = maxHp + star;
  hp = maxHp;
  command += star;
  buff += star / 10.0;
}

}  // namespace orvan
