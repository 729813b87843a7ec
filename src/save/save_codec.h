#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>

#include "model/records_fwd.h"
#include "save/save_result.h"

namespace orvan {

using LoadResult = SaveResult<StatePtr>;
using TextResult = SaveResult<std::string>;

// The save format of the game, the text of "1.save": the state as a JSON document under the entry
// "key", every record field by field in a fixed order, made one line and wrapped in Base64 with an
// extra "=". Every function is pure: no files, no singleton, nothing but its argument.
//
// Reading is all or nothing: a text that is not a well-formed game state gives a reason (with the
// path of the offending value, e.g. "cityList[3].golds: expected a whole number") and no state.
class SaveCodec {
 public:
  // The top-level entry that holds the state.
  static constexpr const char* kRootKey = "key";

  // Bounds on what is read, each far above what a game can write, so a crafted or damaged file is
  // refused in a moment instead of exhausting memory, the stack or the player's patience. The
  // largest save a game writes in 100 game years is about 2 MB; a save text may be eight times that,
  // and the indented JSON of `decode`, about twice the size of its save, four times more again.
  static constexpr std::size_t kMaxSaveBytes = std::size_t{16} << 20;
  static constexpr std::size_t kMaxJsonTextBytes = std::size_t{64} << 20;
  // A save nests six levels deep (document, state, cityList, city, soldierMap, stack).
  static constexpr std::size_t kMaxNesting = 16;
  // Entries of any one list (a city's plots, generals, queues; the expeditions) and of any one map
  // (stacks, goods, countries). A city holds at most 75 kinds of stack and 126 kinds of goods.
  static constexpr std::size_t kMaxListEntries = 10000;
  static constexpr std::size_t kMaxMapEntries = 1000;

  static std::string ToSaveText(const OrvanGlobal& state);
  // Decodes and checks a save; CheckSave is left to the caller (the one-time optimisation loads
  // without it).
  static LoadResult FromSaveText(const std::string& saveText);

  // The JSON level, for tools and tests.
  static nlohmann::ordered_json ToDocument(const OrvanGlobal& state);
  static LoadResult FromDocument(const nlohmann::ordered_json& document);
  // Reads a JSON text (as `DecodeToJsonText` prints it) and checks it as a save is checked.
  static LoadResult FromJsonText(const std::string& jsonText);
  // The checked save as indented JSON, in the order and form the save writes it.
  static TextResult DecodeToJsonText(const std::string& saveText);
};

}  // namespace orvan
