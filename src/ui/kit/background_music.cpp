#include "ui/kit/background_music.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QIODevice>
#include <QLoggingCategory>
#include <QMediaDevices>
#include <QThread>
#include <QWaveDecoder>
#include <algorithm>
#include <cstring>
#include <memory>

#include "ui/kit/game_fonts.h"

namespace orvan::ui {

namespace {

Q_LOGGING_CATEGORY(lcMusic, "orvan.ui.music")

constexpr float kVolume = 0.7F;
// How long the application's end waits for the music's thread; a device that does not answer by
// then is left to the end of the process.
constexpr int kShutDownMilliseconds = 2000;

BackgroundMusic* instance = nullptr;

// The clip's samples read round and round: a device that never runs dry, for the sink to pull from.
class LoopedSamples : public QIODevice {
 public:
  explicit LoopedSamples(QObject* parent) : QIODevice(parent) {}
  void Reset(QByteArray samples) {
    samples_ = std::move(samples);
    Rewind();
  }
  void Rewind() { next_ = 0; }
  bool Empty() const { return samples_.isEmpty(); }

  bool isSequential() const override { return true; }
  qint64 bytesAvailable() const override { return samples_.size() + QIODevice::bytesAvailable(); }

 protected:
  qint64 readData(char* data, qint64 maxSize) override {
    if (samples_.isEmpty()) return 0;
    qint64 copied = 0;
    while (copied < maxSize) {
      const qint64 part = std::min<qint64>(maxSize - copied, samples_.size() - next_);
      std::memcpy(data + copied, samples_.constData() + next_, static_cast<std::size_t>(part));
      copied += part;
      next_ = (next_ + part) % samples_.size();
    }
    return copied;
  }
  qint64 writeData(const char* /*data*/, qint64 /*size*/) override { return -1; }

 private:
  QByteArray samples_;
  qint64 next_ = 0;
};

}  // namespace

QString BackgroundMusicFile() { return AssetDir() + QStringLiteral("/music/bgm.wav"); }

// The music's own thread: the clip's samples and the sink that plays them. Every call here may wait
// on the sound server, which is why none of them runs on the UI thread.
class BackgroundMusic::Output : public QObject {
 public:
  Output() { samples_.open(QIODevice::ReadOnly); }
  ~Output() override { Silence(); }
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;

  void TakeIn(const QString& file) {
    Silence();
    format_ = QAudioFormat();
    samples_.Reset(QByteArray());
    Read(file);
    if (wanted_) Start();
  }

  void Play() {
    wanted_ = true;
    if (sink_ == nullptr) Start();
  }

  void Stop() {
    wanted_ = false;
    Silence();
    samples_.Rewind();
  }

 private:
  void Read(const QString& file) {
    if (file.isEmpty()) return;
    QFile source(file);
    QWaveDecoder decoder(&source);
    if (!source.open(QIODevice::ReadOnly) || !decoder.open(QIODevice::ReadOnly) ||
        !decoder.audioFormat().isValid()) {
      qCInfo(lcMusic).noquote() << "background music: cannot read" << file;
      return;
    }
    format_ = decoder.audioFormat();
    samples_.Reset(decoder.readAll());
  }

  void Start() {
    if (samples_.Empty()) return;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
      if (!toldNoDevice_) qCInfo(lcMusic) << "background music: no sound device, playing nothing";
      toldNoDevice_ = true;
      return;
    }
    sink_ = std::make_unique<QAudioSink>(device, format_);
    sink_->setVolume(kVolume);
    sink_->start(&samples_);
    if (sink_->error() != QAudio::NoError) {
      qCInfo(lcMusic) << "background music: the sound device refused the clip:" << sink_->error();
      sink_.reset();
    }
  }

  void Silence() {
    if (sink_ == nullptr) return;
    sink_->stop();
    sink_.reset();
  }

  // A child, so that it moves to the music's thread with its owner.
  LoopedSamples samples_{this};
  QAudioFormat format_;
  std::unique_ptr<QAudioSink> sink_;
  bool wanted_ = false;
  bool toldNoDevice_ = false;
};

BackgroundMusic& BackgroundMusic::Get() {
  if (instance == nullptr) {
    instance = new BackgroundMusic();
    qAddPostRoutine(ShutDown);
  }
  return *instance;
}

BackgroundMusic::BackgroundMusic() : thread_(new QThread()), output_(new Output()) {
  thread_->setObjectName(QStringLiteral("background music"));
  output_->moveToThread(thread_);
  // The output lets go of the device on its own thread as the thread ends.
  QObject::connect(thread_, &QThread::finished, output_, &QObject::deleteLater);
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

template <typename Work>
void BackgroundMusic::Ask(Work work) {
  ++asked_;
  QMetaObject::invokeMethod(
      output_,
      [this, output = output_, work = std::move(work)] {
        work(*output);
        ++carriedOut_;
      },
      Qt::QueuedConnection);
}

void BackgroundMusic::SetClip(const QString& file) {
  // The clip it has goes on playing.
  if (clipsTakenIn_ > 0 && file == clip_) return;
  clip_ = file;
  ++clipsTakenIn_;
  Ask([file](Output& output) { output.TakeIn(file); });
}

void BackgroundMusic::Play() {
  if (playing_) return;
  playing_ = true;
  Ask([](Output& output) { output.Play(); });
}

void BackgroundMusic::Stop() {
  if (!playing_) return;
  playing_ = false;
  Ask([](Output& output) { output.Stop(); });
}

}  // namespace orvan::ui
