#include "actions/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace orvan::actions {

std::string DecimalText(double value) {
  if (!std::isfinite(value)) return "0";
  // Whole numbers in the int64 range print as integers; the shortest round-trip form would write
  // large ones in exponent notation.
  if (value == std::trunc(value) && std::fabs(value) < 9.0e18) {
    return std::to_string(static_cast<std::int64_t>(value));
  }
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  return std::string(buffer, result.ptr);
}

}  // namespace orvan::actions
