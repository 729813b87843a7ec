#include "ui/kit/game_music.h"

#include <QtGlobal>

#include "ui/kit/game_fonts.h"

namespace orvan::ui {

QString BackgroundMusicFile() { return AssetDir() + QStringLiteral("/music/bgm.wav"); }

void ChooseMediaBackend() {
  // GStreamer plays into nothing on a machine without a sound device; Qt 6.4's FFmpeg backend
  // crashes there.
  if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "gstreamer");
}

}  // namespace orvan::ui
