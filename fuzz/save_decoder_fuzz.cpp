// Fuzzes the reading of a save text into a game state. A save comes from outside the game (a file
// someone edited, the migration server), so no input may crash the reader, and whatever it accepts
// must be a state the game can write and read again unchanged.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "save/save_codec.h"
#include "save/security_util.h"

namespace {

void ExpectStableIfAccepted(const std::string& saveText) {
  const orvan::LoadResult loaded = orvan::SaveCodec::FromSaveText(saveText);
  if (!loaded) return;
  const std::string written = orvan::SaveCodec::ToSaveText(*loaded.value());
  const orvan::LoadResult again = orvan::SaveCodec::FromSaveText(written);
  if (!again || orvan::SaveCodec::ToSaveText(*again.value()) != written) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  // The input as a file text, and the same bytes as the document inside one, so the fuzzer reaches
  // the JSON reader without first having to find its way through Base64.
  ExpectStableIfAccepted(input);
  ExpectStableIfAccepted(orvan::SecurityUtil::EncodeBase64(input));
  return 0;
}
