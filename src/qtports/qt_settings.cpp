/*
 * Adapts the core's settings file to Qt: numbers pass straight through, while keys and texts are
 * converted between QString and UTF-8 std::string.
 */
#include "qtports/qt_settings.h"

#include <QDir>

namespace orvan {

QtSettings::QtSettings(const QString& filePath) : file_(filePath.toStdString()) {}

QString QtSettings::FileIn(const QString& folder) {
  // filePath only joins the two names, so neither the folder nor the file has to exist yet.
  return QDir(folder).filePath(QString::fromStdString(SettingsFile::kFileName));
}

int QtSettings::GetInt(const std::string& key) { return file_.GetInt(key); }

void QtSettings::SetInt(const std::string& key, int value) { file_.SetInt(key, value); }

std::string QtSettings::Refusal() { return file_.Refusal(); }

QString QtSettings::GetText(const QString& key) {
  return QString::fromStdString(file_.GetText(key.toStdString()));
}

void QtSettings::SetText(const QString& key, const QString& value) {
  file_.SetText(key.toStdString(), value.toStdString());
}

}  // namespace orvan
