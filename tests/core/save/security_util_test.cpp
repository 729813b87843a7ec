#include "save/security_util.h"

#include <gtest/gtest.h>

#include <string>

namespace orvan {
namespace {

struct Base64Case {
  std::string text;
  std::string encoded;
};

// Every padding length, and bytes beyond ASCII: the file is the standard encoding plus one "=".
TEST(SecurityUtil, EncodesStandardBase64WithOneExtraPad) {
  const Base64Case cases[] = {
      {"", "="},
      {"a", "YQ==="},
      {"ab", "YWI=="},
      {"abc", "YWJj="},
      {"abcd", "YWJjZA==="},
      {"大汉", "5aSn5rGJ="},
      {"\xfb\xff", "+/8=="},
  };
  for (const Base64Case& c : cases) {
    EXPECT_EQ(SecurityUtil::EncodeBase64(c.text), c.encoded) << c.text;
    EXPECT_EQ(SecurityUtil::DecodeBase64Bytes(c.encoded), c.text) << c.encoded;
  }
  EXPECT_EQ(SecurityUtil::DecodeBase64("YWJj="), "abc");
}

TEST(SecurityUtil, DecodingDropsExactlyOneCharacter) {
  // Without the extra "=" the padding is cut short and the rest is no longer Base64.
  EXPECT_EQ(SecurityUtil::DecodeBase64("YQ=="), std::nullopt);
  EXPECT_EQ(SecurityUtil::DecodeBase64("YQ==="), "a");
  // Whatever the last character is, it goes.
  EXPECT_EQ(SecurityUtil::DecodeBase64("YWJjX"), "abc");
}

TEST(SecurityUtil, RefusesTextThatIsNotBase64) {
  const std::string cases[] = {
      "", "YWJ=", "YW J=", "YWJ\n=", "YW*j=", "Y===X", "=YWJ=", "YW=j=", "YWJjYWJj=="};
  for (const std::string& text : cases) EXPECT_EQ(SecurityUtil::DecodeBase64(text), std::nullopt) << text;
}

TEST(SecurityUtil, BytesThatAreNotUtf8DecodeToTheInputWithoutItsLastCharacter) {
  const std::string encoded = SecurityUtil::EncodeBase64("\xff\xfe");
  EXPECT_EQ(SecurityUtil::DecodeBase64(encoded), encoded.substr(0, encoded.size() - 1));
  EXPECT_EQ(SecurityUtil::DecodeBase64Bytes(encoded), "\xff\xfe");
}

TEST(IsValidUtf8, AcceptsWellFormedTextOnly) {
  const std::pair<std::string, bool> cases[] = {
      {"", true},
      {"ascii", true},
      {"大汉主城", true},
      {"\xf0\x9f\x98\x80", true},   // U+1F600
      {"\xf4\x8f\xbf\xbf", true},   // U+10FFFF
      {"\xff", false},              // never a lead byte
      {"\x80", false},              // a stray continuation
      {"\xe5\xa4", false},          // cut short
      {"\xc0\xaf", false},          // overlong "/"
      {"\xe0\x80\xaf", false},      // overlong
      {"\xed\xa0\x80", false},      // a surrogate
      {"\xf4\x90\x80\x80", false},  // beyond U+10FFFF
      {"\xe5\xa4\x41", false},      // a continuation that is not one
  };
  for (const auto& [text, valid] : cases) EXPECT_EQ(IsValidUtf8(text), valid) << testing::PrintToString(text);
}

}  // namespace
}  // namespace orvan
