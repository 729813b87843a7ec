#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>

namespace orvan::cli {

// How far a long piece of work has got, on stderr. Work that ends within a moment shows nothing; after
// that a terminal gets one bar redrawn in place, a file or pipe one line at every tenth of the way.
class Progress {
 public:
  enum class Mode { kAuto, kAlways, kNever };

  // `label` starts every line ("run"); `total` units of `unit` ("hours") make the whole.
  Progress(std::string label, std::int64_t total, std::string unit, Mode mode, std::FILE* out = stderr);
  Progress(const Progress&) = delete;
  Progress& operator=(const Progress&) = delete;

  // Cheap to call for every unit of work: it draws only when something changed enough to show.
  void Update(std::int64_t done);
  // Draws where the work ended (`done`, the total when it ran to its end) and ends the line, if
  // anything was shown at all.
  void Finish(std::int64_t done);

  // "auto", "always" or "never"; anything else is a UsageError naming `option`.
  static Mode ParseMode(const std::string& option, const std::string& text);

 private:
  bool ShouldShow();
  void Draw(std::int64_t done);

  std::string label_;
  std::int64_t total_;
  std::string unit_;
  Mode mode_;
  std::FILE* out_;
  bool terminal_;
  std::chrono::steady_clock::time_point start_;
  std::chrono::steady_clock::time_point lastDraw_{};
  bool shown_ = false;
  int lastTenth_ = -1;
  std::int64_t lastDone_ = -1;
};

}  // namespace orvan::cli
