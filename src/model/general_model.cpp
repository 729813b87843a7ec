#include "model/general_model.h"

#include <atomic>

#include "model/saturating.h"

namespace orvan {
namespace {

// One count for the whole program: generals of two worlds (a game and a save being checked) never
// meet, and a general needs no more than to differ from every other.
std::atomic<std::uint64_t> lastSerial{0};

}  // namespace

GeneralSerial::GeneralSerial() : value_(lastSerial.fetch_add(1, std::memory_order_relaxed) + 1) {}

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
