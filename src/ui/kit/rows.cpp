#include "ui/kit/rows.h"

#include "ui/kit/stage.h"

namespace orvan::ui {

Node RowSource::Make(const Node& parent) const {
  if (!templatePath_.empty()) return Stage::Current().Instantiate(templatePath_, parent);
  return owner_.MakeRow(rowName_.c_str(), parent);
}

}  // namespace orvan::ui
