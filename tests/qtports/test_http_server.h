#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QMap>
#include <QObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <functional>
#include <string>
#include <vector>

namespace orvan::test {

// A small HTTP/1.1 server on 127.0.0.1 for one test: it answers every request with the status and
// body the test set, records what it was sent, and closes each connection after the answer.
class TestHttpServer : public QObject {
  Q_OBJECT

 public:
  struct Request {
    QByteArray method;
    QByteArray path;
    QMap<QByteArray, QByteArray> headers;  // names in lower case
    QByteArray body;
  };

  TestHttpServer();
  // "http://127.0.0.1:<port>"
  std::string BaseUrl() const;
  void SetAnswer(int status, QByteArray body);
  const std::vector<Request>& Requests() const { return requests_; }

 private:
  void Accept();
  void ReadFrom(QTcpSocket* socket);
  void Answer(QTcpSocket* socket);

  QTcpServer server_;
  QMap<QTcpSocket*, QByteArray> pending_;
  std::vector<Request> requests_;
  int status_ = 200;
  QByteArray body_;
};

// Runs the Qt event loop until `done` holds or the deadline passes (a guard against a hung test,
// not a wait the test relies on); returns `done()`.
bool ProcessEventsUntil(const std::function<bool()>& done, int deadlineMs = 10000);

}  // namespace orvan::test
