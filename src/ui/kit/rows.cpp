#include "ui/kit/rows.h"

#include <algorithm>

#include "ui/kit/stage.h"

namespace orvan::ui {

namespace {

// A placeholder carries the index of the record it stands for.
constexpr char kWaitingIndex[] = "orvanWaitingRow";

QQuickItem* ScrollingAncestor(QQuickItem* item) {
  for (QQuickItem* it = item->parentItem(); it != nullptr; it = it->parentItem()) {
    if (it->inherits("QQuickFlickable")) return it;
  }
  return nullptr;
}

}  // namespace

Node RowSource::Make(const Node& parent) const {
  if (templatePath_.empty()) return owner_.MakeRow(rowName_.c_str(), parent);
  Node row = Stage::Current().Instantiate(templatePath_, parent);
  if (numbered_) row.NameAsRow(RowName());
  return row;
}

std::string RowSource::RowName() const {
  // "dialog/alert/warehouse/warehouseItem" makes rows named warehouseItem.
  return templatePath_.empty() ? rowName_ : templatePath_.substr(templatePath_.rfind('/') + 1);
}

RowsInView::RowsInView(QQuickItem* box) : QObject(box), box_(box) {
  QQuickItem* view = ScrollingAncestor(box);
  // Only a column lays its rows one below the other, where their place can be told from their
  // heights alone; other boxes have every row made.
  if (view != nullptr && box->inherits("QQuickColumn")) Follow(view);
}

RowsInView* RowsInView::On(QQuickItem* box) {
  return box->findChild<RowsInView*>(QString(), Qt::FindDirectChildrenOnly);
}

std::size_t RowsInView::Rebuild(const Node& box, const RowSource& source, std::size_t count, Fill fill,
                                NameOf nameOf) {
  return RebuildFrom(
      box, [source](std::size_t) { return source; }, count, std::move(fill), std::move(nameOf));
}

std::size_t RowsInView::Rebuild(const Node& box, SourceOf sourceOf, std::size_t count, Fill fill) {
  return RebuildFrom(box, std::move(sourceOf), count, std::move(fill), NameOf());
}

std::size_t RowsInView::RebuildFrom(const Node& box, SourceOf sourceOf, std::size_t count, Fill fill,
                                    NameOf nameOf) {
  if (!box) return 0;
  box.RemoveAllChildren();
  RowsInView* rows = On(box.Item());
  if (rows == nullptr) rows = new RowsInView(box.Item());
  rows->sourceOf_ = std::move(sourceOf);
  rows->Lay(count, std::move(fill), std::move(nameOf));
  return count;
}

void RowsInView::Follow(QQuickItem* view) {
  view_ = view;
  connect(view, SIGNAL(contentYChanged()), this, SLOT(MakeInView()));
  connect(view, SIGNAL(heightChanged()), this, SLOT(MakeInView()));
}

void RowsInView::Lay(std::size_t count, Fill fill, NameOf nameOf) {
  fill_ = std::move(fill);
  if (count == 0) return;
  if (!view_) {
    for (std::size_t index = 0; index < count; ++index) {
      Node row = sourceOf_(index).Make(Node(box_));
      if (!row) return;
      fill_(row, index);
    }
    return;
  }
  // The first row is always in view, and tells the height the others stand in at.
  Node first = sourceOf_(0).Make(Node(box_));
  if (!first) return;
  fill_(first, 0);
  const QSizeF size = first.Item()->size();
  for (std::size_t index = 1; index < count; ++index) AddPlaceholder(index, size, nameOf);
  MakeInView();
}

QQuickItem* RowsInView::AddPlaceholder(std::size_t index, QSizeF size, const NameOf& nameOf) {
  auto* placeholder = new QQuickItem(box_);
  placeholder->setParentItem(box_);
  // A column leaves out what has no width or no height.
  placeholder->setSize(QSizeF(std::max(size.width(), 1.0), size.height()));
  placeholder->setProperty(kWaitingIndex, QVariant::fromValue(static_cast<qulonglong>(index)));
  const RowSource source = sourceOf_(index);
  if (source.Numbered()) Node(placeholder).NameAsRow(source.RowName());
  if (nameOf) Node(placeholder).SetName(nameOf(index));
  return placeholder;
}

void RowsInView::Redraw(const Node& box, Fill fill, const Fill& redraw) {
  if (!box) return;
  if (RowsInView* rows = On(box.Item())) rows->fill_ = std::move(fill);
  std::size_t index = 0;
  for (QQuickItem* child : box.Item()->childItems()) {
    if (!IsWaiting(child)) redraw(Node(child), index);
    ++index;
  }
}

bool RowsInView::IsWaiting(const QQuickItem* item) {
  return item != nullptr && item->property(kWaitingIndex).isValid();
}

QQuickItem* RowsInView::Made(QQuickItem* item) {
  if (!IsWaiting(item) || item->parentItem() == nullptr) return item;
  RowsInView* rows = On(item->parentItem());
  return rows != nullptr ? rows->Make(item) : item;
}

QQuickItem* RowsInView::Make(QQuickItem* placeholder) {
  const auto index = static_cast<std::size_t>(placeholder->property(kWaitingIndex).toULongLong());
  Node row = sourceOf_(index).Make(Node(box_));
  if (!row) return nullptr;
  row.Item()->stackBefore(placeholder);
  Node(placeholder).Destroy();
  fill_(row, index);
  return row.Item();
}

void RowsInView::MakeAll() {
  if (!box_) return;
  for (QQuickItem* child : box_->childItems()) {
    if (IsWaiting(child)) Make(child);
  }
}

void RowsInView::MakeAllBelow(const Node& root) {
  if (!root) return;
  for (RowsInView* rows : root.Item()->findChildren<RowsInView*>()) rows->MakeAll();
}

// Makes the placeholders within the view; the place of each row is the sum of the heights above
// it, as the column lays them. It runs on each move of the view, before the frame that shows it,
// so a flick shows made rows without any made ahead of it.
void RowsInView::MakeInView() {
  if (!box_ || !view_ || making_) return;
  auto* content = view_->property("contentItem").value<QQuickItem*>();
  if (content == nullptr) return;
  making_ = true;
  const double viewHeight = view_->height() > 0 ? view_->height() : Stage::kCanvasHeight;
  const double contentY = view_->property("contentY").toDouble();
  const double from = contentY;
  const double to = contentY + viewHeight;
  const double spacing = box_->property("spacing").toDouble();
  const bool shown = box_->isVisible();
  double y = box_->mapToItem(content, QPointF(0, 0)).y();
  for (QQuickItem* child : box_->childItems()) {
    if (shown && !child->isVisible()) continue;
    if (y > to) break;
    double height = child->height();
    if (IsWaiting(child) && y + height >= from) {
      if (QQuickItem* row = Make(child)) height = row->height();
    }
    y += height + spacing;
  }
  making_ = false;
}

}  // namespace orvan::ui
