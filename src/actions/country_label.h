#pragma once

#include <string>

#include "model/color.h"

namespace orvan::actions {

// A colour as eight upper-case hexadecimal digits: red, green, blue, alpha ("FF0000FF").
std::string ColourHexRGBA(const Color& colour);
// A country's name in the colour and weight the lists show it in:
// "<color=#RRGGBBAA><b>name</b></color>".
std::string CountryNameMarkup(const std::string& name, const Color& colour);

}  // namespace orvan::actions
