#include <openssl/evp.h>

#include <array>

#include "model/x_utils.h"
#include "ports/ports.h"

// The six capital letters the game's server expects after the digest; a build setting.
#ifndef ORVAN_DEVICE_KEY_SUFFIX
#define ORVAN_DEVICE_KEY_SUFFIX ""
#endif

namespace orvan {

std::string XUtils::MD5(const std::string& text) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int length = 0;
  if (EVP_Digest(text.data(), text.size(), digest.data(), &length, EVP_md5(), nullptr) != 1) return {};
  static constexpr char kHex[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(2 * length);
  for (unsigned int i = 0; i < length; ++i) {
    hex.push_back(kHex[digest[i] >> 4]);
    hex.push_back(kHex[digest[i] & 0x0F]);
  }
  return hex;
}

std::string XUtils::GetId2() { return MD5(Platform::Get().deviceId->UniqueId()) + ORVAN_DEVICE_KEY_SUFFIX; }

}  // namespace orvan
