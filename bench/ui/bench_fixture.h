#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <vector>

#include "ui/kit/stage.h"
#include "ui/testing/ui_driver.h"

namespace orvan::bench {

// The fixtures of the window benchmarks hold windows, engines and ports, which must go while the
// QGuiApplication still exists: a function-local static would be destroyed after main returns and
// crash the program at exit. So each fixture is made on first use and ended by EndFixtures() at the
// end of main, the last made first.
inline std::vector<std::function<void()>>& FixtureEnders() {
  static std::vector<std::function<void()>> enders;
  return enders;
}

template <typename Fixture>
Fixture& FixtureOnce() {
  static std::unique_ptr<Fixture> fixture;
  if (!fixture) {
    fixture = std::make_unique<Fixture>();
    FixtureEnders().push_back([] { fixture.reset(); });
  }
  return *fixture;
}

inline void EndFixtures() {
  std::vector<std::function<void()>>& enders = FixtureEnders();
  while (!enders.empty()) {
    const std::function<void()> end = std::move(enders.back());
    enders.pop_back();
    end();
  }
}

// Times what `open` builds, up to its first drawn frame. Whatever opened is closed again outside the
// timing, so every iteration opens over the same screen.
template <typename Open>
void TimeOpenings(benchmark::State& state, ui::Stage& stage, ui::UiDriver& driver, Open open) {
  for (auto _ : state) {
    open();
    driver.Settle();
    benchmark::DoNotOptimize(stage.Grab());
    state.PauseTiming();
    for (const ui::Node& instance : stage.Instances()) instance.Destroy();
    driver.Settle();
    state.ResumeTiming();
  }
}

}  // namespace orvan::bench
