#pragma once

#include <QString>

namespace orvan::ui {

// The background music clip, rendered at build time into the assets folder beside the fonts.
QString BackgroundMusicFile();

// Picks the media backend the music is played with, unless the environment names one. Call it
// before the application object is made.
void ChooseMediaBackend();

}  // namespace orvan::ui
