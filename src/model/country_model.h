#pragma once

#include <string>
#include <utility>
#include <vector>

#include "model/color.h"

namespace orvan {

// A country: the player's (id 9999999) or a computer's, held by value in the state's countryMap
// under its id. Its fields are plain: no rule derives anything from them. Its first cities
// (`cityIds`) are read by no rule, the capital mark belongs to the city's name, and `cityNum` is
// what the ranking counted when it was last built.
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
