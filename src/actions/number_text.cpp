#include "actions/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace orvan::actions {
namespace {

// A double holds about 15 significant decimal digits safely; what lies beyond them is the binary
// fraction's residue (83.2 / 100 is 0.8320000000000001), which a player does not read.
constexpr int kSignificantDigits = 15;

// `digits` (no leading zeros, at least one) times ten to the power `exponent` of its first digit,
// written out without an exponent and without trailing zeros after the point.
std::string FixedText(bool negative, std::string_view digits, int exponent) {
  std::string text = negative ? "-" : "";
  const int count = static_cast<int>(digits.size());
  if (exponent < 0) {
    text += "0.";
    text.append(static_cast<std::size_t>(-exponent - 1), '0');
    text += digits;
  } else if (exponent + 1 >= count) {
    text += digits;
    text.append(static_cast<std::size_t>(exponent + 1 - count), '0');
  } else {
    text += digits.substr(0, static_cast<std::size_t>(exponent + 1));
    text += '.';
    text += digits.substr(static_cast<std::size_t>(exponent + 1));
  }
  return text;
}

}  // namespace

std::string DecimalText(double value) {
  if (!std::isfinite(value)) return "0";
  // Whole numbers in the int64 range print as integers; the shortest round-trip form would write
  // large ones in exponent notation.
  if (value == std::trunc(value) && std::fabs(value) < 9.0e18) {
    return std::to_string(static_cast<std::int64_t>(value));
  }
  // Rounded to 15 significant digits ("d.dddddddddddddde±x"), then written out in full.
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific,
                                    kSignificantDigits - 1);
  const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
  const bool negative = text.front() == '-';
  const std::size_t mark = text.find('e');
  std::string digits;
  for (char c : text.substr(negative ? 1 : 0, mark - (negative ? 1 : 0)))
    if (c != '.') digits += c;
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  const int exponent = std::atoi(std::string(text.substr(mark + 1)).c_str());
  // A fraction that rounds away to a whole number reads as one ("1" for 0.99999999999999999).
  if (digits == "0") return "0";
  return FixedText(negative, digits, exponent);
}

}  // namespace orvan::actions
