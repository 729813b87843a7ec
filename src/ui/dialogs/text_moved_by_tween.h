#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickItem>

namespace orvan::ui {

// Makes the text "Box/Text" of the element it is declared in fade in, float up off the canvas
// and vanish, once when it starts and again at every press of the key A.
class TextMovedByTween : public QObject, public QQmlParserStatus {
  Q_OBJECT
  Q_INTERFACES(QQmlParserStatus)
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* text READ text NOTIFY textChanged)

 public:
  static constexpr int kFadeInMs = 1000;
  static constexpr int kPauseMs = 200;
  static constexpr int kRiseMs = 2000;

  explicit TextMovedByTween(QObject* parent = nullptr);

  QQuickItem* text() const { return text_; }
  // Plays the effect on `graphic`; it ends 3.2 s later with the element back where it was.
  Q_INVOKABLE void TextMoved(QQuickItem* graphic);

  void classBegin() override {}
  void componentComplete() override;

 signals:
  void textChanged();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPointer<QQuickItem> text_;
};

}  // namespace orvan::ui
