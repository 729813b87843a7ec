// Renders the game's background music: a slow pentatonic melody on a plucked string over a soft drone,
// written as a seamless loop (every note's tail wraps round to the start) in 16-bit mono WAV.
// Usage: orvan-make-music OUT.wav

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kSampleRate = 22050;
constexpr double kBeatSeconds = 60.0 / 66.0;  // an unhurried tempo, 66 beats a minute
constexpr double kPi = 3.14159265358979323846;

// D gong mode: D E F# A B, the five notes of the scale over two octaves (semitones above D4).
constexpr int kScale[] = {0, 2, 4, 7, 9, 12, 14, 16, 19, 21};

struct Note {
  int degree;    // index into kScale; -1 is a rest
  double beats;  // length
};

// Four phrases, question and answer, resting on the tonic at the end so the loop closes.
const std::vector<Note> kMelody = {
    {5, 1},   {4, 0.5}, {3, 0.5}, {4, 1}, {2, 1}, {3, 1.5}, {2, 0.5}, {1, 1}, {-1, 1},
    {2, 1},   {3, 0.5}, {4, 0.5}, {5, 1}, {7, 1}, {6, 1.5}, {5, 0.5}, {4, 2}, {7, 1},
    {8, 0.5}, {7, 0.5}, {6, 1},   {5, 1}, {4, 1}, {3, 0.5}, {2, 0.5}, {3, 2}, {2, 1},
    {1, 0.5}, {2, 0.5}, {3, 1},   {1, 1}, {0, 3}, {-1, 1},
};

double Frequency(int semitonesAboveD4) { return 293.66 * std::pow(2.0, semitonesAboveD4 / 12.0); }

// Karplus-Strong: a burst of noise through a damped delay line sounds like a plucked silk string.
std::vector<double> Pluck(double frequency, double seconds, std::mt19937& noise) {
  const auto period = static_cast<std::size_t>(kSampleRate / frequency);
  std::uniform_real_distribution<double> burst(-1.0, 1.0);
  std::vector<double> line(period);
  for (double& sample : line) sample = burst(noise);
  // Soften the attack: a plucked string, not a harpsichord.
  for (int pass = 0; pass < 2; ++pass) {
    for (std::size_t i = 1; i < line.size(); ++i) line[i] = 0.5 * (line[i] + line[i - 1]);
  }
  const auto length = static_cast<std::size_t>(seconds * kSampleRate);
  std::vector<double> out(length);
  std::size_t at = 0;
  for (std::size_t i = 0; i < length; ++i) {
    const std::size_t next = (at + 1) % period;
    out[i] = line[at];
    line[at] = 0.996 * 0.5 * (line[at] + line[next]);
    at = next;
  }
  return out;
}

void AddWrapped(std::vector<double>& loop, std::size_t start, const std::vector<double>& sound, double gain) {
  for (std::size_t i = 0; i < sound.size(); ++i) loop[(start + i) % loop.size()] += gain * sound[i];
}

std::vector<double> Render() {
  double totalBeats = 0;
  for (const Note& note : kMelody) totalBeats += note.beats;
  const auto loopLength = static_cast<std::size_t>(totalBeats * kBeatSeconds * kSampleRate);
  std::vector<double> loop(loopLength, 0.0);
  std::mt19937 noise(700);

  double beat = 0;
  for (const Note& note : kMelody) {
    if (note.degree >= 0) {
      const auto start = static_cast<std::size_t>(beat * kBeatSeconds * kSampleRate);
      const double frequency = Frequency(kScale[note.degree]);
      AddWrapped(loop, start, Pluck(frequency, 4.0, noise), 0.55);
      // A quiet octave below on long notes gives the line some body.
      if (note.beats >= 1.5) AddWrapped(loop, start, Pluck(frequency / 2, 5.0, noise), 0.25);
    }
    beat += note.beats;
  }

  // The drone: tonic and fifth, breathing slowly; whole cycles over the loop so it joins seamlessly.
  const double loopSeconds = static_cast<double>(loopLength) / kSampleRate;
  const double tonic = std::round(Frequency(-12) * loopSeconds) / loopSeconds;
  const double fifth = std::round(Frequency(-5) * loopSeconds) / loopSeconds;
  const double breath = 4.0 / loopSeconds;
  for (std::size_t i = 0; i < loopLength; ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double swell = 0.6 + 0.4 * std::sin(2 * kPi * breath * t);
    loop[i] += 0.07 * swell * (std::sin(2 * kPi * tonic * t) + 0.6 * std::sin(2 * kPi * fifth * t));
  }

  // A simple wrapped echo for the hall.
  const auto delay = static_cast<std::size_t>(0.23 * kSampleRate);
  std::vector<double> wet = loop;
  for (int round = 0; round < 3; ++round) {
    for (std::size_t i = 0; i < loopLength; ++i) wet[(i + delay) % loopLength] += 0.3 * wet[i];
  }
  for (std::size_t i = 0; i < loopLength; ++i) loop[i] = 0.75 * loop[i] + 0.25 * wet[i];
  return loop;
}

void PutLittleEndian(std::ofstream& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

bool WriteWav(const std::string& path, const std::vector<double>& samples) {
  double peak = 1e-9;
  for (double s : samples) peak = std::max(peak, std::abs(s));
  const double scale = 0.7 * 32767.0 / peak;  // leave headroom: it plays under the game's sounds
  std::ofstream out(path, std::ios::binary);
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  out.write("RIFF", 4);
  PutLittleEndian(out, 36 + dataBytes, 4);
  out.write("WAVEfmt ", 8);
  PutLittleEndian(out, 16, 4);
  PutLittleEndian(out, 1, 2);  // PCM
  PutLittleEndian(out, 1, 2);  // mono
  PutLittleEndian(out, kSampleRate, 4);
  PutLittleEndian(out, kSampleRate * 2, 4);
  PutLittleEndian(out, 2, 2);
  PutLittleEndian(out, 16, 2);
  out.write("data", 4);
  PutLittleEndian(out, dataBytes, 4);
  for (double s : samples) {
    const auto value = static_cast<std::int16_t>(std::lround(s * scale));
    PutLittleEndian(out, static_cast<std::uint16_t>(value), 2);
  }
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: orvan-make-music OUT.wav\n");
    return 2;
  }
  if (!WriteWav(argv[1], Render())) {
    std::fprintf(stderr, "orvan-make-music: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
