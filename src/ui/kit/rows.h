#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QSizeF>
#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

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
  // A template of its own whose rows the screen names itself (a pick list's entries, by their
  // text), without a number of their own.
  static RowSource NamedByTheScreen(std::string templatePath) {
    RowSource source({}, {}, std::move(templatePath));
    source.numbered_ = false;
    return source;
  }

  // A new row as the last child of `parent`, named after its row template (a template path's last
  // step: the rows of "dialog/alert/warehouse/warehouseItem" are warehouseItem#1, #2, ...); no
  // element when it cannot be made (counted as a template problem).
  Node Make(const Node& parent) const;
  // The name its rows take.
  std::string RowName() const;
  // Whether its rows are named after it and carry their number.
  bool Numbered() const { return numbered_; }

 private:
  RowSource(Node owner, std::string rowName, std::string templatePath)
      : owner_(std::move(owner)), rowName_(std::move(rowName)), templatePath_(std::move(templatePath)) {}

  Node owner_;
  std::string rowName_;
  std::string templatePath_;
  bool numbered_ = true;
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

// The rows of a scrolling list (a column within a Flickable), made as they come into view. A row
// costs about a tenth of a millisecond to make, so a list of a hundred made at once would miss the
// first frame; instead each row out of view stands as a bare placeholder of a row's height, named
// and numbered as the row (so "listBox/tempItem#57" still counts it), and is made from its record
// when the list scrolls to it or a path reaches it. The records are the rebuild's own copies, so a
// row made late still shows the state of the last rebuild.
class RowsInView : public QObject {
  Q_OBJECT
 public:
  using Fill = std::function<void(const Node& row, std::size_t index)>;
  using NameOf = std::function<std::string(std::size_t index)>;
  using SourceOf = std::function<RowSource(std::size_t index)>;

  // Empties `box` and lays out `count` rows from `source`, those in view made and handed to
  // `fill(row, index)` at once, the others when they come into view. A box outside a Flickable, or
  // other than a column, has every row made at once. Returns `count`. Rows that their screen names
  // (after a stack or an entry's text) wait under the name `nameOf(index)`.
  static std::size_t Rebuild(const Node& box, const RowSource& source, std::size_t count, Fill fill,
                             NameOf nameOf = {});
  // Rebuild for a list of more than one kind of row: the row at `index` is made from
  // `sourceOf(index)`, and its placeholder is named after that source.
  static std::size_t Rebuild(const Node& box, SourceOf sourceOf, std::size_t count, Fill fill);
  // Keeps the rows of `box` as they stand: those made are drawn again by `redraw(row, index)` (their
  // place in the list), those not made yet will be made with `fill`.
  static void Redraw(const Node& box, Fill fill, const Fill& redraw);
  // The row in place of `item` when it is a placeholder (made now), else `item` itself.
  static QQuickItem* Made(QQuickItem* item);
  // Makes every row still waiting below `root`: what reads every row, in view or not.
  static void MakeAllBelow(const Node& root);
  // Whether `item` is a row not made yet.
  static bool IsWaiting(const QQuickItem* item);

 private slots:
  void MakeInView();

 private:
  explicit RowsInView(QQuickItem* box);
  static std::size_t RebuildFrom(const Node& box, SourceOf sourceOf, std::size_t count, Fill fill,
                                 NameOf nameOf);
  static RowsInView* On(QQuickItem* box);
  void Lay(std::size_t count, Fill fill, NameOf nameOf);
  QQuickItem* Make(QQuickItem* placeholder);
  QQuickItem* AddPlaceholder(std::size_t index, QSizeF size, const NameOf& nameOf);
  void MakeAll();
  void Follow(QQuickItem* view);

  QPointer<QQuickItem> box_;
  QPointer<QQuickItem> view_;
  SourceOf sourceOf_;
  Fill fill_;
  bool making_ = false;
};

// ShowRows is RebuildRows for a scrolling list: one row per record, each made as it comes into view
// (RowsInView), from a copy of the records taken now.
template <typename Records, typename Fill>
std::size_t ShowRows(const Node& box, const RowSource& source, const Records& records, Fill&& fill) {
  using Record = std::decay_t<decltype(*std::begin(records))>;
  auto kept = std::make_shared<const std::vector<Record>>(std::begin(records), std::end(records));
  return RowsInView::Rebuild(box, source, kept->size(),
                             [kept, fill = std::forward<Fill>(fill)](const Node& row, std::size_t index) {
                               fill(row, (*kept)[index]);
                             });
}

// ShowRows for rows that the screen names after their record (`fill` sets the name): a row not made
// yet bears the name `name(record)` already, so a path by that name reaches it.
template <typename Records, typename Name, typename Fill>
std::size_t ShowNamedRows(const Node& box, const RowSource& source, const Records& records, Name&& name,
                          Fill&& fill) {
  using Record = std::decay_t<decltype(*std::begin(records))>;
  auto kept = std::make_shared<const std::vector<Record>>(std::begin(records), std::end(records));
  return RowsInView::Rebuild(
      box, source, kept->size(),
      [kept, fill = std::forward<Fill>(fill)](const Node& row, std::size_t index) {
        fill(row, (*kept)[index]);
      },
      [kept, name = std::forward<Name>(name)](std::size_t index) {
        return std::string(name((*kept)[index]));
      });
}

// ShowRows for a list of more than one kind of row (a build screen's empty plots and buildings):
// each record's row is made from `sourceOf(record)`.
template <typename Records, typename SourceOf, typename Fill>
std::size_t ShowRowsOfKinds(const Node& box, const Records& records, SourceOf&& sourceOf, Fill&& fill) {
  using Record = std::decay_t<decltype(*std::begin(records))>;
  auto kept = std::make_shared<const std::vector<Record>>(std::begin(records), std::end(records));
  return RowsInView::Rebuild(
      box,
      [kept, sourceOf = std::forward<SourceOf>(sourceOf)](std::size_t index) {
        return RowSource(sourceOf((*kept)[index]));
      },
      kept->size(),
      [kept, fill = std::forward<Fill>(fill)](const Node& row, std::size_t index) {
        fill(row, (*kept)[index]);
      });
}

// RedrawRows draws new records over the rows that ShowRows made in `box`, one a row in order, as a
// list refreshed in place: `redraw(row, record)` on each row made, and the rows not made yet made
// later with `fill(row, record)`. The records are as many as the rows, in the same order.
template <typename Records, typename Fill, typename Redraw>
void RedrawRows(const Node& box, const Records& records, Fill&& fill, Redraw&& redraw) {
  using Record = std::decay_t<decltype(*std::begin(records))>;
  auto kept = std::make_shared<const std::vector<Record>>(std::begin(records), std::end(records));
  RowsInView::Redraw(
      box,
      [kept, fill = std::forward<Fill>(fill)](const Node& row, std::size_t index) {
        if (index < kept->size()) fill(row, (*kept)[index]);
      },
      [&kept, &redraw](const Node& row, std::size_t index) {
        if (index < kept->size()) redraw(row, (*kept)[index]);
      });
}

}  // namespace orvan::ui
