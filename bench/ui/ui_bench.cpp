// The game window's speed, offscreen with the software renderer:
// - start-up: from starting the process to the first frame of the title scene, beside a bare Qt
//   Quick window with one text (minimal_window.cpp) started and measured the same way in the same run;
// - each dialog of the kit: from the call to the dialog drawn in a frame, then closed again.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <algorithm>
#include <iostream>
#include <memory>
#include <vector>

#include "bench_arguments.h"
#include "bench_fixture.h"
#include "model/general_model.h"
#include "model/orvan_global.h"
#include "qtports/qt_ports.h"
#include "ui/dialogs/alert.h"
#include "ui/kit/game_fonts.h"
#include "ui/kit/stage.h"
#include "ui/kit/ui_timers.h"
#include "ui/screens/screens.h"
#include "ui/testing/ui_driver.h"
#include "window_bench_main.h"

namespace {

constexpr int kStartupRuns = 9;
// Pairs per repetition of the paired start-up measure.
constexpr int kStartupPairs = 10;

// Seconds from starting a program to its "first-frame" line and to its end; negative when it
// never reported a frame.
struct StartupTimes {
  double firstFrame = -1;
  double exit = -1;
};

StartupTimes TimeStartup(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  QElapsedTimer clock;
  clock.start();
  process.start(program, arguments);
  StartupTimes times;
  while (times.firstFrame < 0 && process.waitForReadyRead(10000)) {
    if (process.readAll().contains("first-frame")) times.firstFrame = clock.nsecsElapsed() / 1e9;
  }
  if (times.firstFrame < 0) process.kill();
  process.waitForFinished(10000);
  if (times.firstFrame >= 0) times.exit = clock.nsecsElapsed() / 1e9;
  return times;
}

// This build's game, or the one $ORVAN_BENCH_GAME names: another build of it (an older commit's)
// measured the same way beside the same bare window, for a comparison in one session.
QString GameExecutable() {
  const QString named = qEnvironmentVariable("ORVAN_BENCH_GAME");
  return named.isEmpty() ? QStringLiteral(ORVAN_GAME_EXECUTABLE) : named;
}

StartupTimes TimeGame() { return TimeStartup(GameExecutable(), {QStringLiteral("--first-frame")}); }
StartupTimes TimeBareWindow() { return TimeStartup(QStringLiteral(ORVAN_MINIMAL_WINDOW_EXECUTABLE), {}); }

void Startup(benchmark::State& state, StartupTimes (*time)()) {
  for (auto _ : state) {
    const double seconds = time().firstFrame;
    if (seconds < 0) {
      state.SkipWithError("no first frame");
      return;
    }
    state.SetIterationTime(seconds);
  }
}

void BM_StartupToTitleFrame(benchmark::State& state) { Startup(state, TimeGame); }
void BM_StartupMinimalQuickWindow(benchmark::State& state) { Startup(state, TimeBareWindow); }
BENCHMARK(BM_StartupMinimalQuickWindow)
    ->UseManualTime()
    ->Iterations(1)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartupToTitleFrame)
    ->UseManualTime()
    ->Iterations(1)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The bare window and the game in turn, so that both meet the same load on a shared machine: the
// time is the game's to its first frame; the counters are the medians of the pairs' ratios, to the
// first frame and to the end of the process.
void BM_StartupInPairs(benchmark::State& state) {
  std::vector<double> toFirstFrame;
  std::vector<double> toExit;
  for (auto _ : state) {
    const StartupTimes bare = TimeBareWindow();
    const StartupTimes game = TimeGame();
    if (bare.firstFrame < 0 || game.firstFrame < 0) {
      state.SkipWithError("no first frame");
      return;
    }
    toFirstFrame.push_back(game.firstFrame / bare.firstFrame);
    toExit.push_back(game.exit / bare.exit);
    state.SetIterationTime(game.firstFrame);
  }
  state.counters["first_frame_ratio"] = Median(toFirstFrame);
  state.counters["whole_process_ratio"] = Median(toExit);
}
BENCHMARK(BM_StartupInPairs)
    ->UseManualTime()
    ->Iterations(kStartupPairs)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

