/*
 * Writes each line to one Qt logging category; noquote keeps Qt from adding quotation marks and
 * escapes.
 */
#include "qtports/qt_log_sink.h"

#include <QLoggingCategory>
#include <QString>

namespace orvan {

Q_LOGGING_CATEGORY(lcGameLog, "orvan.log")

void QtLogSink::Info(const std::string& line) { qCInfo(lcGameLog).noquote() << QString::fromStdString(line); }

void QtLogSink::Error(const std::string& line) {
  qCCritical(lcGameLog).noquote() << QString::fromStdString(line);
}

}  // namespace orvan
