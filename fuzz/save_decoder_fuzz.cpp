// Fuzzes the reading of a save text into a game state, and the rules on whatever is read. A save comes
// from outside the game (a file someone edited, the migration server), so no input may crash the
// reader or the hourly rules, and whatever it accepts must be a state the game can write and read
// again unchanged, before and after it has been played for a few hours.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/game_clock.h"
#include "model/game_random.h"
#include "model/orvan_global.h"
#include "model/x_utils.h"
#include "ports/plain_ports.h"
#include "save/save_codec.h"
#include "save/security_util.h"

namespace {

// Enough hours for the timers, queues, incomes and arrivals of the save to run, and the daily rules
// (the computer players at 01:00 to 03:00, the meal at 03:00) when the save's clock is near them.
constexpr int kHoursPlayed = 4;

// A text the game wrote must read back as the same text.
std::string WrittenAndReadBack(const orvan::OrvanGlobal& state) {
  const std::string written = orvan::SaveCodec::ToSaveText(state);
  const orvan::LoadResult again = orvan::SaveCodec::FromSaveText(written);
  if (!again || orvan::SaveCodec::ToSaveText(*again.value()) != written) std::abort();
  return written;
}

void PlayHours(const orvan::StatePtr& state) {
  orvan::Platform::Reset();
  orvan::GameRandom::Seed(1);
  orvan::OrvanGlobal::SetInstance(state);
  orvan::XUtils::CheckSave(*state);
  for (int hour = 0; hour < kHoursPlayed && orvan::OrvanGlobal::GetInstance() == state; ++hour) {
    orvan::GameClock::Step(*state);
    orvan::PlainPorts::Get().uiQueue.Drain();
  }
  orvan::PlainPorts::Get().Clear();
  orvan::OrvanGlobal::DropInstance();
}

void ExpectStableIfAccepted(const std::string& saveText) {
  const orvan::LoadResult loaded = orvan::SaveCodec::FromSaveText(saveText);
  if (!loaded) return;
  WrittenAndReadBack(*loaded.value());
  PlayHours(loaded.value());
  WrittenAndReadBack(*loaded.value());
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
