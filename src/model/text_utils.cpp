/*
 * Byte-level helpers for UTF-8 text: splitting, joining, replacing, searching and trimming. None
 * of them checks that the text is valid UTF-8; splitting trusts the lead byte for a character's
 * length, and trimming compares whole encoded characters at either end.
 */
#include "model/text_utils.h"

#include <array>

namespace orvan {
namespace {

// Unicode's White_Space characters beyond ASCII, in UTF-8; the ideographic space comes first.
constexpr std::array<std::string_view, 19> kWideWhiteSpace = {
    "\u3000", "\u0085", "\u00A0", "\u1680", "\u2000", "\u2001", "\u2002", "\u2003", "\u2004", "\u2005",
    "\u2006", "\u2007", "\u2008", "\u2009", "\u200A", "\u2028", "\u2029", "\u202F", "\u205F",
};
constexpr std::string_view kAsciiWhiteSpace = " \t\n\v\f\r";

// Length of the white space character that `text` starts with (or ends with, from the back), or 0.
std::size_t WhiteSpaceAt(std::string_view text, bool atEnd) {
  auto matches = [&](std::string_view space) {
    return atEnd ? text.ends_with(space) : text.starts_with(space);
  };
  if (!text.empty() && kAsciiWhiteSpace.find(atEnd ? text.back() : text.front()) != std::string_view::npos)
    return 1;
  // No encoded character is the tail of another in valid UTF-8, so matching from the back cannot
  // cut one in half.
  for (std::string_view space : kWideWhiteSpace) {
    if (matches(space)) return space.size();
  }
  return 0;
}

}  // namespace

std::vector<std::string> SplitCharacters(std::string_view text) {
  std::vector<std::string> characters;
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // ASCII keeps this length, and so does a stray continuation byte (0x80 to 0xBF), which becomes
    // a piece of its own.
    std::size_t length = 1;
    if (lead >= 0xF0) {
      length = 4;
    } else if (lead >= 0xE0) {
      length = 3;
    } else if (lead >= 0xC0) {
      length = 2;
    }
    // At the end substr gives only the bytes left, so a cut-off last character comes out short and
    // the loop still ends.
    characters.emplace_back(text.substr(i, length));
    i += length;
  }
  return characters;
}

std::string Joined(std::initializer_list<std::string_view> parts) {
  std::size_t size = 0;
  for (std::string_view part : parts) size += part.size();
  std::string text;
  text.reserve(size);
  for (std::string_view part : parts) text.append(part);
  return text;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  // An empty `from` is found at every position, so the loop below would not end.
  if (from.empty()) return text;
  std::size_t at = 0;
  while ((at = text.find(from, at)) != std::string::npos) {
    text.replace(at, from.size(), to);
    // Steps over the inserted text, which is not searched again: replacing "a" by "aa" in "aba"
    // gives "aabaa" and stops.
    at += to.size();
  }
  return text;
}

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

std::string TrimWhiteSpace(std::string_view text) {
  while (std::size_t length = WhiteSpaceAt(text, false)) text.remove_prefix(length);
  while (std::size_t length = WhiteSpaceAt(text, true)) text.remove_suffix(length);
  return std::string(text);
}

}  // namespace orvan
