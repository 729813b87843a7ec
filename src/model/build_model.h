#pragma once

#include <cstdint>
#include <string>
#include <string_view>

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
//
// A plot is a few numbers and the address of its name: the names are kept once for the whole run
// (KeptPlotName), since the plots of a world carry a handful of them, so the hour walks a city's
// plots as a dense array of 24-byte rows.
class BuildModel {
 public:
  BuildModel() = default;
  // A plot exactly as a save holds it.
  static BuildModel Loaded(PlotFields fields);

  const std::string& Name() const { return *name_; }
  int Level() const { return numbers_.level; }
  int Type() const { return numbers_.type; }
  bool IsBuild() const { return numbers_.isBuild; }
  bool IsUpdate() const { return numbers_.isUpdate; }
  int Time() const { return numbers_.time; }
  PlotYield Yield() const { return numbers_.yield; }
  // What a save holds of the plot.
  PlotFields Fields() const;

  bool IsEmptyPlot() const { return numbers_.type == 0; }
  // Finished and not being upgraded: the state in which a mine or a farm yields.
  bool IsIdle() const { return numbers_.isBuild && !numbers_.isUpdate; }

  void Build(const std::string& buildingName);
  void Update();
  void Remove();
  void BuildSuccess();
  void UpdateSuccess();
  // The computer's construction and upgrade, free of charge and faster with the difficulty.
  void BuildAI(const std::string& buildingName, int difficulty);
  void UpdateAI(int difficulty);

  // `hours` of construction or upgrade off the timer; a finished or idle plot is marked as such.
  void RunHours(std::int64_t hours);
  // `hours` off the timer of a busy plot and nothing else, for hours that do not run it out.
  void CountDown(std::int64_t hours);
  // The timer cut to half (a rewarded advertisement); returns the time it had.
  int HalveTime();

 private:
  // The fields of a save but the name, in the order the hour reads them, and what the name says.
  struct Numbers {
    int time = 0;
    int level = 1;
    int type = 0;
    bool isBuild = false;
    bool isUpdate = false;
    PlotYield yield = PlotYield::kNothing;
  };

  void Named(const std::string& name);

  Numbers numbers_;
  const std::string* name_ = &Common::kEmptyPlot;
};

// The one copy of a plot's name kept for the run: the building names and "空" from a table made at
// the first call, any other name a save holds from a list that keeps every name it is given (a
// world's plots name a handful of buildings, so only a save crafted with names of its own adds to
// it). Safe to call from any thread.
const std::string& KeptPlotName(std::string_view name);

}  // namespace orvan
