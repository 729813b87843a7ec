#include "ui/dialogs/ink_hill.h"

#include <QImage>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRenderNode>
#include <QSGRendererInterface>
#include <QSGTexture>
#include <array>
#include <cmath>

namespace orvan::ui {

namespace {

// Appends the Catmull-Rom span from the path's current point to `point` as the cubic Bezier of
// the same curve, through the point before the current one (`prevFar`) and the one after
// (`next`). At the ends of the ridge the missing neighbour is the end point itself.
void CurveTo(QPainterPath& path, QPointF prevFar, QPointF point, QPointF next) {
  constexpr double kSixth = 0.167;
  const QPointF prev = path.currentPosition();
  const QPointF control1 = prevFar * -kSixth + prev + point * kSixth;
  const QPointF control2 = prev * kSixth + point + next * -kSixth;
  path.cubicTo(control1, control2, point);
}

void Fill(QPainter& painter, const QPainterPath& outline, const QColor& shade) {
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(Qt::NoPen);
  painter.setBrush(shade);
  painter.drawPath(outline);
}

// The software renderer's node: fills the outline with the frame's own painter, in the item's
// place and at its opacity.
class FilledOutline : public QSGRenderNode {
 public:
  explicit FilledOutline(QQuickWindow* window) : window_(window) {}

  void Set(const QPainterPath& outline, const QColor& shade, const QRectF& box) {
    outline_ = outline;
    shade_ = shade;
    box_ = box;
    markDirty(QSGNode::DirtyMaterial);
  }

  void render(const RenderState* state) override {
    auto* painter = static_cast<QPainter*>(
        window_->rendererInterface()->getResource(window_, QSGRendererInterface::PainterResource));
    if (painter == nullptr) return;
    // A frame that redraws only what changed (the motto rising) clips to it; the fill must keep
    // to that too, or it would darken the hill over what is not redrawn.
    const QRegion* clip = state->clipRegion();
    if (clip != nullptr && !clip->isEmpty()) painter->setClipRegion(*clip, Qt::ReplaceClip);
    painter->setTransform(matrix()->toTransform());
    painter->setOpacity(inheritedOpacity());
    Fill(*painter, outline_, shade_);
  }
  StateFlags changedStates() const override { return {}; }
  RenderingFlags flags() const override { return BoundedRectRendering; }
  QRectF rect() const override { return box_; }

 private:
  QQuickWindow* window_;
  QPainterPath outline_;
  QColor shade_;
  QRectF box_;
};

}  // namespace

InkHill::InkHill(QQuickItem* parent) : QQuickItem(parent) {
  setFlag(ItemHasContents);
  connect(this, &InkHill::shapeChanged, this, &QQuickItem::update);
}

QPainterPath InkHill::Outline(double base, double peak, double phase, double width, double height) {
  const std::array<QPointF, 6> ridge = {
      QPointF(width * (0.12 + phase * 0.1), height * (peak + 0.06)),
      QPointF(width * (0.30 + phase * 0.12), height * peak),
      QPointF(width * (0.48 + phase * 0.05), height * (peak + 0.09)),
      QPointF(width * (0.70 - phase * 0.08), height * (peak - 0.03)),
      QPointF(width * 0.88, height * (peak + 0.07)),
      QPointF(width, height * (peak + 0.02)),
  };
  const QPointF foot(0, height * base);
  QPainterPath path(foot);
  QPointF before = foot;
  for (std::size_t i = 0; i < ridge.size(); ++i) {
    const QPointF from = path.currentPosition();
    const QPointF after = i + 1 < ridge.size() ? ridge[i + 1] : ridge[i];
    CurveTo(path, before, ridge[i], after);
    before = from;
  }
  path.lineTo(width, height);
  path.lineTo(0, height);
  path.lineTo(foot);
  return path;
}

void InkHill::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
  QQuickItem::geometryChange(newGeometry, oldGeometry);
  if (newGeometry.size() != oldGeometry.size()) update();
}

void InkHill::itemChange(ItemChange change, const ItemChangeData& value) {
  QQuickItem::itemChange(change, value);
  if (change != ItemSceneChange || value.window == nullptr) return;
  connect(value.window, &QWindow::widthChanged, this, &QQuickItem::update, Qt::UniqueConnection);
  connect(value.window, &QWindow::heightChanged, this, &QQuickItem::update, Qt::UniqueConnection);
}

QSGNode* InkHill::updatePaintNode(QSGNode* old, UpdatePaintNodeData* /*data*/) {
  if (width() <= 0 || height() <= 0) {
    delete old;
    return nullptr;
  }
  if (window()->rendererInterface()->graphicsApi() != QSGRendererInterface::Software) return TextureNode(old);
  auto* node = old != nullptr ? static_cast<FilledOutline*>(old) : new FilledOutline(window());
  node->Set(Outline(base_, peak_, phase_, width(), height()), shade_, boundingRect());
  return node;
}

// The hill painted at the size it is shown in the window's pixels, and laid over the item's box.
QSGNode* InkHill::TextureNode(QSGNode* old) {
  const QSizeF shown = mapRectToScene(boundingRect()).size() * window()->effectiveDevicePixelRatio();
  QImage picture(QSize(int(std::ceil(shown.width())), int(std::ceil(shown.height()))),
                 QImage::Format_ARGB32_Premultiplied);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  Fill(painter, Outline(base_, peak_, phase_, picture.width(), picture.height()), shade_);
  painter.end();
  auto* node = old != nullptr ? static_cast<QSGImageNode*>(old) : window()->createImageNode();
  node->setTexture(window()->createTextureFromImage(picture));
  node->setOwnsTexture(true);
  node->setFiltering(QSGTexture::Linear);
  node->setRect(boundingRect());
  return node;
}

}  // namespace orvan::ui
