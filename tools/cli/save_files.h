#pragma once

#include <string>

#include "model/records_fwd.h"

namespace orvan::cli {

// The files of the commands; every failure is a FileError that names the file. "-" reads stdin.
std::string ReadInput(const std::string& path);
// Reads, checks and repairs a save exactly as the game continues one; `decode` alone shows a file as
// it is.
StatePtr LoadSave(const std::string& path);
// LoadSave of a game to play on or look into as the game's continue would: a save whose country has
// fallen is refused as continue refuses it ("这个存档里的国家已经灭亡，无法继续游戏").
StatePtr LoadSaveToContinue(const std::string& path);
// Replaces `path` atomically: a failed write leaves a file already there as it was. Only a new
// path or a regular file is replaced; anything else there (a link, a folder, a pipe, a device) is
// refused and left alone.
void WriteOutput(const std::string& path, const std::string& text);

}  // namespace orvan::cli
