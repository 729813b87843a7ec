#pragma once

#include <QObject>
#include <QString>

namespace orvan::ui {

// What plays the background music on the music's own thread: the clip's samples and the sound
// device. It lives in a module of its own (orvan_music_output), loaded on that thread when the
// music is first asked for, so that Qt Multimedia and the sound server's libraries are no part of
// the game's start-up. Every call may wait on the sound server.
class MusicOutput : public QObject {
 public:
  using QObject::QObject;
  // Reads the WAV clip `file` (nothing for an empty name or a clip that cannot be read), playing it
  // at once if the music is wanted.
  virtual void TakeIn(const QString& file) = 0;
  virtual void Play() = 0;
  virtual void Stop() = 0;
};

// The module's one entry: a new output, owned by the caller.
using MakeMusicOutput = MusicOutput* (*)();
inline constexpr char kMakeMusicOutputSymbol[] = "OrvanMakeMusicOutput";

}  // namespace orvan::ui
