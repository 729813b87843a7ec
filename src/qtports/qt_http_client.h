#pragma once

#include <QNetworkAccessManager>
#include <QObject>

#include "ports/ports.h"

namespace orvan {

// Form posts over Qt Network. Lives on the UI thread: answers arrive there through Qt's event loop.
// A post made from another thread is handed over to the UI thread first.
class QtHttpClient : public QObject, public HttpClient {
  Q_OBJECT

 public:
  static constexpr int kDefaultTimeoutMs = 30000;

  explicit QtHttpClient(int timeoutMs = kDefaultTimeoutMs, QObject* parent = nullptr);

  void PostForm(const std::string& url, const FormFields& fields, AnswerHandler onAnswer) override;

 private:
  void Send(const std::string& url, const FormFields& fields, AnswerHandler onAnswer);

  QNetworkAccessManager network_;
  int timeoutMs_;
};

}  // namespace orvan
