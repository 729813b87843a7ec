// The background music's player (music_output.h), built as a module of its own: the one part of
// the game that links Qt Multimedia.

#include "ui/kit/music_output.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QFile>
#include <QIODevice>
#include <QLoggingCategory>
#include <QMediaDevices>
#include <QWaveDecoder>
#include <algorithm>
#include <cstring>
#include <memory>

namespace orvan::ui {

namespace {

Q_LOGGING_CATEGORY(lcMusicOutput, "orvan.ui.music")

constexpr float kVolume = 0.7F;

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

// The clip's samples and the sink that plays them, on the music's own thread.
class SinkOutput : public MusicOutput {
 public:
  SinkOutput() { samples_.open(QIODevice::ReadOnly); }
  ~SinkOutput() override { Silence(); }
  SinkOutput(const SinkOutput&) = delete;
  SinkOutput& operator=(const SinkOutput&) = delete;

  void TakeIn(const QString& file) override {
    Silence();
    format_ = QAudioFormat();
    samples_.Reset(QByteArray());
    Read(file);
    if (wanted_) Start();
  }

  void Play() override {
    wanted_ = true;
    if (sink_ == nullptr) Start();
  }

  void Stop() override {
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
      qCInfo(lcMusicOutput).noquote() << "background music: cannot read" << file;
      return;
    }
    format_ = decoder.audioFormat();
    samples_.Reset(decoder.readAll());
  }

  void Start() {
    if (samples_.Empty()) return;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
      if (!toldNoDevice_) qCInfo(lcMusicOutput) << "background music: no sound device, playing nothing";
      toldNoDevice_ = true;
      return;
    }
    sink_ = std::make_unique<QAudioSink>(device, format_);
    sink_->setVolume(kVolume);
    sink_->start(&samples_);
    if (sink_->error() != QAudio::NoError) {
      qCInfo(lcMusicOutput) << "background music: the sound device refused the clip:" << sink_->error();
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

}  // namespace

}  // namespace orvan::ui

extern "C" Q_DECL_EXPORT orvan::ui::MusicOutput* OrvanMakeMusicOutput() {
  return new orvan::ui::SinkOutput();
}
