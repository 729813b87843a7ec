#pragma once

#include <string>

#include "model/common.h"

namespace orvan {

// A building plot of a city: empty ("空"), under construction, finished, or being upgraded.
struct BuildModel {
  std::string name = Common::kEmptyPlot;
  int level = 1;
  int type = 0;
  bool isBuild = false;
  bool isUpdate = false;
  int time = 0;

  void Build(const std::string& buildingName);
  void Update();
  void Remove();
  void BuildSuccess();
  void UpdateSuccess();
  // The computer's construction and upgrade, free of charge and faster with the difficulty.
  void BuildAI(const std::string& buildingName, int difficulty);
  void UpdateAI(int difficulty);

  bool IsEmptyPlot() const { return type == 0; }
};

}  // namespace orvan
