#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/game_clock.h"
#include "model/game_random.h"
#include "model/records.h"
#include "ports/plain_ports.h"
#include "save/save_codec.h"
#include "save/save_store.h"
#include "save/security_util.h"
#include "temp_folder.h"

namespace orvan::test {

// Every test gets plain ports, a data folder of its own and a seeded new game as the singleton.
class SaveStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Platform::Reset();
    Ports().dataFolder.SetPath(folder.path());
    game = NewGame(20240615);
    OrvanGlobal::SetInstance(game);
  }

  void TearDown() override {
    GameClock::StopAllLoops();
    OrvanGlobal::DropInstance();
    Platform::Reset();
  }

  static PlainPorts& Ports() { return PlainPorts::Get(); }

  static StatePtr NewGame(std::uint64_t seed, int difficulty = 1) {
    GameRandom::Seed(seed);
    auto state = std::make_shared<OrvanGlobal>();
    state->difficulty = difficulty;
    state->StartNewGame("大汉国");
    return state;
  }

  std::filesystem::path SavePath() const { return folder / SaveStore::kSaveFileName; }

  // The file's text; empty when there is none.
  std::string SaveText() const { return AtomicFile::ReadAll(SavePath()).value_or(""); }

  void WriteSave(const std::string& text) const { ASSERT_TRUE(AtomicFile::Replace(SavePath(), text).ok()); }
  void WriteSave(const OrvanGlobal& state) const { WriteSave(SaveCodec::ToSaveText(state)); }

  // A save text made from a hand-edited document.
  static std::string SaveTextOf(const nlohmann::ordered_json& document) {
    return SecurityUtil::EncodeBase64(document.dump());
  }

  TempFolder folder;
  StatePtr game;
};

}  // namespace orvan::test
