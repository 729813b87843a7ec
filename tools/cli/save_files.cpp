#include "cli/save_files.h"

#include <cstring>
#include <iostream>
#include <iterator>

#include "cli/command.h"
#include "save/atomic_file.h"
#include "save/save_store.h"

namespace orvan::cli {

std::string ReadInput(const std::string& path) {
  if (path == "-") {
    std::string text{std::istreambuf_iterator<char>(std::cin), {}};
    if (std::cin.bad()) throw FileError("cannot read stdin");
    return text;
  }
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

void WriteOutput(const std::string& path, const std::string& text) {
  const FileResult result = AtomicFile::Replace(path, text);
  if (!result.ok()) throw FileError("cannot write " + path + ": " + std::strerror(result.error));
}

}  // namespace orvan::cli
