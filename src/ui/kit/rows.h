#pragma once

#include <cstddef>
#include <string>
#include <utility>

#include "ui/kit/node.h"

namespace orvan::ui {

// Where the rows of a list come from: a row template of a template instance (a Component
// property of its root, as the home scene's "messageItem"), or a template of its own, made by path
// ("dialog/alert/warehouse/warehouseItem").
class RowSource {
 public:
  static RowSource RowTemplate(const Node& owner, std::string rowName) {
    return RowSource(owner, std::move(rowName), {});
  }
  static RowSource TemplatePath(std::string templatePath) {
    return RowSource({}, {}, std::move(templatePath));
  }

  // A new row as the last child of `parent`, named after its row template (a template path's last
  // step: the rows of "dialog/alert/warehouse/warehouseItem" are warehouseItem#1, #2, ...); no
  // element when it cannot be made (counted as a template problem).
  Node Make(const Node& parent) const;

 private:
  RowSource(Node owner, std::string rowName, std::string templatePath)
      : owner_(std::move(owner)), rowName_(std::move(rowName)), templatePath_(std::move(templatePath)) {}

  Node owner_;
  std::string rowName_;
  std::string templatePath_;
};

// A list rebuilt wholesale: empties `box`, then makes one row per record from `source`, in order,
// and hands it to `fill(row, record)`. A row that cannot be made ends the rebuild, keeping the rows
// made so far. Returns the number of rows made.
template <typename Records, typename Fill>
std::size_t RebuildRows(const Node& box, const RowSource& source, const Records& records, Fill&& fill) {
  box.RemoveAllChildren();
  std::size_t made = 0;
  for (const auto& record : records) {
    Node row = source.Make(box);
    if (!row) break;
    fill(row, record);
    ++made;
  }
  return made;
}

}  // namespace orvan::ui
