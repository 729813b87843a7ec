#include "save/save_codec.h"

#include <algorithm>
#include <string>
#include <string_view>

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

// A save text may end in white space (an editor's final newline); the Base64 itself has none.
std::string_view WithoutTrailingSpace(std::string_view text) {
  const auto last = text.find_last_not_of(" \t\r\n");
  return last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1);
}

std::string SizeLimitText(std::size_t bytes) { return std::to_string(bytes >> 20) + " MiB"; }

LoadResult ReadState(std::string_view jsonText, const std::string& notJsonPrefix) {
  try {
    StatePtr state = save_document::StateFromJsonText(jsonText);
    save_document::CheckWorld(*state);
    return LoadResult::Success(std::move(state));
  } catch (const save_document::NotJsonError& error) {
    return LoadResult::Failure(notJsonPrefix + error.what());
  } catch (const save_document::FormatError& error) {
    return LoadResult::Failure(error.what());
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
  return SecurityUtil::EncodeBase64(OneLine(save_document::DocumentText(state, -1)));
}

LoadResult SaveCodec::FromDocument(const Json& document) {
  return FromJsonText(document.dump(-1, ' ', false, Json::error_handler_t::replace));
}

LoadResult SaveCodec::FromJsonText(const std::string& jsonText) {
  if (jsonText.size() > kMaxJsonTextBytes) {
    return LoadResult::Failure("the JSON text is larger than " + SizeLimitText(kMaxJsonTextBytes));
  }
  return ReadState(jsonText, "");
}

LoadResult SaveCodec::FromSaveText(const std::string& fileText) {
  if (fileText.size() > kMaxSaveBytes) {
    return LoadResult::Failure("not a save: the text is larger than " + SizeLimitText(kMaxSaveBytes));
  }
  const std::string_view saveText = WithoutTrailingSpace(fileText);
  if (saveText.empty()) return LoadResult::Failure("not a save: the text is empty");
  const auto bytes = SecurityUtil::DecodeBase64Bytes(saveText);
  if (!bytes) return LoadResult::Failure("not a save: the text is not Base64");
  if (!IsValidUtf8(*bytes)) return LoadResult::Failure("not a save: the decoded text is not UTF-8");
  return ReadState(*bytes, "not a save: the decoded text is ");
}

TextResult SaveCodec::DecodeToJsonText(const std::string& saveText) {
  const LoadResult loaded = FromSaveText(saveText);
  if (!loaded) return TextResult::Failure(loaded.error());
  return TextResult::Success(save_document::DocumentText(*loaded.value(), 2));
}

}  // namespace orvan
