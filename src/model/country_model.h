#pragma once

#include <string>
#include <utility>
#include <vector>

#include "model/color.h"

namespace orvan {

// A country: the player's (id 9999999) or a computer's.
struct CountryModel {
  int id = 0;
  std::string name;
  std::vector<int> cityIds;
  Color color2{0, 0, 0, 0};
  int cityNum = 0;
  bool enemy = false;

  CountryModel() = default;
  CountryModel(int countryId, std::string countryName) : id(countryId), name(std::move(countryName)) {}

  void SetColor(float r, float g, float b, float a) { color2 = {r, g, b, a}; }
};

}  // namespace orvan
