#include "cli/save_files.h"

#include <algorithm>
#include <iostream>
#include <vector>

#include "cli/command.h"
#include "model/game_end.h"
#include "save/atomic_file.h"
#include "save/save_store.h"

namespace orvan::cli {

namespace {

// Standard input is read no further than a file would be: one byte past the largest text, so the
// codec still tells an over-long text apart and refuses it, and an endless pipe cannot fill memory.
std::string ReadStandardInput(std::size_t maxBytes) {
  std::string text;
  std::vector<char> chunk(std::size_t{1} << 16);
  while (text.size() <= maxBytes && std::cin) {
    std::cin.read(chunk.data(),
                  static_cast<std::streamsize>(std::min(chunk.size(), maxBytes + 1 - text.size())));
    text.append(chunk.data(), static_cast<std::size_t>(std::cin.gcount()));
  }
  if (std::cin.bad()) throw FileError("cannot read stdin");
  return text;
}

}  // namespace

std::string ReadInput(const std::string& path) {
  if (path == "-") return ReadStandardInput(SaveCodec::kMaxJsonTextBytes);
  FileResult result;
  // Read no further than the largest text a save or its JSON may be; the codec refuses what is over.
  std::optional<std::string> text = AtomicFile::ReadAll(path, &result, SaveCodec::kMaxJsonTextBytes);
  if (!text) throw FileError(path + ": " + AtomicFile::ErrorText(result));
  return std::move(*text);
}

StatePtr LoadSave(const std::string& path) {
  LoadResult loaded = SaveStore::ReadSaveToPlay(ReadInput(path));
  if (!loaded) throw FileError(path + ": " + loaded.error());
  return std::move(loaded).value();
}

StatePtr LoadSaveToContinue(const std::string& path) {
  StatePtr state = LoadSave(path);
  if (PlayerHasFallen(*state)) throw FileError(path + ": " + SaveStore::kFallenSaveText);
  return state;
}

void WriteOutput(const std::string& path, const std::string& text) {
  const FileResult result = AtomicFile::ReplaceRegular(path, text);
  if (!result.ok()) throw FileError("cannot write " + path + ": " + AtomicFile::ErrorText(result));
}

}  // namespace orvan::cli
