#pragma once

#include <string>

#include "model/records_fwd.h"

namespace orvan::bench {

// What the UI thread does with what the steps queue (the monthly save is a no-op in the plain
// ports), and the recorders emptied so that a long run does not keep growing them. Never inside a
// timed region: it stats the save folder.
void PlayTheUiThread();

// The save text of one seeded world at difficulty 3, nobody at the player's controls, after `years`
// game years, made once for the run: the first call plays one world to the years of all the
// benchmarks (0, 10, 50 and 100), which takes about a minute.
const std::string& SaveTextAfterYears(int years);

// A fresh state read from that text.
StatePtr WorldAfterYears(int years);

}  // namespace orvan::bench
