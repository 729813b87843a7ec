#pragma once

#include <QString>
#include <atomic>
#include <cstdint>

class QObject;
class QThread;

namespace orvan::ui {

class MusicOutput;

// The background music clip, rendered at build time into the assets folder beside the fonts.
QString BackgroundMusicFile();

// The game's one background music: a WAV clip looped for as long as it plays, on through every
// reload of the home scene. The clip is read and played on a thread of its own, started when the
// music is first asked for, by a player loaded there (music_output.h): the UI thread only posts
// what it wants there and never waits on the sound device or on the clip being taken in. A machine
// without a sound device or the player's module, or a clip that cannot be read, plays nothing and
// the game goes on.
// Called on the UI thread.
class BackgroundMusic {
 public:
  static BackgroundMusic& Get();

  BackgroundMusic(const BackgroundMusic&) = delete;
  BackgroundMusic& operator=(const BackgroundMusic&) = delete;

  // The clip it plays: the clip it already has is not taken in again; a new one plays at once if
  // the music is on.
  void SetClip(const QString& file);
  QString Clip() const { return clip_; }
  void Play();
  void Stop();
  // What the game asked for, whether or not a sound device hears it.
  bool IsPlaying() const { return playing_; }

  // How many clips were handed to the music's thread so far.
  std::uint64_t ClipsTakenIn() const { return clipsTakenIn_; }
  // The music's thread has carried out everything asked of it so far.
  bool Settled() const { return carriedOut_.load() == asked_; }

 private:
  BackgroundMusic();
  ~BackgroundMusic();
  // Runs `work` on the music's thread after everything asked before it.
  template <typename Work>
  void Ask(Work work);
  // The player, made on the music's thread at its first use; nullptr without its module.
  MusicOutput* OutputHere();
  // Ends the music's thread; false if the sound device held it past a short wait.
  bool EndThread();
  // Runs as the application goes.
  static void ShutDown();

  QString clip_;
  bool playing_ = false;
  std::uint64_t clipsTakenIn_ = 0;
  std::uint64_t asked_ = 0;
  std::atomic<std::uint64_t> carriedOut_{0};
  QThread* thread_ = nullptr;
  // Lives on the music's thread, which deletes it as it ends.
  QObject* worker_ = nullptr;
  // Made and used on the music's thread only, the worker's child.
  MusicOutput* output_ = nullptr;
};

}  // namespace orvan::ui
