// orvan-cli new: a new game, as the title screen's new-game dialog starts one, written to a save.

#include <iostream>
#include <memory>
#include <string>

#include "cli/arguments.h"
#include "cli/command.h"
#include "cli/save_files.h"
#include "model/game_random.h"
#include "model/records.h"
#include "model/text_utils.h"
#include "save/save_codec.h"
#include "save/security_util.h"

namespace orvan::cli {
namespace {

constexpr const char* kHelp =
    "Usage: orvan-cli new --name NAME --difficulty 1|2|3 [--seed N] --out FILE\n"
    "Starts a new game and writes its save to FILE (replacing the file).\n"
    "\n"
    "  --name NAME         the player's country name; white space around it is dropped\n"
    "  --difficulty 1|2|3  how fast the computer countries grow\n"
    "  --seed N            makes the world follow from N (0 to 2^64-1); without it the seed is\n"
    "                      drawn at random and printed, so the game can be made again\n"
    "  --out FILE          the save to write\n";

// Trimming comes before the empty test, so a name of nothing but white space is refused too.
std::string CountryName(const Arguments& arguments) {
  std::string name = TrimWhiteSpace(arguments.Required("--name"));
  if (!IsValidUtf8(name)) throw UsageError("--name is not UTF-8 text");
  if (name.empty()) throw UsageError("--name is empty");
  return name;
}

// All options are read and checked before the game is made, so a wrong command line throws before
// WriteOutput can replace the file.
int RunNew(const std::vector<std::string>& argumentList) {
  const Arguments arguments(argumentList, {{"--name", "--difficulty", "--seed", "--out"}, {}});
  const std::string name = CountryName(arguments);
  const int difficulty =
      static_cast<int>(WholeNumberOption("--difficulty", arguments.Required("--difficulty"), 1, 3));
  // Kept in a variable because a second SeedOption call could draw another number; the seed
  // printed below must be the one the game started from.
  const std::uint64_t seed = SeedOption(arguments);
  const std::string out = arguments.Required("--out");

  // Seeding has to come before StartNewGame, or the new world would not follow from this seed.
  GameRandom::Seed(seed);
  auto state = std::make_shared<OrvanGlobal>();
  state->difficulty = difficulty;
  state->StartNewGame(name);
  WriteOutput(out, SaveCodec::ToSaveText(*state));

  // Printed after the write, so if WriteOutput throws, no line claims that the save was created.
  std::cout << "created " << out << ": " << name << ", difficulty " << difficulty << ", seed " << seed
            << ", capital " << state->City(state->selectId).Name() << "\n";
  return kExitOk;
}

// Initialising this constant is what registers the command; nothing reads its value.
[[maybe_unused]] const bool registered =
    RegisterCommand({"new", "start a new game and write its save", kHelp, RunNew});

}  // namespace
}  // namespace orvan::cli
