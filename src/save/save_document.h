#pragma once

// The JSON form of the game state, shared by the codec's writer and reader (internal to save/).

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "model/records_fwd.h"

namespace orvan::save_document {

using Json = nlohmann::ordered_json;

// Why a document is not a game state; the text starts with the path of the offending value.
class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

Json StateToJson(const OrvanGlobal& state);
// Builds a state from the value under the root key; throws FormatError.
StatePtr StateFromJson(const Json& value);
// The rules on the whole world that the game relies on (100 cities, owners that exist, ...);
// throws FormatError.
void CheckWorld(const OrvanGlobal& state);

// A value of the document as it shows in a reason: a quoted, escaped JSON text.
std::string Quoted(const std::string& text);

}  // namespace orvan::save_document
