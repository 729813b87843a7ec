/*
 * Hands actions to the Qt event loop and counts those still waiting.
 */
#include "qtports/qt_ui_queue.h"

#include <QCoreApplication>
#include <QThread>
#include <utility>

namespace orvan {

bool OnGuiThread() {
  return QCoreApplication::instance() != nullptr &&
         QThread::currentThread() == QCoreApplication::instance()->thread();
}

void QtUiQueue::Post(std::function<void()> action) {
  // Raised before queueing, since the GUI thread may run the action and lower the count before
  // invokeMethod returns.
  ++*pending_;
  QMetaObject::invokeMethod(
      QCoreApplication::instance(),
      [pending = pending_, action = std::move(action)] {
        --*pending;
        action();
      },
      Qt::QueuedConnection);
}

}  // namespace orvan
