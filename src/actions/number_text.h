#pragma once

#include <string>

namespace orvan::actions {

// A number as the screens print it: whole numbers without a fraction (20), others with the digits
// they need (17.5, 12.5).
std::string DecimalText(double value);

}  // namespace orvan::actions
