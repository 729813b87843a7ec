#pragma once

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "bench_arguments.h"
#include "bench_fixture.h"
#include "model/orvan_global.h"
#include "ui/kit/game_fonts.h"
#include "ui/screens/screens.h"

namespace orvan::bench {

// The main of a window benchmark program: offscreen with the software renderer, the game's fonts
// and effects, `defaultRepetitions` unless the command line says otherwise, and every fixture ended
// while the application still exists.
inline int RunWindowBenchmarks(int argc, char** argv, int defaultRepetitions) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_QUICK_BACKEND", "software");
  QGuiApplication app(argc, argv);
  ui::LoadGameFonts(ui::AssetDir());
  ui::RegisterEffects();
  ArgumentsWithRepetitions arguments(argc, argv, defaultRepetitions);
  benchmark::Initialize(arguments.Count(), arguments.Values());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  EndFixtures();
  OrvanGlobal::DropInstance();
  return 0;
}

}  // namespace orvan::bench
