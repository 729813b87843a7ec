#pragma once

#include <ostream>

#include "model/records_fwd.h"

namespace orvan::cli {

// A readable summary of a game: the date, every country, the player's cities, the expeditions under
// way and the event log. Deterministic for a given state, so runs can be compared line by line.
void WriteSummary(const OrvanGlobal& state, std::ostream& out);

}  // namespace orvan::cli
