/*
 * Drives the Qt HTTP client against a real local server and checks what goes over the wire, what
 * comes back and on which thread. The client and the server both work through the event loop of
 * the test's thread, so each test posts first and then runs ProcessEventsUntil until its Delivery
 * has been filled in.
 */
#include "qtports/qt_http_client.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>
#include <optional>
#include <thread>

#include "test_http_server.h"

namespace orvan {
namespace {

using test::ProcessEventsUntil;
using test::TestHttpServer;

struct Delivery {
  std::optional<HttpAnswer> answer;
  bool onUiThread = false;
  int calls = 0;
};

// The handler keeps a reference, so the Delivery must stay alive until the answer has come. The UI
// thread is taken to be the one the application object lives on.
HttpClient::AnswerHandler Into(Delivery& delivery) {
  return [&delivery](const HttpAnswer& answer) {
    delivery.answer = answer;
    delivery.onUiThread = QThread::currentThread() == QCoreApplication::instance()->thread();
    ++delivery.calls;
  };
}

TEST(QtHttpClient, PostsTheFormAndDeliversTheAnswerText) {
  TestHttpServer server;
  server.SetAnswer(200, "存档文本");
  QtHttpClient http;
  Delivery delivery;
  http.PostForm(server.BaseUrl() + "/getSd", {{"pid", "a+b&c=d 中"}, {"x", "1"}}, Into(delivery));
  ASSERT_TRUE(ProcessEventsUntil([&] { return delivery.answer.has_value(); }));

  ASSERT_EQ(server.Requests().size(), 1U);
  const TestHttpServer::Request& request = server.Requests()[0];
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.path, "/getSd");
  EXPECT_EQ(request.headers.value("content-type"), "application/x-www-form-urlencoded");
  // Separators inside a value are escaped and those between fields are not: + becomes %2B, &
  // becomes %26, = becomes %3D, a space becomes %20 and not +, and 中 becomes its three UTF-8
  // bytes.
  EXPECT_EQ(request.body, "pid=a%2Bb%26c%3Dd%20%E4%B8%AD&x=1");
  EXPECT_TRUE(delivery.answer->ok);
  EXPECT_EQ(delivery.answer->status, 200);
  EXPECT_EQ(delivery.answer->body, "存档文本");
  EXPECT_TRUE(delivery.onUiThread);
}

TEST(QtHttpClient, ReportsAServerErrorAndAMissingServer) {
  TestHttpServer server;
  server.SetAnswer(500, "oops");
  QtHttpClient http;
  Delivery serverError;
  http.PostForm(server.BaseUrl() + "/getSd", {{"pid", "1"}}, Into(serverError));
  ASSERT_TRUE(ProcessEventsUntil([&] { return serverError.answer.has_value(); }));
  EXPECT_FALSE(serverError.answer->ok);
  EXPECT_EQ(serverError.answer->status, 500);
  EXPECT_FALSE(serverError.answer->error.empty());

  std::string closedUrl;
  {
    // The server is destroyed at the end of this block, which leaves a well-formed address whose
    // port no longer listens.
    TestHttpServer gone;
    closedUrl = gone.BaseUrl();
  }
  Delivery noServer;
  http.PostForm(closedUrl + "/getSd", {{"pid", "1"}}, Into(noServer));
  ASSERT_TRUE(ProcessEventsUntil([&] { return noServer.answer.has_value(); }));
  EXPECT_FALSE(noServer.answer->ok);
  EXPECT_EQ(noServer.calls, 1);
}

TEST(QtHttpClient, APostFromAnotherThreadIsAnsweredOnTheUiThread) {
  TestHttpServer server;
  server.SetAnswer(200, "ok");
  QtHttpClient http;
  Delivery delivery;
  std::thread worker([&] { http.PostForm(server.BaseUrl() + "/getSd", {{"pid", "1"}}, Into(delivery)); });
  // The worker has ended before any event is processed, so the answer cannot rely on that thread
  // or on an event loop in it.
  worker.join();
  ASSERT_TRUE(ProcessEventsUntil([&] { return delivery.answer.has_value(); }));
  EXPECT_EQ(delivery.answer->body, "ok");
  EXPECT_TRUE(delivery.onUiThread);
}

}  // namespace
}  // namespace orvan
