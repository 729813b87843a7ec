#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "engine/game_clock.h"
#include "model/city_model.h"
#include "model/game_date.h"
#include "model/game_random.h"
#include "model/orvan_global.h"
#include "ports/plain_ports.h"
#include "world_builder.h"

namespace orvan::testing {

// A fresh, seeded state with no cities for every test; the plain ports record what the rules show.
class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Platform::Reset();
    GameRandom::Seed(20240601);
    GameClock::SetStepInterval(std::chrono::milliseconds(1000));
    state = std::make_shared<OrvanGlobal>();
    worlds::World(*state).ClockAt(GameDate::Of(700, 1, 1)).Difficulty(1);
  }

  void TearDown() override {
    GameClock::StopAllLoops();
    GameClock::SetStepInterval(std::chrono::milliseconds(1000));
    Platform::Reset();
  }

  // Appends a city as the world makes it (three empty plots, wall and traps at level 1).
  CityModel& AddCity(int owner, const std::string& name = "测试城") {
    return worlds::World(*state).AddCity(name, owner).LastCity();
  }

  static PlainPorts& Ports() { return PlainPorts::Get(); }

  StatePtr state;
};

inline constexpr int kComputerCountryId = 123456;

}  // namespace orvan::testing
