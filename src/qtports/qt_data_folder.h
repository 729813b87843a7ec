#pragma once

#include <QCommandLineOption>
#include <QString>

#include "ports/ports.h"

namespace orvan {

// The app's private data folder. By default the platform's app-data location; the command-line
// option --data-dir or the environment variable ORVAN_DATA_DIR moves it, so tests and several
// installs on one machine keep their saves and settings apart.
class QtDataFolder : public DataFolder {
 public:
  static inline const char* const kEnvironmentVariable = "ORVAN_DATA_DIR";

  // Uses `folder` as it is and creates it if needed.
  explicit QtDataFolder(const QString& folder);

  // The option to add to the app's command-line parser.
  static QCommandLineOption Option();
  // The folder to use: the command-line value if given, else the environment variable if set,
  // else the platform's app-data location.
  static QString Choose(const QString& commandLineValue);

  QString Folder() const { return folder_; }
  std::filesystem::path Path() override;
  // False when the folder could not be created (the saves will then fail and say so).
  bool Usable() const { return usable_; }

 private:
  QString folder_;
  bool usable_ = false;
};

}  // namespace orvan
