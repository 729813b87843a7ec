#pragma once

#include <QString>

namespace orvan::ui {

// Loads the bundled faces ("Orvan Serif" for titles, "Orvan Sans" for text) from the assets
// folder and makes the sans the application's font. Characters the bundle lacks fall back to the
// system's fonts. False if a face is missing (the game then shows the system's fonts).
bool LoadGameFonts(const QString& assetDir);

// The assets folder: $ORVAN_ASSETS, else "assets" beside or above the executable, else the
// build's own.
QString AssetDir();

}  // namespace orvan::ui
