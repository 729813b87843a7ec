#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

namespace orvan::app {

// What the command line asked for.
struct AppOptions {
  QString dataDir;     // --data-dir as given; QtDataFolder::Choose makes it the data folder
  QString scriptFile;  // run this script instead of waiting for a player
  QSize windowSize{450, 800};
  bool selfTest = false;
  bool firstFrame = false;  // open the title scene, report its first frame, quit (for the benchmark)
  QString error;       // set when the command line could not be read

  static AppOptions Parse(const QStringList& arguments);
};

}  // namespace orvan::app
