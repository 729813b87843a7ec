#include "ui/kit/background_music.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QLibrary>
#include <QLoggingCategory>
#include <QThread>

#include "ui/kit/game_fonts.h"
#include "ui/kit/music_output.h"

namespace orvan::ui {

namespace {

Q_LOGGING_CATEGORY(lcMusic, "orvan.ui.music")

// How long the application's end waits for the music's thread; a device that does not answer by
// then is left to the end of the process.
constexpr int kShutDownMilliseconds = 2000;

BackgroundMusic* instance = nullptr;

// The player's module: beside the executable, else the build's own.
MakeMusicOutput FindMusicOutput() {
  QStringList places = {
      QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("orvan_music_output"))};
#ifdef ORVAN_MUSIC_OUTPUT_MODULE
  places << QStringLiteral(ORVAN_MUSIC_OUTPUT_MODULE);
#endif
  for (const QString& place : places) {
    // Never unloaded: the output it makes lives as long as the music's thread.
    QLibrary module(place);
    if (auto make = reinterpret_cast<MakeMusicOutput>(module.resolve(kMakeMusicOutputSymbol))) return make;
  }
  qCInfo(lcMusic) << "background music: no player module, playing nothing";
  return nullptr;
}

}  // namespace

QString BackgroundMusicFile() { return AssetDir() + QStringLiteral("/music/bgm.wav"); }

BackgroundMusic& BackgroundMusic::Get() {
  if (instance == nullptr) {
    instance = new BackgroundMusic();
    qAddPostRoutine(ShutDown);
  }
  return *instance;
}

BackgroundMusic::BackgroundMusic() : thread_(new QThread()), worker_(new QObject()) {
  thread_->setObjectName(QStringLiteral("background music"));
  worker_->moveToThread(thread_);
  // The output, the worker's child, lets go of the device on its own thread as the thread ends.
  QObject::connect(thread_, &QThread::finished, worker_, &QObject::deleteLater);
  thread_->start();
}

BackgroundMusic::~BackgroundMusic() { delete thread_; }

bool BackgroundMusic::EndThread() {
  thread_->quit();
  return thread_->wait(QDeadlineTimer(kShutDownMilliseconds));
}

void BackgroundMusic::ShutDown() {
  // A thread still stuck on the device may yet touch the music, which then stays to the end.
  if (instance->EndThread()) {
    delete instance;
  } else {
    qCWarning(lcMusic) << "background music: the sound device did not let go in time";
  }
  instance = nullptr;
}

MusicOutput* BackgroundMusic::OutputHere() {
  // The player and its libraries are loaded by the first request, once.
  static const MakeMusicOutput make = FindMusicOutput();
  if (output_ == nullptr && make != nullptr) {
    output_ = make();
    output_->setParent(worker_);
  }
  return output_;
}

template <typename Work>
void BackgroundMusic::Ask(Work work) {
  ++asked_;
  QMetaObject::invokeMethod(
      worker_,
      [this, work = std::move(work)] {
        if (MusicOutput* output = OutputHere()) work(*output);
        ++carriedOut_;
      },
      Qt::QueuedConnection);
}

void BackgroundMusic::SetClip(const QString& file) {
  // The clip it has goes on playing.
  if (clipsTakenIn_ > 0 && file == clip_) return;
  clip_ = file;
  ++clipsTakenIn_;
  Ask([file](MusicOutput& output) { output.TakeIn(file); });
}

void BackgroundMusic::Play() {
  if (playing_) return;
  playing_ = true;
  Ask([](MusicOutput& output) { output.Play(); });
}

void BackgroundMusic::Stop() {
  if (!playing_) return;
  playing_ = false;
  Ask([](MusicOutput& output) { output.Stop(); });
}

}  // namespace orvan::ui
