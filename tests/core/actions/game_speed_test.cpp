/*
 * Checks that each press of the speed control steps the clock through 1, 2, 5 and 10 and wraps to
 * 1 while storing the same number, and that ApplyStored puts a stored number in force. The clock
 * speed and the settings are shared by the whole process, so the fixture restores them before and
 * after each test.
 */
#include "actions/game_speed.h"

#include <gtest/gtest.h>

#include "engine/game_clock.h"
#include "ports/plain_ports.h"

namespace orvan::actions {
namespace {

class GameSpeedTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Platform::Reset();
    GameClock::SetSpeed(1);
  }
  void TearDown() override {
    GameClock::SetSpeed(1);
    Platform::Reset();
  }
  static int Stored() { return PlainPorts::Get().settings.GetInt(GameSpeed::kSettingKey); }
};

TEST_F(GameSpeedTest, EachPressTakesTheNextSpeedAndStoresIt) {
  EXPECT_EQ(GameSpeed::Text(), "1倍速");
  const struct {
    const char* text;
    int speed;
  } presses[] = {{"2倍速", 2}, {"5倍速", 5}, {"10倍速", 10}, {"1倍速", 1}, {"2倍速", 2}};
  for (const auto& press : presses) {
    EXPECT_EQ(GameSpeed::Next(), press.text);
    EXPECT_EQ(GameClock::Speed(), press.speed);
    EXPECT_EQ(Stored(), press.speed);
    EXPECT_EQ(GameSpeed::Text(), press.text);
  }
}

TEST_F(GameSpeedTest, TheStoredChoiceIsInForceAtStart) {
  // A stored 0, 7 or -2 is not a speed on offer and falls back to 1.
  const struct {
    int stored;
    int speed;
  } cases[] = {{0, 1}, {5, 5}, {10, 10}, {7, 1}, {-2, 1}};
  for (const auto& c : cases) {
    PlainPorts::Get().settings.SetInt(GameSpeed::kSettingKey, c.stored);
    GameSpeed::ApplyStored();
    EXPECT_EQ(GameClock::Speed(), c.speed) << "stored " << c.stored;
  }
}

}  // namespace
}  // namespace orvan::actions
