#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace orvan {

// Splits UTF-8 text into its characters (one code point each), so names can be drawn by position.
std::vector<std::string> SplitCharacters(std::string_view text);
// The parts one after another, made in one allocation.
std::string Joined(std::initializer_list<std::string_view> parts);
// Replaces every occurrence of `from` in `text` by `to`.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);
bool Contains(std::string_view text, std::string_view part);
// The text without the white space at its ends: ASCII blanks and line breaks, and the wider white
// space of Unicode a phone keyboard types (the ideographic space U+3000, no-break spaces, ...).
std::string TrimWhiteSpace(std::string_view text);

}  // namespace orvan
