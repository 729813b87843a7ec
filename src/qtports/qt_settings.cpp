#include "qtports/qt_settings.h"

#include <QDir>
#include <QFile>

namespace orvan {
namespace {

// The settings are the player's own, like the save beside them: readable by the user alone.
void MakePrivate(const QSettings& settings) {
  QFile::setPermissions(settings.fileName(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

}  // namespace

QtSettings::QtSettings(const QString& filePath) : settings_(filePath, QSettings::IniFormat) {}

QString QtSettings::FileIn(const QString& folder) { return QDir(folder).filePath("settings.ini"); }

int QtSettings::GetInt(const std::string& key) {
  std::lock_guard lock(mutex_);
  bool ok = false;
  const int value = settings_.value(QString::fromStdString(key)).toInt(&ok);
  return ok ? value : 0;
}

// Written through at once: the one-time steps must stay done even if the app is killed next.
void QtSettings::SetInt(const std::string& key, int value) {
  std::lock_guard lock(mutex_);
  settings_.setValue(QString::fromStdString(key), value);
  settings_.sync();
  MakePrivate(settings_);
}

QString QtSettings::GetText(const QString& key) {
  std::lock_guard lock(mutex_);
  return settings_.value(key).toString();
}

void QtSettings::SetText(const QString& key, const QString& value) {
  std::lock_guard lock(mutex_);
  settings_.setValue(key, value);
  settings_.sync();
  MakePrivate(settings_);
}

}  // namespace orvan
