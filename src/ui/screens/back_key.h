#pragma once

#include <QObject>

#include "ui/kit/node.h"

class QEvent;

namespace orvan::ui {

class Stage;

// The phone's back key, and Escape on the desktop: it closes the topmost dialog (or the
// advertisement over the app) as that dialog's own back or cancel button would, and with nothing
// open on the home scene it asks the settings' quit question. Each template names its way back in
// its root's `backButton` (an element path); one that names none is closed by an element "back".
class BackKey : public QObject {
  Q_OBJECT
 public:
  // Listens to the keys of the stage's window for as long as the stage lives.
  static void Install(Stage& stage);

  explicit BackKey(Stage& stage);
  // What one press of the key does; false when it found nothing to do.
  bool Press();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The topmost overlay, else the topmost dialog on "Canvas" (toasts take no keys), else nothing.
  Node TopmostDialog() const;

  Stage& stage_;
};

// The element that `dialog`'s back press presses, or nothing.
Node WayBack(const Node& dialog);

}  // namespace orvan::ui
