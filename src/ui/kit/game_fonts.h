#pragma once

#include <QString>
#include <future>

namespace orvan::ui {

// The bundled faces ("Orvan Serif" for titles, "Orvan Sans" for text) from the assets folder, read
// on a thread of their own: taking in two CJK faces is the heaviest step of the start-up, and it
// needs nothing the window's set-up makes, so the two go side by side. Characters the bundle lacks
// fall back to the system's fonts.
class GameFonts {
 public:
  // Starts reading the faces. Call it once the application object exists.
  explicit GameFonts(const QString& assetDir);
  // Waits for the faces and makes the sans the application's font; call it before the first text
  // is laid out. False if a face is missing (the game then shows the system's fonts).
  bool Wait();

 private:
  std::future<bool> registered_;
};

// Reads the bundled faces at once and makes the sans the application's font (GameFonts, waited for).
bool LoadGameFonts(const QString& assetDir);

// The assets folder: $ORVAN_ASSETS, else "assets" beside or above the executable, else the
// build's own.
QString AssetDir();

}  // namespace orvan::ui
