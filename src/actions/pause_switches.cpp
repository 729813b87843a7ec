/*
 * Keeps the player's choices of which events stop the clock, and hands them to GameClock. The
 * device settings hold the state and nothing is cached here, so each read goes back to them. A
 * change is stored first and then put in force from what was stored.
 */
#include "actions/pause_switches.h"

#include <stdexcept>

#include "engine/game_clock.h"
#include "ports/ports.h"

namespace orvan::actions {
namespace {

// The reference points into the static table of All(), so it stays valid. An Event added without a
// row there throws here.
const PauseSwitches::Switch& SwitchOf(PauseSwitches::Event event) {
  for (const PauseSwitches::Switch& entry : PauseSwitches::All())
    if (entry.event == event) return entry;
  throw std::logic_error("PauseSwitches: an event without its switch");
}

// Any stored value other than 1 or 2 also reads as the default.
bool StoredOrDefault(const PauseSwitches::Switch& entry) {
  const int stored = Platform::Get().settings->GetInt(entry.settingKey);
  if (stored == PauseSwitches::kStoredOn) return true;
  if (stored == PauseSwitches::kStoredOff) return false;
  return entry.onByDefault;
}

// The values are passed by position, so their order has to match the fields of the clock's switch
// struct.
void PutInForce() {
  GameClock::SetStopSwitches({PauseSwitches::IsOn(PauseSwitches::Event::kHostileArmy),
                              PauseSwitches::IsOn(PauseSwitches::Event::kStarvation),
                              PauseSwitches::IsOn(PauseSwitches::Event::kFinishedWork)});
}

}  // namespace

const std::vector<PauseSwitches::Switch>& PauseSwitches::All() {
  static const std::vector<Switch> switches{
      {Event::kHostileArmy, "pauseOnHostileArmy", "敌军来袭时暂停", true},
      {Event::kStarvation, "pauseOnStarvation", "士兵饿死时暂停", true},
      {Event::kFinishedWork, "pauseOnFinishedWork", "完工时提示并暂停", false},
  };
  return switches;
}

bool PauseSwitches::IsOn(Event event) { return StoredOrDefault(SwitchOf(event)); }

void PauseSwitches::Set(Event event, bool on) {
  // Stored before PutInForce, which reads the settings again and would otherwise apply the old
  // choice.
  Platform::Get().settings->SetInt(SwitchOf(event).settingKey, on ? kStoredOn : kStoredOff);
  PutInForce();
}

std::string PauseSwitches::Toggle(Event event) {
  Set(event, !IsOn(event));
  return Text(event);
}

std::string PauseSwitches::Text(Event event) { return SwitchOf(event).label + (IsOn(event) ? ":开" : ":关"); }

void PauseSwitches::ApplyStored() { PutInForce(); }

}  // namespace orvan::actions
