#pragma once

#include <QNetworkAccessManager>
#include <QObject>
#include <memory>

#include "ports/ports.h"
#include "save/save_codec.h"

namespace orvan {

// Form posts over Qt Network. Lives on the UI thread: answers arrive there through Qt's event loop.
// A post made from another thread is handed over to the UI thread first.
class QtHttpClient : public QObject, public HttpClient {
  Q_OBJECT

 public:
  static constexpr int kDefaultTimeoutMs = 30000;
  // The largest answer taken: the one answer the game asks for is a save (SaveCodec::kMaxSaveBytes).
  static constexpr qint64 kMaxAnswerBytes = static_cast<qint64>(SaveCodec::kMaxSaveBytes);

  explicit QtHttpClient(int timeoutMs = kDefaultTimeoutMs, QObject* parent = nullptr);

  void PostForm(const std::string& url, const FormFields& fields, AnswerHandler onAnswer) override;

 private:
  void Send(const std::string& url, const FormFields& fields, AnswerHandler onAnswer);
  // Made with the first request: setting up the network stack is no part of the start-up.
  QNetworkAccessManager& Network();

  std::unique_ptr<QNetworkAccessManager> network_;
  int timeoutMs_;
};

}  // namespace orvan
