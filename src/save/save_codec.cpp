#include "save/save_codec.h"

#include <algorithm>
#include <string>

#include "model/orvan_global.h"
#include "save/save_document.h"
#include "save/security_util.h"

namespace orvan {
namespace {

using save_document::Json;

// The document text is one line: the writer escapes line breaks inside strings, so only the
// layout's own white space goes.
std::string OneLine(std::string text) {
  std::erase_if(text, [](char c) { return c == '\r' || c == '\n' || c == '\t'; });
  return text;
}

// nlohmann's messages start with "[json.exception.parse_error.101] "; the rest says where and why.
std::string ParseErrorReason(const Json::exception& error) {
  const std::string what = error.what();
  const auto end = what.find("] ");
  return end == std::string::npos ? what : what.substr(end + 2);
}

SaveResult<Json> ParseJson(const std::string& text) {
  try {
    return SaveResult<Json>::Success(Json::parse(text));
  } catch (const Json::exception& error) {  // also out_of_range: a number too large for a double
    return SaveResult<Json>::Failure("not JSON (" + ParseErrorReason(error) + ")");
  }
}

}  // namespace

Json SaveCodec::ToDocument(const OrvanGlobal& state) {
  Json document = Json::object();
  document[kRootKey] = save_document::StateToJson(state);
  return document;
}

std::string SaveCodec::ToSaveText(const OrvanGlobal& state) {
  // A text that is not UTF-8 (it can only come from outside the game) is saved with U+FFFD in
  // place of its bad bytes rather than not at all.
  const std::string text = ToDocument(state).dump(-1, ' ', false, Json::error_handler_t::replace);
  return SecurityUtil::EncodeBase64(OneLine(text));
}

LoadResult SaveCodec::FromDocument(const Json& document) {
  if (!document.is_object()) return LoadResult::Failure("the document is not a JSON object");
  const auto root = document.find(kRootKey);
  if (root == document.end()) {
    return LoadResult::Failure(std::string("the document has no entry \"") + kRootKey + "\"");
  }
  try {
    StatePtr state = save_document::StateFromJson(*root);
    save_document::CheckWorld(*state);
    return LoadResult::Success(std::move(state));
  } catch (const save_document::FormatError& error) {
    return LoadResult::Failure(error.what());
  }
}

LoadResult SaveCodec::FromJsonText(const std::string& jsonText) {
  SaveResult<Json> document = ParseJson(jsonText);
  if (!document) return LoadResult::Failure(document.error());
  return FromDocument(document.value());
}

LoadResult SaveCodec::FromSaveText(const std::string& saveText) {
  if (saveText.empty()) return LoadResult::Failure("not a save: the text is empty");
  const auto bytes = SecurityUtil::DecodeBase64Bytes(saveText);
  if (!bytes) return LoadResult::Failure("not a save: the text is not Base64");
  if (!IsValidUtf8(*bytes)) return LoadResult::Failure("not a save: the decoded text is not UTF-8");
  SaveResult<Json> document = ParseJson(*bytes);
  if (!document) return LoadResult::Failure("not a save: the decoded text is " + document.error());
  return FromDocument(document.value());
}

TextResult SaveCodec::DecodeToJsonText(const std::string& saveText) {
  const LoadResult loaded = FromSaveText(saveText);
  if (!loaded) return TextResult::Failure(loaded.error());
  return TextResult::Success(ToDocument(*loaded.value()).dump(2, ' ', false, Json::error_handler_t::replace));
}

}  // namespace orvan
