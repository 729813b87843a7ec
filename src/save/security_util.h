#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvan {

// The outer layer of the save file: standard Base64 (with "+", "/" and "=" padding, no line
// breaks) of the document's UTF-8 bytes, followed by one extra "=".
class SecurityUtil {
 public:
  static std::string EncodeBase64(std::string_view code);
  // Drops the last character and decodes the rest; nullopt when the rest is not Base64. Bytes that
  // are not UTF-8 give back the input without its last character, as the game has always done.
  static std::optional<std::string> DecodeBase64(std::string_view code);

  // The raw bytes behind DecodeBase64, for callers that report what is wrong themselves.
  static std::optional<std::string> DecodeBase64Bytes(std::string_view code);
  // Plain Base64 without the extra character, both ways; decoding is strict (no white space, padding
  // only at the end, a length that is a multiple of four).
  static std::string ToBase64(std::string_view bytes);
  static std::optional<std::string> FromBase64(std::string_view text);
};

// Well-formed UTF-8: no stray continuation bytes, no overlong forms, no surrogates, nothing above
// U+10FFFF.
bool IsValidUtf8(std::string_view text);

}  // namespace orvan
