/*
 * Converts bytes to Base64 text and back, and checks that bytes are well-formed UTF-8. The plain
 * coder works on groups of three bytes and four characters; the save's variant wraps it by adding
 * one more character on encoding and dropping it before decoding. Bad input comes back as nullopt
 * or false. The only shared data is constant, so calls need no order.
 */
#include "save/security_util.h"

#include <array>
#include <cstdint>

namespace orvan {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char kPad = '=';
constexpr int kNotBase64 = -1;

constexpr std::array<int, 256> MakeSextetTable() {
  std::array<int, 256> table{};
  // Zero is the valid value of 'A', so unused entries need their own mark. '=' keeps that mark
  // too, which makes the decoder refuse padding in the middle.
  for (int& entry : table) entry = kNotBase64;
  for (int i = 0; i < 64; ++i) table[static_cast<unsigned char>(kAlphabet[i])] = i;
  return table;
}

constexpr std::array<int, 256> kSextet = MakeSextetTable();

// A plain char may be negative, so the cast keeps the index within 0 to 255.
int SextetOf(char c) { return kSextet[static_cast<unsigned char>(c)]; }

// Number of continuation bytes a lead byte announces, or -1 for a byte that cannot lead.
int ContinuationCount(unsigned char lead) {
  if (lead < 0x80) return 0;
  // 0xC0 and 0xC1 could only begin overlong forms, so they are refused here.
  if (lead >= 0xC2 && lead <= 0xDF) return 1;
  if (lead >= 0xE0 && lead <= 0xEF) return 2;
  if (lead >= 0xF0 && lead <= 0xF4) return 3;
  return -1;
}

}  // namespace

std::string SecurityUtil::ToBase64(std::string_view bytes) {
  std::string text;
  text.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    // "Man" gives 0x4D616E, split into 19, 22, 5 and 46: "TWFu".
    const std::uint32_t group = static_cast<unsigned char>(bytes[i]) << 16 |
                                static_cast<unsigned char>(bytes[i + 1]) << 8 |
                                static_cast<unsigned char>(bytes[i + 2]);
    text += kAlphabet[group >> 18 & 63];
    text += kAlphabet[group >> 12 & 63];
    text += kAlphabet[group >> 6 & 63];
    text += kAlphabet[group & 63];
  }
  const std::size_t rest = bytes.size() - i;
  if (rest == 0) return text;
  // The absent bytes count as zero bits: "M" becomes "TQ==" and "Ma" becomes "TWE=".
  std::uint32_t group = static_cast<unsigned char>(bytes[i]) << 16;
  if (rest == 2) group |= static_cast<unsigned char>(bytes[i + 1]) << 8;
  text += kAlphabet[group >> 18 & 63];
  text += kAlphabet[group >> 12 & 63];
  text += rest == 2 ? kAlphabet[group >> 6 & 63] : kPad;
  text += kPad;
  return text;
}

std::optional<std::string> SecurityUtil::FromBase64(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  std::size_t padding = 0;
  // A non-empty text has at least four characters here, so size() - 2 cannot wrap.
  if (!text.empty() && text.back() == kPad) padding = text[text.size() - 2] == kPad ? 2 : 1;
  std::string bytes;
  bytes.reserve(text.size() / 4 * 3);
  std::uint32_t group = 0;
  int sextets = 0;
  for (std::size_t i = 0; i < text.size() - padding; ++i) {
    const int sextet = SextetOf(text[i]);
    if (sextet == kNotBase64) return std::nullopt;
    group = group << 6 | static_cast<std::uint32_t>(sextet);
    if (++sextets == 4) {
      bytes += static_cast<char>(group >> 16 & 0xFF);
      bytes += static_cast<char>(group >> 8 & 0xFF);
      bytes += static_cast<char>(group & 0xFF);
      group = 0;
      sextets = 0;
    }
  }
  // The last group holds 2 or 3 sextets when padded: one or two whole bytes; unused low bits are
  // ignored, as common decoders do.
  if (sextets == 2) bytes += static_cast<char>(group >> 4 & 0xFF);
  // Three sextets hold 18 bits: "TWE=" yields 0x4D from the top eight, 0x61 from the next, and
  // drops two.
  if (sextets == 3) {
    bytes += static_cast<char>(group >> 10 & 0xFF);
    bytes += static_cast<char>(group >> 2 & 0xFF);
  }
  return bytes;
}

std::string SecurityUtil::EncodeBase64(std::string_view code) { return ToBase64(code) + kPad; }

std::optional<std::string> SecurityUtil::DecodeBase64Bytes(std::string_view code) {
  // Without this check size() - 1 would wrap on empty input. A lone "=" passes and decodes to an
  // empty string.
  if (code.empty()) return std::nullopt;
  return FromBase64(code.substr(0, code.size() - 1));
}

std::optional<std::string> SecurityUtil::DecodeBase64(std::string_view code) {
  std::optional<std::string> bytes = DecodeBase64Bytes(code);
  if (!bytes) return std::nullopt;
  if (!IsValidUtf8(*bytes)) return std::string(code.substr(0, code.size() - 1));
  return bytes;
}

bool IsValidUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int continuations = ContinuationCount(lead);
    // The bytes left include the lead, so they must outnumber the continuations; this keeps the
    // reads below in bounds.
    if (continuations < 0 || text.size() - i <= static_cast<std::size_t>(continuations)) return false;
    if (continuations > 0) {
      const auto second = static_cast<unsigned char>(text[i + 1]);
      // The second byte's range rules out overlong forms, surrogates and code points past U+10FFFF.
      unsigned char low = 0x80;
      unsigned char high = 0xBF;
      // For example, E0 9F BF would spell U+07FF, which fits in two bytes, and ED A0 80 the
      // surrogate U+D800.
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
      if (second < low || second > high) return false;
      for (int k = 2; k <= continuations; ++k) {
        const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
        if (next < 0x80 || next > 0xBF) return false;
      }
    }
    i += 1 + static_cast<std::size_t>(continuations);
  }
  return true;
}

}  // namespace orvan
