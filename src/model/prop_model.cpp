/*
 * Streams goods as their bare text, without their facts.
 */
#include "model/prop_model.h"

#include <ostream>

namespace orvan {

std::ostream& operator<<(std::ostream& out, const GoodsName& name) { return out << name.Text(); }

}  // namespace orvan
