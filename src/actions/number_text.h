#pragma once

#include <string>

namespace orvan::actions {

// A number as the screens print it: whole numbers without a fraction (20), others in the shortest
// text of at most 15 significant digits (17.5, 0.832 for 0.8320000000000001), never in exponent
// notation (0.00001).
std::string DecimalText(double value);

}  // namespace orvan::actions
