#pragma once

#include <functional>
#include <memory>
#include <vector>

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

}  // namespace orvan::bench
