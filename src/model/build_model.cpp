#include "model/build_model.h"

#include <string_view>
#include <utility>

namespace orvan {

BuildModel BuildModel::Loaded(PlotFields fields) {
  BuildModel plot;
  plot.fields_ = std::move(fields);
  plot.NameChanged();
  return plot;
}

void BuildModel::NameChanged() {
  const std::string_view name = fields_.name;
  yield_ = name == "金矿" ? PlotYield::kGold : name == "农田" ? PlotYield::kFood : PlotYield::kNothing;
}

int BuildModel::HalveTime() {
  const int before = fields_.time;
  fields_.time /= 2;
  return before;
}

}  // namespace orvan
