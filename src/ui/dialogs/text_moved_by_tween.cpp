#include "ui/dialogs/text_moved_by_tween.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QSequentialAnimationGroup>

#include "ui/kit/node.h"

namespace orvan::ui {

namespace {

QColor WithAlpha(QColor color, double alpha) {
  color.setAlphaF(static_cast<float>(alpha));
  return color;
}

// The vertical position, in the parent's terms, at which the element has left the top of the
// window.
double AboveTheTop(QQuickItem* graphic) {
  QQuickItem* parent = graphic->parentItem();
  QQuickItem* top = parent;
  while (top != nullptr && top->parentItem() != nullptr) top = top->parentItem();
  if (parent == nullptr || top == nullptr) return graphic->y() - graphic->height();
  return parent->mapFromItem(top, QPointF(0, 0)).y() - graphic->height();
}

}  // namespace

TextMovedByTween::TextMovedByTween(QObject* parent) : QObject(parent) {}

void TextMovedByTween::componentComplete() {
  auto* owner = qobject_cast<QQuickItem*>(parent());
  text_ = Node(owner).Find("Box/Text").Item();
  emit textChanged();
  if (qApp != nullptr) qApp->installEventFilter(this);
  if (text_) TextMoved(text_);
}

bool TextMovedByTween::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && watched->isWindowType()) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_A && !key->isAutoRepeat() && text_) TextMoved(text_);
  }
  return QObject::eventFilter(watched, event);
}

void TextMovedByTween::TextMoved(QQuickItem* graphic) {
  if (graphic == nullptr) return;
  const QColor color = graphic->property("color").value<QColor>();
  const double startY = graphic->y();
  graphic->setProperty("color", WithAlpha(color, 0));

  // The timeline belongs to the element: if the element goes, the effect simply stops.
  auto* timeline = new QSequentialAnimationGroup(graphic);
  auto* fadeIn = new QPropertyAnimation(graphic, "color");
  fadeIn->setDuration(kFadeInMs);
  fadeIn->setStartValue(WithAlpha(color, 0));
  fadeIn->setEndValue(WithAlpha(color, color.alphaF()));
  timeline->addAnimation(fadeIn);
  // The wait holds the colour instead of being a pause animation: Qt times pauses on a timer of
  // their own, apart from the frames every other animation follows.
  auto* hold = new QPropertyAnimation(graphic, "color");
  hold->setDuration(kPauseMs);
  hold->setStartValue(WithAlpha(color, color.alphaF()));
  hold->setEndValue(WithAlpha(color, color.alphaF()));
  timeline->addAnimation(hold);

  auto* rise = new QParallelAnimationGroup;
  auto* move = new QPropertyAnimation(graphic, "y");
  move->setDuration(kRiseMs);
  move->setStartValue(startY);
  move->setEndValue(startY);
  auto* fadeOut = new QPropertyAnimation(graphic, "color");
  fadeOut->setDuration(kRiseMs);
  fadeOut->setStartValue(WithAlpha(color, color.alphaF()));
  fadeOut->setEndValue(WithAlpha(color, 0));
  rise->addAnimation(move);
  rise->addAnimation(fadeOut);
  timeline->addAnimation(rise);

  QPointer<QQuickItem> element = graphic;
  // The top of the window is found when the rise begins, once the element sits in its scene.
  QObject::connect(rise, &QAbstractAnimation::stateChanged, move,
                   [element, move](QAbstractAnimation::State state) {
                     if (state == QAbstractAnimation::Running && element)
                       move->setEndValue(AboveTheTop(element));
                   });
  QObject::connect(timeline, &QAbstractAnimation::finished, graphic, [element, startY] {
    if (element) element->setY(startY);
  });
  timeline->start(QAbstractAnimation::DeleteWhenStopped);
}

}  // namespace orvan::ui
