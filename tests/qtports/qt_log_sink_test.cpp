/*
 * Swaps in a Qt message handler that records every message, sends one info and one error line
 * through the sink, and compares level, category and text.
 */
#include "qtports/qt_log_sink.h"

#include <gtest/gtest.h>

#include <QString>
#include <QtGlobal>
#include <string>
#include <vector>

namespace orvan {
namespace {

struct Logged {
  QtMsgType type;
  std::string category;
  std::string text;
};
// Global because a Qt message handler is a plain function and can carry no state; the test clears
// it first.
std::vector<Logged> logged;

void Catch(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  logged.push_back({type, context.category != nullptr ? context.category : "", text.toStdString()});
}

TEST(QtLogSink, InfoAndErrorLinesReachQtsLogAtTheirLevels) {
  logged.clear();
  const QtMessageHandler previous = qInstallMessageHandler(Catch);
  QtLogSink sink;
  sink.Info("splash Ad OnAdShow");
  sink.Error("OnRewardError: 无网络");
  // Restored before the assertions, since a failing ASSERT returns at once and would leave Catch
  // installed.
  qInstallMessageHandler(previous);
  ASSERT_EQ(logged.size(), 2U);
  EXPECT_EQ(logged[0].type, QtInfoMsg);
  EXPECT_EQ(logged[0].category, "orvan.log");
  EXPECT_EQ(logged[0].text, "splash Ad OnAdShow");
  EXPECT_EQ(logged[1].type, QtCriticalMsg);
  EXPECT_EQ(logged[1].text, "OnRewardError: 无网络");
}

}  // namespace
}  // namespace orvan
