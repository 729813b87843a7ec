#pragma once

// The JSON form of the game state, shared by the codec's writer and reader (internal to save/).

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

#include "model/records_fwd.h"

namespace orvan::save_document {

using Json = nlohmann::ordered_json;

// Why a document is not a game state; the text starts with the path of the offending value.
class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The text is not JSON at all; the text starts with "not JSON".
class NotJsonError : public FormatError {
 public:
  using FormatError::FormatError;
};

Json StateToJson(const OrvanGlobal& state);
// The document {"key": state} as text, exactly as StateToJson's document would dump: on one line
// for an indent of -1, else indented by that many spaces.
std::string DocumentText(const OrvanGlobal& state, int indent);
// Builds a state from a document's text, its value under the root key read as it is parsed, within
// the codec's bounds (nesting, entries); throws NotJsonError or FormatError.
StatePtr StateFromJsonText(std::string_view text);
// The rules on the whole world that the game relies on (100 cities, owners that exist, ...);
// throws FormatError.
void CheckWorld(const OrvanGlobal& state);

// A value of the document as it shows in a reason: a quoted, escaped JSON text.
std::string Quoted(const std::string& text);

}  // namespace orvan::save_document
