#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace orvan {

// Goods: a warehouse entry, goods carried by an expedition, or a workshop order.
struct PropModel {
  std::string name;
  std::int64_t count = 0;
  std::int64_t price = 0;
  int isSale = 0;
  std::int64_t time = 0;

  PropModel() = default;
  explicit PropModel(std::string propName) : name(std::move(propName)) {}
};

}  // namespace orvan