// One window on the title scene for every dialog benchmark.
struct DialogBench {
  orvan::QtPorts ports;
  orvan::ui::SteppedTimers timers;
  orvan::ui::Stage stage{QSize(450, 800)};
  orvan::ui::UiDriver driver{stage};

  DialogBench() {
    ports.Install();
    orvan::ui::RegisterScreens(stage);
    stage.SetTimers(&timers);
    stage.Window().show();
    stage.LoadScene("Main");
    driver.Settle();
  }
  static DialogBench& Get() { return orvan::bench::FixtureOnce<DialogBench>(); }
  // Builds with `open`, draws a frame, then closes whatever opened.
  template <typename Open>
  void Run(benchmark::State& state, Open open) {
    orvan::bench::TimeOpenings(state, stage, driver, open);
  }
};

using orvan::ui::Alert;

void BM_Dialog_Toast(benchmark::State& s) {
  DialogBench::Get().Run(s, [] { Alert::ShowToast("铜钱不足"); });
}
void BM_Dialog_Simple(benchmark::State& s) {
  DialogBench::Get().Run(s, [] { Alert::ShowSimpleDialog("", "开局建议三块地<金矿><工部><兵营>"); });
}
void BM_Dialog_Double(benchmark::State& s) {
  DialogBench::Get().Run(s, [] { Alert::ShowDoubleDialog("", "确认拆除金矿吗?"); });
}
void BM_Dialog_SelectList8(benchmark::State& s) {
  DialogBench::Get().Run(s, [] {
    Alert::ShowSelectListDialog({"一", "二", "三", "四", "五", "六", "七", "八"}, "请选择",
                                [](const std::string&) {});
  });
}
// A pick list of `count` generals.
void RunSelectGenerals(benchmark::State& s, int count) {
  std::vector<orvan::GeneralModel> generals;
  for (int i = 0; i < count; ++i) {
    generals.push_back(orvan::GeneralModel());
    generals.back().name = "武将" + std::to_string(i);
  }
  DialogBench::Get().Run(s, [&] { Alert::ShowSelectGeneralListDialog(generals, "请选择武将", nullptr); });
}
void BM_Dialog_SelectGenerals30(benchmark::State& s) { RunSelectGenerals(s, 30); }
void BM_Dialog_SelectGenerals45(benchmark::State& s) { RunSelectGenerals(s, 45); }
void BM_Dialog_SelectGenerals5(benchmark::State& s) { RunSelectGenerals(s, 5); }
void BM_Dialog_Slider(benchmark::State& s) {
  DialogBench::Get().Run(s, [] { Alert::ShowSliderDiaog(5000, "请选择运输铜钱数", nullptr); });
}
void BM_Dialog_Input(benchmark::State& s) {
  DialogBench::Get().Run(s, [] { Alert::ShowInputDialog("请输入城池名", "城池名", "新城"); });
}
void BM_Dialog_NumberInput(benchmark::State& s) {
  DialogBench::Get().Run(s, [] { Alert::ShowNumberInputDialog("请输入携带铜钱数", "铜钱数"); });
}
void BM_Dialog_NewGame(benchmark::State& s) {
  DialogBench::Get().Run(s, [] { Alert::ShowNewGame(); });
}
void BM_Dialog_Help(benchmark::State& s) {
  DialogBench::Get().Run(s, [] { Alert::ShowHelpDialog(); });
}
void BM_Dialog_UserAgreement(benchmark::State& s) {
  DialogBench::Get().Run(s, [] { Alert::ShowWebTextDialog(Alert::kUserAgreementTitle); });
}
BENCHMARK(BM_Dialog_Toast)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Dialog_Simple)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Dialog_Double)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Dialog_SelectList8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Dialog_SelectGenerals30)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Dialog_SelectGenerals45)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Dialog_SelectGenerals5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Dialog_Slider)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Dialog_Input)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Dialog_NumberInput)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Dialog_NewGame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Dialog_Help)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Dialog_UserAgreement)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return orvan::bench::RunWindowBenchmarks(argc, argv, kStartupRuns); }
