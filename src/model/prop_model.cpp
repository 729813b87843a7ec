#include "model/prop_model.h"

#include <atomic>
#include <ostream>

namespace orvan {

std::ostream& operator<<(std::ostream& out, const GoodsName& name) { return out << name.Text(); }

void PropModel::MakeSerial() {
  // Shared by every world of the run, so a handle kept across a load names no order of the new world.
  static std::atomic<std::uint64_t> lastSerial{0};
  serial_ = lastSerial.fetch_add(1, std::memory_order_relaxed) + 1;
}

}  // namespace orvan
