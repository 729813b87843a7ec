/*
 * Turns a colour into hexadecimal text and wraps a country's name in markup that uses it.
 */
#include "actions/country_label.h"

#include <algorithm>
#include <cmath>

namespace orvan::actions {
namespace {

// Clamping keeps the result within 0 to 255, so both digit lookups stay in range: 0.5 becomes 128,
// written "80".
int ColourByte(float component) {
  return static_cast<int>(std::lround(std::clamp(component, 0.0F, 1.0F) * 255.0F));
}

}  // namespace

std::string ColourHexRGBA(const Color& colour) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string hex;
  for (float component : colour) {
    const int value = ColourByte(component);
    hex += kDigits[value / 16];
    hex += kDigits[value % 16];
  }
  return hex;
}

std::string CountryNameMarkup(const std::string& name, const Color& colour) {
  return "<color=#" + ColourHexRGBA(colour) + "><b>" + name + "</b></color>";
}

}  // namespace orvan::actions
