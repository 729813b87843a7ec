#pragma once

#include <QQuickItem>

#include "ui/kit/node.h"

namespace orvan::ui {

// The bottom layer of a dialog or screen panel: it covers the instance and takes every press, touch
// and turn of the wheel that nothing of the instance took, so nothing beneath the instance reacts
// (a press on a screen's heading never reaches the list it was opened from).
class PressCatcher : public QQuickItem {
 public:
  explicit PressCatcher(QQuickItem* instance);

  // Lays a catcher under everything of `instance`, unless its template lets presses through (its
  // root says `letsPressesThrough: true`, as a toast does).
  static void Under(const Node& instance);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void touchEvent(QTouchEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
};

}  // namespace orvan::ui
