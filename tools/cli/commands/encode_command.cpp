// orvan-cli encode: JSON (as decode prints it) back into a save.

#include <iostream>

#include "cli/arguments.h"
#include "cli/command.h"
#include "cli/save_files.h"
#include "save/save_codec.h"

namespace orvan::cli {
namespace {

constexpr const char* kHelp =
    "Usage: orvan-cli encode JSON --out FILE\n"
    "Turns the JSON file JSON ('-' for stdin), in the form 'orvan-cli decode' prints, into the save\n"
    "FILE. The JSON is checked exactly as the game checks a save on loading; a JSON that is not a\n"
    "game state writes nothing. Fields left out take their defaults.\n"
    "\n"
    "  --out FILE  the save to write (replacing the file)\n";

// The output is written only after the JSON has loaded completely, so a rejected input leaves an
// existing FILE as it was.
int RunEncode(const std::vector<std::string>& argumentList) {
  const Arguments arguments(argumentList, {{"--out"}, {"JSON"}});
  const std::string& path = arguments.Positional("JSON");
  // Asked for before the input is read, so a forgotten --out is reported without first waiting on
  // stdin.
  const std::string out = arguments.Required("--out");
  const LoadResult loaded = SaveCodec::FromJsonText(ReadInput(path));
  if (!loaded) throw FileError(path + ": " + loaded.error());
  // The save text is produced from the loaded state, not from the JSON text, so the input's
  // spacing has no effect on it.
  WriteOutput(out, SaveCodec::ToSaveText(*loaded.value()));
  return kExitOk;
}

[[maybe_unused]] const bool registered =
    RegisterCommand({"encode", "turn JSON back into a save", kHelp, RunEncode});

}  // namespace
}  // namespace orvan::cli
