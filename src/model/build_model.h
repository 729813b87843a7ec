#pragma once

#include <cstdint>
#include <string>

#include "model/common.h"

namespace orvan {

// What a save holds of a plot, field by field. A plot is made from it only through
// BuildModel::Loaded, which works out again what the name says.
struct PlotFields {
  std::string name = Common::kEmptyPlot;
  int level = 1;
  int type = 0;
  bool isBuild = false;
  bool isUpdate = false;
  int time = 0;
};

// What a finished, idle plot yields every hour; decided by its name (a plot is what it is called,
// whatever its code says).
enum class PlotYield : std::uint8_t { kNothing, kGold, kFood };

// A building plot of a city: empty ("空"), under construction, finished, or being upgraded. Its
// fields change only through the calls below, so its kind and yield always follow its name.
class BuildModel {
 public:
  BuildModel() = default;
  // A plot exactly as a save holds it.
  static BuildModel Loaded(PlotFields fields);

  const std::string& Name() const { return fields_.name; }
  int Level() const { return fields_.level; }
  int Type() const { return fields_.type; }
  bool IsBuild() const { return fields_.isBuild; }
  bool IsUpdate() const { return fields_.isUpdate; }
  int Time() const { return fields_.time; }
  PlotYield Yield() const { return yield_; }
  const PlotFields& Fields() const { return fields_; }

  bool IsEmptyPlot() const { return fields_.type == 0; }
  // Finished and not being upgraded: the state in which a mine or a farm yields.
  bool IsIdle() const { return fields_.isBuild && !fields_.isUpdate; }

  void Build(const std::string& buildingName);
  void Update();
  void Remove();
  void BuildSuccess();
  void UpdateSuccess();
  // The computer's construction and upgrade, free of charge and faster with the difficulty.
  void BuildAI(const std::string& buildingName, int difficulty);
  void UpdateAI(int difficulty);

  // An hour of construction or upgrade, `step` hours off the timer; a finished or idle plot is
  // marked as such.
  void RunHour(int step);
  // The timer cut to half (a rewarded advertisement); returns the time it had.
  int HalveTime();

 private:
  void NameChanged();

  PlotFields fields_;
  PlotYield yield_ = PlotYield::kNothing;
};

}  // namespace orvan
