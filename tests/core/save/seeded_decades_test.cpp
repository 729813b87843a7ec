// Nine seeded worlds (difficulties 1 to 3, three seeds each) played for ten game years with nobody at
// the player's controls, once straight through and once saved after five years, read back and played
// on. Each game's final save text and its whole event log are compared, as digests, with a committed
// file: a change to how the world is held or stepped that changes any rule's outcome, or anything a
// save keeps, shows up here even where the shorter golden run does not reach.
//
// After a deliberate change of the rules, rewrite the file and review its diff:
//   ORVAN_UPDATE_GOLDEN=1 build/default/tests/save_tests --gtest_filter='SeededDecades*'
//   git diff tests/data/golden/

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "engine/game_clock.h"
#include "model/game_random.h"
#include "model/orvan_global.h"
#include "ports/plain_ports.h"
#include "save/save_codec.h"

namespace orvan {
namespace {

const std::filesystem::path kDigestFile =
    std::filesystem::path(ORVAN_TEST_DATA) / "golden" / "seeded_decades.txt";

constexpr int kFirstYear = 700;
constexpr int kYears = 10;
constexpr int kSavedAfterYears = 5;

// FNV-1a over the bytes: stable across machines and builds, which std::hash is not.
class Digest {
 public:
  void Add(const std::string& text) {
    for (const unsigned char byte : text) {
      value_ ^= byte;
      value_ *= 0x100000001b3ULL;
    }
  }
  std::string Hex() const {
    std::ostringstream out;
    out << std::hex << std::setw(16) << std::setfill('0') << value_;
    return out.str();
  }

 private:
  std::uint64_t value_ = 0xcbf29ce484222325ULL;
};

struct PlayedGame {
  Digest log;
  std::int64_t logLines = 0;
  StatePtr state;
};

// Plays hours until the first hour of `year`, adding every entry the event log received to the
// game's log digest; the work the step queued runs as the UI thread would run it.
void PlayUntilYear(PlayedGame& game, int year) {
  OrvanGlobal& state = *game.state;
  PlainPorts& ports = PlainPorts::Get();
  while (state.timeDate.year < year) {
    const StepReport step = GameClock::Step(state);
    ports.uiQueue.Drain();
    const std::size_t readable = std::min(step.logEntries, state.messageList.size());
    for (std::size_t back = readable; back > 0; --back) {
      game.log.Add(state.messageList[back - 1]);
      game.log.Add("\n");
      ++game.logLines;
    }
    ports.Clear();
  }
}

PlayedGame NewSeededGame(int difficulty, std::uint64_t seed) {
  Platform::Reset();
  GameRandom::Seed(seed);
  PlayedGame game;
  game.state = std::make_shared<OrvanGlobal>();
  game.state->difficulty = difficulty;
  game.state->StartNewGame("大汉国");
  return game;
}

// "<save digest> <log digest> <log lines>"
std::string Outcome(const PlayedGame& game) {
  Digest save;
  save.Add(SaveCodec::ToSaveText(*game.state));
  return save.Hex() + " " + game.log.Hex() + " " + std::to_string(game.logLines);
}

std::string PlayedStraight(int difficulty, std::uint64_t seed) {
  PlayedGame game = NewSeededGame(difficulty, seed);
  PlayUntilYear(game, kFirstYear + kYears);
  return Outcome(game);
}

std::string PlayedThroughASave(int difficulty, std::uint64_t seed) {
  PlayedGame game = NewSeededGame(difficulty, seed);
  PlayUntilYear(game, kFirstYear + kSavedAfterYears);
  auto loaded = SaveCodec::FromSaveText(SaveCodec::ToSaveText(*game.state));
  EXPECT_TRUE(loaded.ok()) << loaded.error();
  if (!loaded.ok()) return "unreadable save";
  game.state = loaded.value();
  PlayUntilYear(game, kFirstYear + kYears);
  return Outcome(game);
}

std::map<std::string, std::string> RecordedOutcomes() {
  std::map<std::string, std::string> outcomes;
  std::ifstream in(kDigestFile);
  for (std::string line; std::getline(in, line);) {
    const std::size_t colon = line.find(": ");
    if (colon != std::string::npos) outcomes[line.substr(0, colon)] = line.substr(colon + 2);
  }
  return outcomes;
}

bool UpdateRequested() {
  const char* update = std::getenv("ORVAN_UPDATE_GOLDEN");
  return update != nullptr && std::string(update) == "1";
}

struct SeededGame {
  int difficulty;
  std::uint64_t seed;
};

std::string GameName(int difficulty, std::uint64_t seed, const char* way) {
  return "difficulty " + std::to_string(difficulty) + " seed " + std::to_string(seed) + " " + way;
}

class SeededDecades : public ::testing::TestWithParam<SeededGame> {
 protected:
  void TearDown() override { Platform::Reset(); }
};

TEST_P(SeededDecades, EndAsRecordedPlayedStraightAndThroughASave) {
  const auto [difficulty, seed] = GetParam();
  const std::string straightName = GameName(difficulty, seed, "straight");
  const std::string savedName = GameName(difficulty, seed, "through a save");
  const std::string straight = PlayedStraight(difficulty, seed);
  const std::string throughASave = PlayedThroughASave(difficulty, seed);

  if (UpdateRequested()) {
    std::map<std::string, std::string> outcomes = RecordedOutcomes();
    outcomes[straightName] = straight;
    outcomes[savedName] = throughASave;
    std::filesystem::create_directories(kDigestFile.parent_path());
    std::ofstream out(kDigestFile, std::ios::binary);
    out << "# <final save digest> <event log digest> <log entries>, FNV-1a 64; see seeded_decades_test.cpp\n";
    for (const auto& [name, outcome] : outcomes) out << name << ": " << outcome << "\n";
    GTEST_SKIP() << "wrote " << kDigestFile;
  }

  const std::map<std::string, std::string> recorded = RecordedOutcomes();
  ASSERT_TRUE(recorded.contains(straightName)) << kDigestFile << " lacks " << straightName;
  ASSERT_TRUE(recorded.contains(savedName)) << kDigestFile << " lacks " << savedName;
  EXPECT_EQ(straight, recorded.at(straightName)) << straightName;
  EXPECT_EQ(throughASave, recorded.at(savedName)) << savedName;
}

INSTANTIATE_TEST_SUITE_P(NineWorlds, SeededDecades,
                         ::testing::Values(SeededGame{1, 11}, SeededGame{1, 12}, SeededGame{1, 13},
                                           SeededGame{2, 21}, SeededGame{2, 22}, SeededGame{2, 23},
                                           SeededGame{3, 31}, SeededGame{3, 32}, SeededGame{3, 33}),
                         [](const ::testing::TestParamInfo<SeededGame>& game) {
                           return "difficulty" + std::to_string(game.param.difficulty) + "_seed" +
                                  std::to_string(game.param.seed);
                         });

}  // namespace
}  // namespace orvan
