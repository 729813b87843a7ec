#include <dlfcn.h>
#include <openssl/evp.h>

#include <array>

#include "model/x_utils.h"
#include "ports/ports.h"

// The six capital letters the game's server expects after the digest; a build setting.
#ifndef ORVAN_DEVICE_KEY_SUFFIX
#define ORVAN_DEVICE_KEY_SUFFIX ""
#endif

namespace orvan {

namespace {

// OpenSSL's digest, from its library opened on first use (src/CMakeLists.txt); null functions when
// it cannot be opened, and the digest then fails as OpenSSL's own failure would.
struct Digests {
  decltype(&EVP_Digest) digest = nullptr;
  decltype(&EVP_md5) md5 = nullptr;
};

const Digests& OpenSsl() {
  static const Digests digests = [] {
    Digests found;
    void* library = dlopen(ORVAN_CRYPTO_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) return found;
    found.digest = reinterpret_cast<decltype(&EVP_Digest)>(dlsym(library, "EVP_Digest"));
    found.md5 = reinterpret_cast<decltype(&EVP_md5)>(dlsym(library, "EVP_md5"));
    return found;
  }();
  return digests;
}

}  // namespace

std::string XUtils::MD5(const std::string& text) {
  const Digests& openSsl = OpenSsl();
  if (openSsl.digest == nullptr || openSsl.md5 == nullptr) return {};
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int length = 0;
  if (openSsl.digest(text.data(), text.size(), digest.data(), &length, openSsl.md5(), nullptr) != 1)
    return {};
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
