// The battle report's speed, offscreen with the software renderer: from the call to a report of
// eight stacks and a few generals a side drawn in a frame (as the Qt port builds it on the UI
// thread), beside the dialog kit's simple dialog opened and drawn the same way in the same run.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench_fixture.h"
#include "model/general_model.h"
#include "ports/ports.h"
#include "qtports/qt_ports.h"
#include "ui/dialogs/alert.h"
#include "ui/kit/stage.h"
#include "ui/kit/ui_timers.h"
#include "ui/screens/screens.h"
#include "ui/testing/ui_driver.h"

namespace {

using orvan::ui::Alert;
using orvan::ui::Stage;

// The window the report opens on: the one in force if another benchmark made it, else one of its
// own on the title scene.
struct ReportBench {
  std::unique_ptr<orvan::QtPorts> ports;
  std::unique_ptr<orvan::ui::SteppedTimers> timers;
  std::unique_ptr<Stage> stage;

  ReportBench() {
    if (Stage::Exists()) return;
    ports = std::make_unique<orvan::QtPorts>();
    ports->Install();
    timers = std::make_unique<orvan::ui::SteppedTimers>();
    stage = std::make_unique<Stage>(QSize(450, 800));
    orvan::ui::RegisterScreens(*stage);
    stage->SetTimers(timers.get());
    stage->Window().show();
    stage->LoadScene("Main");
    orvan::ui::UiDriver(*stage).Settle();
  }
  static ReportBench& Get() { return orvan::bench::FixtureOnce<ReportBench>(); }

  // Builds with `open`, draws a frame, then closes whatever opened.
  template <typename Open>
  static void Run(benchmark::State& state, Open open) {
    Get();
    Stage& shown = Stage::Current();
    orvan::ui::UiDriver driver(shown);
    orvan::bench::TimeOpenings(state, shown, driver, open);
  }
};

orvan::BattleReport ReportOf(int stacksASide) {
  static const char* const kStacks[] = {"一级步兵", "二级弓兵", "三级骑兵", "四级步兵",
                                        "五级弓兵", "六级骑兵", "七级步兵", "十级骑兵"};
  orvan::BattleReport report;
  for (int i = 0; i < stacksASide; ++i) {
    const std::string count = std::to_string(1234567890LL + i);
    report.attackerBefore.Set(kStacks[i % 8], count);
    report.attackerLosses.Set(kStacks[i % 8], std::to_string(100 * i));
    report.defenderBefore.Set(kStacks[i % 8], count);
    report.defenderLosses.Set(kStacks[i % 8], count);
  }
  for (const char* name : {"关云长", "张翼德", "赵子龙"}) {
    orvan::GeneralModel general;
    general.name = name;
    general.buff = 50;
    report.attackerGenerals.push_back(general);
    report.defenderGenerals.push_back(general);
  }
  report.win = true;
  return report;
}

void BM_BattleReport8StacksASide(benchmark::State& s) {
  const orvan::BattleReport report = ReportOf(8);
  ReportBench::Run(s, [&] { Alert::OpenAttrLogDialog(report); });
}
void BM_BattleReport1StackASide(benchmark::State& s) {
  const orvan::BattleReport report = ReportOf(1);
  ReportBench::Run(s, [&] { Alert::OpenAttrLogDialog(report); });
}
// The reference: the kit's one-button message, built at once the same way.
void BM_BattleReportReferenceSimpleDialog(benchmark::State& s) {
  ReportBench::Run(s, [] { Alert::OpenSimpleDialog("", "游戏结束,你灭国了"); });
}
BENCHMARK(BM_BattleReportReferenceSimpleDialog)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BattleReport1StackASide)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BattleReport8StacksASide)->Unit(benchmark::kMillisecond);

}  // namespace
