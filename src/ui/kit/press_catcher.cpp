/*
 * Adds an invisible item behind an instance's contents that accepts the input events reaching it,
 * which stops Qt Quick from offering them to items further back.
 */
#include "ui/kit/press_catcher.h"

#include <QMouseEvent>
#include <QTouchEvent>
#include <QWheelEvent>
#include <limits>

namespace orvan::ui {

PressCatcher::PressCatcher(QQuickItem* instance) : QQuickItem(instance) {
  setAcceptedMouseButtons(Qt::AllButtons);
  setAcceptTouchEvents(true);
  // Below every element of the instance, whatever depth a template gives its own.
  setZ(std::numeric_limits<qreal>::lowest());
  // The signals below report later changes, so the current size is copied first.
  setSize(instance->size());
  auto fit = [this, instance] { setSize(instance->size()); };
  connect(instance, &QQuickItem::widthChanged, this, fit);
  connect(instance, &QQuickItem::heightChanged, this, fit);
}

void PressCatcher::Under(const Node& instance) {
  QQuickItem* item = instance.Item();
  if (item == nullptr || item->property("letsPressesThrough").toBool()) return;
  // The instance becomes the catcher's QObject parent and deletes it.
  new PressCatcher(item);
}

void PressCatcher::mousePressEvent(QMouseEvent* event) { event->accept(); }

void PressCatcher::touchEvent(QTouchEvent* event) { event->accept(); }

void PressCatcher::wheelEvent(QWheelEvent* event) { event->accept(); }

}  // namespace orvan::ui
