#pragma once

#include <vector>

#include "model/x_utils.h"

namespace orvan {

// One entry of a non-empty list, drawn uniformly.
template <class T>
const T& PickAtRandom(const std::vector<T>& list) {
  return list[static_cast<std::size_t>(XUtils::GetRandomNumInt(0, static_cast<int>(list.size()) - 1))];
}

}  // namespace orvan
