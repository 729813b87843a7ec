/*
 * Makes one list row, through the owner's row template or through a template path instantiated on
 * the current stage.
 */
#include "ui/kit/rows.h"

#include "ui/kit/stage.h"

namespace orvan::ui {

Node RowSource::Make(const Node& parent) const {
  if (templatePath_.empty()) return owner_.MakeRow(rowName_.c_str(), parent);
  Node row = Stage::Current().Instantiate(templatePath_, parent);
  // "dialog/alert/warehouse/warehouseItem" makes rows named warehouseItem.
  row.NameAsRow(templatePath_.substr(templatePath_.rfind('/') + 1));
  return row;
}

}  // namespace orvan::ui
