#pragma once

#include <QtQml/qqmlregistration.h>

#include <QAbstractAnimation>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickItem>

namespace orvan::ui {

// Fades the element it is declared in (its group) towards a target opacity, closing a share of the
// gap every frame, and lets touches through the group while it is faded out. It only ticks while
// the opacity differs from the target.
class ShowHideImage : public QObject, public QQmlParserStatus {
  Q_OBJECT
  Q_INTERFACES(QQmlParserStatus)
  QML_ELEMENT
  Q_PROPERTY(float UI_Alpha MEMBER UI_Alpha NOTIFY changed)
  Q_PROPERTY(float alphaSpeed MEMBER alphaSpeed NOTIFY changed)

 public:
  explicit ShowHideImage(QObject* parent = nullptr);

  float UI_Alpha = 1.0F;
  float alphaSpeed = 0.8F;

  // One frame of the approach, `frameSeconds` after the last.
  Q_INVOKABLE void ChangeColor(double frameSeconds);
  Q_INVOKABLE void UI_FadeIn_Event();
  Q_INVOKABLE void UI_FadeOut_Event();
  Q_INVOKABLE void ToHideThis();

  QQuickItem* canvasGroup() const { return canvasGroup_; }
  bool AtRest() const;

  void classBegin() override {}
  void componentComplete() override;

 signals:
  void changed();

 private:
  void WakeUp();

  QPointer<QQuickItem> canvasGroup_;
  QAbstractAnimation* ticker_ = nullptr;
};

}  // namespace orvan::ui
