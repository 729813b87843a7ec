/*
 * Takes connections, gathers each socket's bytes in `pending_` until a whole request is there,
 * records it and sends the preset answer. It all runs on the event loop of the thread that made
 * the server, so nothing is answered until that thread processes events, which is what
 * ProcessEventsUntil does for client and server alike.
 */
#include "test_http_server.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QList>

namespace orvan::test {
namespace {

QByteArray ReasonOf(int status) {
  switch (status) {
    case 200:
      return "OK";
    case 404:
      return "Not Found";
    case 500:
      return "Internal Server Error";
    default:
      return "Status";
  }
}

// Splits a complete request out of `buffer`; false while the head or the body is still incomplete.
bool TakeRequest(QByteArray& buffer, TestHttpServer::Request& request) {
  // The buffer is left as it is until the whole request has arrived, so a later call parses again
  // from the start. With the head ending at 100 and a length of 11, it needs 100 + 4 + 11 = 115
  // bytes; the 4 are the blank line's "\r\n\r\n".
  const qsizetype headEnd = buffer.indexOf("\r\n\r\n");
  if (headEnd < 0) return false;
  const QList<QByteArray> lines = buffer.left(headEnd).split('\n');
  const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
  request.method = first.value(0);
  request.path = first.value(1);
  for (qsizetype i = 1; i < lines.size(); ++i) {
    // Splits at the first colon, so a value such as a host with a port stays whole; trimming also
    // removes the '\r' that splitting at '\n' leaves.
    const qsizetype colon = lines[i].indexOf(':');
    if (colon > 0)
      request.headers[lines[i].left(colon).trimmed().toLower()] = lines[i].mid(colon + 1).trimmed();
  }
  const qsizetype length = request.headers.value("content-length", "0").toLongLong();
  if (buffer.size() < headEnd + 4 + length) return false;
  request.body = buffer.mid(headEnd + 4, length);
  buffer.remove(0, headEnd + 4 + length);
  return true;
}

}  // namespace

TestHttpServer::TestHttpServer() {
  connect(&server_, &QTcpServer::newConnection, this, &TestHttpServer::Accept);
  // Port 0 lets the system pick a free one, so BaseUrl has to ask for it after listening.
  server_.listen(QHostAddress::LocalHost, 0);
}

std::string TestHttpServer::BaseUrl() const {
  return "http://127.0.0.1:" + std::to_string(server_.serverPort());
}

void TestHttpServer::SetAnswer(int status, QByteArray body) {
  status_ = status;
  body_ = std::move(body);
}

void TestHttpServer::Accept() {
  // One signal may stand for several waiting connections, hence the loop.
  while (QTcpSocket* socket = server_.nextPendingConnection()) {
    socket->setParent(this);
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { ReadFrom(socket); });
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
  }
}

void TestHttpServer::ReadFrom(QTcpSocket* socket) {
  QByteArray& buffer = pending_[socket];
  buffer += socket->readAll();
  Request request;
  if (!TakeRequest(buffer, request)) return;
  requests_.push_back(request);
  // Ends the life of the `buffer` reference, so it must not be used below this line.
  pending_.remove(socket);
  Answer(socket);
}

void TestHttpServer::Answer(QTcpSocket* socket) {
  QByteArray reply = "HTTP/1.1 " + QByteArray::number(status_) + ' ' + ReasonOf(status_) + "\r\n";
  reply += "Content-Type: text/plain; charset=utf-8\r\n";
  // Counted in bytes, not characters: "存档文本" is 4 characters but 12 bytes.
  reply += "Content-Length: " + QByteArray::number(body_.size()) + "\r\n";
  reply += "Connection: close\r\n\r\n";
  reply += body_;
  socket->write(reply);
  // Closes after the written reply has been sent, so the body is not cut off.
  socket->disconnectFromHost();
}

bool ProcessEventsUntil(const std::function<bool()>& done, int deadlineMs) {
  QDeadlineTimer deadline(deadlineMs);
  while (!done() && !deadline.hasExpired()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
  }
  // Asked once more, so an answer that came in the last round before the deadline still counts.
  return done();
}

}  // namespace orvan::test
