#include "ui/screens/odds_line.h"

#include <QCoreApplication>
#include <QThreadPool>
#include <utility>

namespace orvan::ui {
namespace {

// One worker of its own: an estimate at a time, and the application's pool left to Qt.
QThreadPool& Workers() {
  static QThreadPool* pool = [] {
    auto* made = new QThreadPool(QCoreApplication::instance());
    made->setMaxThreadCount(1);
    return made;
  }();
  return *pool;
}

}  // namespace

void OddsLine::Fill(const Node& text, actions::OddsPlan plan) {
  Workers().start([text, plan = std::move(plan)] {
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [text, line = actions::EstimateOddsLine(plan)] { text.SetText(line); },
        Qt::QueuedConnection);
  });
}

void OddsLine::Settle() {
  Workers().waitForDone();
  QCoreApplication::processEvents();
}

}  // namespace orvan::ui
