#pragma once

#include <array>

namespace orvan {

// A colour as red, green, blue and alpha, each from 0 to 1 (the records' `color2`).
using Color = std::array<float, 4>;

}  // namespace orvan
