/*
 * Makes a defence work from saved fields and fills it; Fill adds its count without checking
 * capacity itself.
 */
#include "model/defense_model.h"

namespace orvan {

DefenseModel DefenseModel::Loaded(const DefenceFields& fields) {
  DefenseModel work;
  work.fields_ = fields;
  return work;
}

void DefenseModel::Fill(std::int64_t count) { fields_.value += count; }

void DefenseModel::FillToCapacity() { fields_.value = fields_.maxValue; }

}  // namespace orvan
