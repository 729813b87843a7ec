#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "actions/command.h"
#include "actions/outcome.h"
#include "engine/game_clock.h"
#include "model/game_random.h"
#include "model/records.h"
#include "ports/plain_ports.h"
#include "world_builder.h"

namespace orvan::testing {

// A seeded state holding one city of the player's, with the plots, gold and goods a case needs.
class ActionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Platform::Reset();
    GameRandom::Seed(20240601);
    state = std::make_shared<OrvanGlobal>();
    worlds::World(*state).Difficulty(1).AddCity("大汉主城", kPlayerCountryId);
    state->selectId = 0;
  }

  void TearDown() override { Platform::Reset(); }

  CityModel& City() { return state->cityList[0]; }
  const BuildModel& Plot(std::size_t index) { return City().buildList.at(index); }

  // A finished building of `name` at `level` on plot `index`.
  const BuildModel& Finished(std::size_t index, const std::string& name, int level) {
    worlds::City(*state, City()).Plot(index, name, level);
    return Plot(index);
  }

  std::int64_t Stock(const std::string& item) {
    const PropModel* entry = City().warehouse.Find(item);
    return entry == nullptr ? 0 : entry->count;
  }

  // The quote of a command's dry run, which a case expects to go ahead (an empty quote otherwise).
  actions::Quote QuoteOf(const actions::Command& command) {
    const actions::Quoted quoted = actions::QuoteCommand(*state, command);
    EXPECT_TRUE(quoted) << quoted.refusal.text;
    return quoted ? *quoted.quote : actions::Quote{};
  }

  static std::vector<std::string> Toasts() { return PlainPorts::Get().toaster.Toasts(); }

  StatePtr state;
};

inline void ExpectDone(const actions::Outcome& outcome, const std::string& text) {
  // Prints the refusal text when the action was not done.
  EXPECT_TRUE(outcome.done) << outcome.text;
  EXPECT_EQ(outcome.text, text);
}

inline void ExpectRefused(const actions::Outcome& outcome, const std::string& text) {
  EXPECT_FALSE(outcome.done);
  EXPECT_EQ(outcome.text, text);
}

}  // namespace orvan::testing
