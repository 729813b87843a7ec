/*
 * Sends form posts and turns each finished reply into one HttpAnswer for the caller's handler.
 * PostForm moves the call to this object's thread when needed, Send makes the request, and
 * AnswerOf sorts the reply into too large, failed or usable. The size watcher leaves its verdict
 * as a property on the reply, which AnswerOf reads once the reply has finished.
 */
#include "qtports/qt_http_client.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QThread>
#include <QUrl>
#include <string>
#include <utility>

namespace orvan {
namespace {

// application/x-www-form-urlencoded; every byte but the unreserved ones is percent-encoded, so
// "+", "&" and "=" inside a value reach the server as they were.
QByteArray FormBody(const HttpClient::FormFields& fields) {
  QByteArray body;
  for (const auto& [name, value] : fields) {
    // Each pair adds at least an equals sign, so the body is empty only before the first one: a=1
    // and b=2 give a=1&b=2.
    if (!body.isEmpty()) body += '&';
    body += QByteArray::fromStdString(name).toPercentEncoding();
    body += '=';
    body += QByteArray::fromStdString(value).toPercentEncoding();
  }
  return body;
}

const char* const kTooLarge = "tooLarge";

HttpAnswer AnswerOf(QNetworkReply& reply) {
  HttpAnswer answer;
  answer.status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  // Tested before the general error, because abort sets an error of its own whose text would hide
  // the real cause.
  if (reply.property(kTooLarge).toBool()) {
    answer.error = "the answer is larger than " + std::to_string(QtHttpClient::kMaxAnswerBytes) + " bytes";
    return answer;
  }
  if (reply.error() != QNetworkReply::NoError) {
    answer.error = reply.errorString().toStdString();
    return answer;
  }
  const QByteArray body = reply.readAll();
  answer.ok = true;
  answer.body.assign(body.constData(), static_cast<std::size_t>(body.size()));
  return answer;
}

}  // namespace

QtHttpClient::QtHttpClient(int timeoutMs, QObject* parent) : QObject(parent), timeoutMs_(timeoutMs) {}

void QtHttpClient::PostForm(const std::string& url, const FormFields& fields, AnswerHandler onAnswer) {
  if (QThread::currentThread() == thread()) {
    Send(url, fields, std::move(onAnswer));
    return;
  }
  // The lambda holds copies of the url and fields, since the caller's references may be gone when
  // it runs.
  QMetaObject::invokeMethod(
      this,
      [this, url, fields, onAnswer = std::move(onAnswer)]() mutable {
        Send(url, fields, std::move(onAnswer));
      },
      Qt::QueuedConnection);
}

// Needs no lock: only Send calls it, and Send runs on this object's thread.
QNetworkAccessManager& QtHttpClient::Network() {
  if (!network_) network_ = std::make_unique<QNetworkAccessManager>();
  return *network_;
}

void QtHttpClient::Send(const std::string& url, const FormFields& fields, AnswerHandler onAnswer) {
  QNetworkRequest request(QUrl(QString::fromStdString(url)));
  request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
  request.setTransferTimeout(timeoutMs_);
  QNetworkReply* reply = Network().post(request, FormBody(fields));
  // An answer that outgrows the bound is dropped as it arrives, not gathered in memory first.
  connect(reply, &QNetworkReply::downloadProgress, this, [reply](qint64 received, qint64 announced) {
    // Qt announces -1 when the length is unknown; that passes here, and the bytes received decide.
    if (received <= kMaxAnswerBytes && announced <= kMaxAnswerBytes) return;
    reply->setProperty(kTooLarge, true);
    reply->abort();
  });
  connect(reply, &QNetworkReply::finished, this, [reply, onAnswer = std::move(onAnswer)] {
    // Deferred because this runs inside the reply's own signal; the reply stays readable for the
    // next line.
    reply->deleteLater();
    const HttpAnswer answer = AnswerOf(*reply);
    if (onAnswer) onAnswer(answer);
  });
}

}  // namespace orvan
