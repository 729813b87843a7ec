#include "save/held_picks_snapshot.h"

#include <memory>
#include <utility>

#include "model/city_model.h"
#include "model/held_picks.h"
#include "model/orvan_global.h"
#include "model/soldier_model.h"
#include "save/save_codec.h"

namespace orvan {
namespace {

bool HoldsPicks(const OrvanGlobal& state) {
  bool holds = false;
  state.heldPicks.ForEach([&](const HeldPicks& picks) { holds = holds || !picks.empty(); });
  return holds;
}

}  // namespace

std::string SaveTextWithHeldPicks(const OrvanGlobal& state) {
  if (!HoldsPicks(state)) return SaveCodec::ToSaveText(state);
  // The picks go back into a copy of the world, read from the state's own document, so that
  // nothing the player is holding changes under the screen that holds it.
  LoadResult copy = SaveCodec::FromDocument(SaveCodec::ToDocument(state));
  if (!copy) return SaveCodec::ToSaveText(state);
  OrvanGlobal& world = *copy.value();
  state.heldPicks.ForEach([&](const HeldPicks& held) {
    if (held.originCity < 0 || static_cast<std::size_t>(held.originCity) >= world.cityList.size()) return;
    HeldPicks picks = held;
    picks.GiveBackTo(world.City(picks.originCity));
  });
  return SaveCodec::ToSaveText(world);
}

}  // namespace orvan
