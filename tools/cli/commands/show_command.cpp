// orvan-cli show: a readable summary of a save.

#include <iostream>
#include <sstream>

#include "cli/arguments.h"
#include "cli/command.h"
#include "cli/save_files.h"
#include "cli/shown_text.h"
#include "cli/summary.h"
#include "model/orvan_global.h"

namespace orvan::cli {
namespace {

constexpr const char* kHelp =
    "Usage: orvan-cli show FILE\n"
    "Prints a summary of the save FILE: the game date; every country with its colour, number of\n"
    "cities, stance towards the player and capital; the player's cities with gold, food, plots,\n"
    "soldiers and generals; the expeditions under way; the event log, newest first. A save whose\n"
    "country has fallen is refused, as the game's continue refuses it ('decode' shows any save).\n";

int RunShow(const std::vector<std::string>& argumentList) {
  const Arguments arguments(argumentList, {{}, {"FILE"}});
  // ShownText takes finished text, so the summary is gathered in memory and escaped before it
  // reaches stdout.
  std::ostringstream summary;
  // An unreadable save or a fallen country throws here, before anything is printed; the temporary
  // StatePtr lasts until WriteSummary returns.
  WriteSummary(*LoadSaveToContinue(arguments.Positional("FILE")), summary);
  std::cout << ShownText(summary.str());
  return kExitOk;
}

// Setting this constant at program start is what registers the command; the value itself is not
// read.
[[maybe_unused]] const bool registered =
    RegisterCommand({"show", "print a summary of a save", kHelp, RunShow});

}  // namespace
}  // namespace orvan::cli
