#include "qtports/qt_data_folder.h"

#include <QDir>
#include <QStandardPaths>

namespace orvan {

QtDataFolder::QtDataFolder(const QString& folder)
    : folder_(QDir::cleanPath(QDir(folder).absolutePath())), usable_(QDir().mkpath(folder_)) {}

QCommandLineOption QtDataFolder::Option() {
  return QCommandLineOption(
      QStringList{"data-dir"},
      QStringLiteral("Keep saves and settings in <folder> instead of the app's data folder."),
      QStringLiteral("folder"));
}

QString QtDataFolder::Choose(const QString& commandLineValue) {
  if (!commandLineValue.isEmpty()) return commandLineValue;
  const QString fromEnvironment = qEnvironmentVariable(kEnvironmentVariable);
  if (!fromEnvironment.isEmpty()) return fromEnvironment;
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

std::filesystem::path QtDataFolder::Path() { return std::filesystem::path(folder_.toStdString()); }

}  // namespace orvan
