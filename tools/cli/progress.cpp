/*
 * Decides when progress is worth showing and draws it as a text bar. Update is called with a
 * growing count and filters out most calls; those that pass reach Draw, which notes that something
 * was shown and at what count. Finish comes last and uses those notes to complete the output, or
 * to stay silent if nothing was ever drawn.
 */
#include "cli/progress.h"

#include <unistd.h>

#include <algorithm>
#include <utility>

#include "cli/command.h"

namespace orvan::cli {
namespace {

using namespace std::chrono_literals;

// Work shorter than this shows no progress at all.
constexpr auto kMoment = 500ms;
// A terminal's bar is redrawn at most this often.
constexpr auto kRedraw = 100ms;
constexpr int kBarWidth = 30;

}  // namespace

// A total below 1 is raised to 1, since Update and Draw divide by it.
Progress::Progress(std::string label, std::int64_t total, std::string unit, Mode mode, std::FILE* out)
    : label_(std::move(label)),
      total_(std::max<std::int64_t>(total, 1)),
      unit_(std::move(unit)),
      mode_(mode),
      out_(out),
      terminal_(::isatty(::fileno(out)) == 1),
      start_(std::chrono::steady_clock::now()) {}

Progress::Mode Progress::ParseMode(const std::string& option, const std::string& text) {
  if (text == "auto") return Mode::kAuto;
  if (text == "always") return Mode::kAlways;
  if (text == "never") return Mode::kNever;
  throw UsageError(option + " must be auto, always or never, not '" + text + "'");
}

bool Progress::ShouldShow() {
  switch (mode_) {
    case Mode::kNever:
      return false;
    case Mode::kAlways:
      return true;
    // Once something has been drawn the answer stays true, without another look at the clock.
    case Mode::kAuto:
      return shown_ || std::chrono::steady_clock::now() - start_ >= kMoment;
  }
  return false;
}

void Progress::Update(std::int64_t done) {
  if (mode_ == Mode::kNever) return;
  // With a total of 8760, a count of 876 gives 1 and 8760 gives 10; the clamp holds counts beyond
  // the total at 10.
  const int tenth = static_cast<int>(std::clamp<std::int64_t>(done * 10 / total_, 0, 10));
  if (terminal_) {
    // Looking at the clock for every unit of work would cost more than the work itself.
    if ((done & 0xff) != 0 && done != total_) return;
    const auto now = std::chrono::steady_clock::now();
    // The last unit is exempt from the redraw limit, so that a finished run is not left showing an
    // older figure.
    if (shown_ && now - lastDraw_ < kRedraw && done != total_) return;
    if (!ShouldShow()) return;
    lastDraw_ = now;
  } else {
    // lastTenth_ changes only when a line is drawn, so a tenth reached before the first moment has
    // passed is not lost: a later call still sees it as new. Its start value of -1 lets tenth 0
    // count as new too.
    if (tenth == lastTenth_ || !ShouldShow()) return;
  }
  lastTenth_ = tenth;
  Draw(done);
}

void Progress::Finish(std::int64_t done) {
  if (!shown_) return;
  // Skipped when the last drawing already shows this count, which would otherwise repeat a line in
  // a file or pipe.
  if (lastDone_ != done) Draw(done);
  if (terminal_) std::fputc('\n', out_);
  std::fflush(out_);
}

void Progress::Draw(std::int64_t done) {
  const std::int64_t clamped = std::clamp<std::int64_t>(done, 0, total_);
  // Both divisions round down, so a full bar and 100% appear only at the total. At 4380 of 8760,
  // 15 of the 30 places are filled and the figure is 50%.
  const int filled = static_cast<int>(clamped * kBarWidth / total_);
  const int percent = static_cast<int>(clamped * 100 / total_);
  const std::string bar = std::string(static_cast<std::size_t>(filled), '#') +
                          std::string(static_cast<std::size_t>(kBarWidth - filled), '-');
  // On a terminal the carriage return puts the new text over the old; elsewhere each drawing ends
  // its own line.
  std::fprintf(out_, "%s%s  [%s] %3d%%  %lld/%lld %s%s", terminal_ ? "\r" : "", label_.c_str(), bar.c_str(),
               percent, static_cast<long long>(clamped), static_cast<long long>(total_), unit_.c_str(),
               terminal_ ? "" : "\n");
  std::fflush(out_);
  shown_ = true;
  lastDone_ = clamped;
}

}  // namespace orvan::cli
