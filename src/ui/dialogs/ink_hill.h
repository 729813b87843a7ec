#pragma once

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QPainterPath>
#include <QQuickItem>

namespace orvan::ui {

// One range of the landscape's ink-wash hills, filled over its whole box: its foot at `base` and
// its peaks about `peak` (fractions of the height), shifted along by `phase`. The ridge passes
// smoothly through its points as a Catmull-Rom curve would. Drawn without Qt Quick Shapes, whose
// module and plugin would otherwise load before the title's first frame: under the software
// renderer its outline is filled straight into the frame, as a shape's would be; under the others
// it is painted into a texture at the size it is shown in, so that it stays sharp at every size.
class InkHill : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(double base MEMBER base_ NOTIFY shapeChanged)
  Q_PROPERTY(double peak MEMBER peak_ NOTIFY shapeChanged)
  Q_PROPERTY(double phase MEMBER phase_ NOTIFY shapeChanged)
  Q_PROPERTY(QColor shade MEMBER shade_ NOTIFY shapeChanged)

 public:
  explicit InkHill(QQuickItem* parent = nullptr);

  // The hill's outline over a box of `width` x `height`.
  static QPainterPath Outline(double base, double peak, double phase, double width, double height);

 signals:
  void shapeChanged();

 protected:
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
  void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
  // A texture is painted for the window's size: a window resized has it painted again.
  void itemChange(ItemChange change, const ItemChangeData& value) override;

 private:
  QSGNode* TextureNode(QSGNode* old);

  double base_ = 1.0;
  double peak_ = 1.0;
  double phase_ = 0.0;
  QColor shade_;
};

}  // namespace orvan::ui
