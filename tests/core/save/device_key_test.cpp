/*
 * Checks the MD5 helper against known digests, then the device key built on it. The key test
 * relies on the digest of "a" from the first test.
 */
#include <gtest/gtest.h>

#include "model/x_utils.h"
#include "ports/plain_ports.h"

namespace orvan {
namespace {

struct DigestCase {
  std::string text;
  std::string hex;
};

// The test suite of RFC 1321, and a text whose digest starts with a byte below 16.
TEST(MD5, MatchesTheReferenceDigests) {
  const DigestCase cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
      {"59", "093f65e080a295f8076b1c5722a46aa2"},
  };
  // The hex text must be lower case and keep leading zeros: the digest of "59" starts with 09, and
  // dropping the 0 would leave 31 characters.
  for (const DigestCase& c : cases) EXPECT_EQ(XUtils::MD5(c.text), c.hex) << '"' << c.text << '"';
}

TEST(GetId2, IsTheDigestOfTheDeviceIdThenTheBuildSuffix) {
  // The ports are shared by the whole process, so they are reset before the id is set and again
  // afterwards.
  Platform::Reset();
  PlainPorts::Get().deviceId.SetId("a");
  const std::string key = XUtils::GetId2();
  EXPECT_TRUE(key.starts_with("0cc175b9c0f1b6a831c399e269772661")) << key;
  // What follows the 32 hex digits is either nothing or six capital letters.
  const std::string suffix = key.substr(32);
  EXPECT_TRUE(suffix.empty() || suffix.size() == 6) << suffix;
  for (char c : suffix) EXPECT_TRUE(c >= 'A' && c <= 'Z') << suffix;
  Platform::Reset();
}

}  // namespace
}  // namespace orvan
