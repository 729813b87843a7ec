// The battle report's speed, offscreen with the software renderer: from the call to a report of
// eight stacks and a few generals a side drawn in a frame (as the Qt port builds it on the UI
// thread), beside the dialog kit's simple dialog opened and drawn the same way in the same run. The
// report of two full armies (75 stacks a side) and the scouting report of a full garrison are timed
// beside their 5-stack selves.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "actions/scout_actions.h"
#include "bench_fixture.h"
#include "model/common.h"
#include "model/general_model.h"
#include "ports/ports.h"
#include "qtports/qt_ports.h"
#include "ui/dialogs/alert.h"
#include "ui/kit/stage.h"
#include "ui/kit/ui_timers.h"
#include "ui/screens/scout_report_dialog.h"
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

// An army of `stacks` kinds, as a full one holds them: every level of foot, then of archers, then of
// horse.
std::vector<std::string> StackNames(int stacks) {
  std::vector<std::string> names;
  for (int type = 0; type < 3; ++type) {
    for (int level = 1; level <= orvan::Common::kMaxLevel && static_cast<int>(names.size()) < stacks;
         ++level) {
      names.push_back(orvan::Common::SoldierName(level, type));
    }
  }
  return names;
}

orvan::BattleReport ReportOfArmies(int stacksASide) {
  orvan::BattleReport report = ReportOf(1);
  report.attackerBefore = {};
  report.attackerLosses = {};
  report.defenderBefore = {};
  report.defenderLosses = {};
  long long count = 1234567890LL;
  for (const std::string& name : StackNames(stacksASide)) {
    report.attackerBefore.Set(name, std::to_string(count));
    report.attackerLosses.Set(name, std::to_string(count / 7));
    report.defenderBefore.Set(name, std::to_string(count));
    report.defenderLosses.Set(name, std::to_string(count));
    ++count;
  }
  return report;
}

orvan::actions::ScoutReportView ScoutReportOf(int stacks) {
  orvan::actions::ScoutReportView view;
  view.cityName = "洛阳";
  view.ownerName = "无";
  view.level = "LV25";
  view.dateLine = "0700/03/02 (3天前)";
  view.soldierTotal = "兵力:75000000000";
  for (const std::string& name : StackNames(stacks)) {
    view.stacks.push_back({name, "1000000000", "攻220 防250 血200"});
  }
  view.generalCount = "武将:30人";
  view.generalBonus = "加成合计:45%";
  for (const char* name : {"关云长", "张翼德", "赵子龙"}) view.topGenerals.push_back({name, "1.5%"});
  return view;
}

void BM_BattleReport75StacksASide(benchmark::State& s) {
  const orvan::BattleReport report = ReportOfArmies(75);
  ReportBench::Run(s, [&] { Alert::OpenAttrLogDialog(report); });
}
void BM_BattleReport5StacksASide(benchmark::State& s) {
  const orvan::BattleReport report = ReportOfArmies(5);
  ReportBench::Run(s, [&] { Alert::OpenAttrLogDialog(report); });
}
void BM_ScoutReport75Stacks(benchmark::State& s) {
  const orvan::actions::ScoutReportView view = ScoutReportOf(75);
  ReportBench::Run(s, [&] {
    Stage::Current().Show<orvan::ui::ScoutReportDialog>(orvan::ui::ScoutReportDialog::kTemplate, view);
  });
}
void BM_ScoutReport5Stacks(benchmark::State& s) {
  const orvan::actions::ScoutReportView view = ScoutReportOf(5);
  ReportBench::Run(s, [&] {
    Stage::Current().Show<orvan::ui::ScoutReportDialog>(orvan::ui::ScoutReportDialog::kTemplate, view);
  });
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
BENCHMARK(BM_BattleReport75StacksASide)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BattleReport5StacksASide)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScoutReport75Stacks)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScoutReport5Stacks)->Unit(benchmark::kMillisecond);

}  // namespace
