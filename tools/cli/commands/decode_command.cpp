// orvan-cli decode: a save as indented JSON, for reading and editing.

#include <iostream>

#include "cli/arguments.h"
#include "cli/command.h"
#include "cli/save_files.h"
#include "save/save_codec.h"

namespace orvan::cli {
namespace {

// The first line is the usage line that --help shows at the top.
constexpr const char* kHelp =
    "Usage: orvan-cli decode FILE\n"
    "Prints the save FILE as indented JSON: the game state under \"key\", every record field by\n"
    "field in the order the save keeps them. The save is checked as the game checks it on loading;\n"
    "'orvan-cli encode' turns the JSON back into a save.\n";

// Nothing is printed until the whole save has been decoded, so a save that fails leaves stdout
// empty.
int RunDecode(const std::vector<std::string>& argumentList) {
  const Arguments arguments(argumentList, {{}, {"FILE"}});
  const std::string& path = arguments.Positional("FILE");
  const TextResult json = SaveCodec::DecodeToJsonText(ReadInput(path));
  // The decoder sees only the content, so the path is put in front here to tell the user which
  // file the reason belongs to.
  if (!json) throw FileError(path + ": " + json.error());
  std::cout << json.value() << "\n";
  return kExitOk;
}

[[maybe_unused]] const bool registered =
    RegisterCommand({"decode", "print a save as indented JSON", kHelp, RunDecode});

}  // namespace
}  // namespace orvan::cli
