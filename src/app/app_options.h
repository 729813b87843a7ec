#pragma once

#include <QSize>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace orvan::app {

// What the command line asked for.
struct AppOptions {
  QString dataDir;     // --data-dir as given; QtDataFolder::Choose makes it the data folder
  QString scriptFile;  // run this script instead of waiting for a player
  QSize windowSize{450, 800};
  bool selfTest = false;
  bool firstFrame = false;  // open the title scene, report its first frame, quit (for the benchmark)
  // Length of the local network's rewarded video: --ad-seconds, else $ORVAN_AD_SECONDS, else 5.
  int adSeconds = kDefaultAdSeconds;
  // --seed: every random draw of the game follows from it (a script's new game is the same world
  // each run); without it the game is unpredictable.
  std::optional<std::uint64_t> seed;
  QString help;   // --help: the options, to print before quitting without an error
  QString error;  // set when the command line could not be read

  // The smallest window in which every screen stays usable: a third of the canvas, where the
  // smallest text is 12 pixels high and a button 40.
  static constexpr QSize kMinimumWindow{360, 640};
  static constexpr int kDefaultAdSeconds = 5;
  static constexpr int kMostAdSeconds = 600;
  static constexpr char kAdSecondsVariable[] = "ORVAN_AD_SECONDS";

  static AppOptions Parse(const QStringList& arguments);
};

}  // namespace orvan::app
