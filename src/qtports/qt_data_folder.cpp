#include "qtports/qt_data_folder.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace orvan {

namespace {

// A folder the game makes for its saves and settings is the user's alone; one that exists already
// (a folder named on the command line) keeps the permissions its owner gave it.
bool MakePrivateFolder(const QString& folder) {
  if (QDir(folder).exists()) return true;
  if (!QDir().mkpath(folder)) return false;
  QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  return true;
}

}  // namespace

QtDataFolder::QtDataFolder(const QString& folder)
    : folder_(QDir::cleanPath(QDir(folder).absolutePath())), usable_(MakePrivateFolder(folder_)) {}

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
