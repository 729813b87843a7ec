#pragma once

#include <string>
#include <vector>

#include "ports/ports.h"

namespace orvan::actions {

// What the player is told of an hour's news, one line an event, in the order: hostile armies,
// starvation, finished work. When the news stopped the clock, the first line of the kind that
// stopped it says so.
std::vector<std::string> NewsLines(const HourNews& news);
// The lines as one toast: at most kToastLines of them, then how many more there were.
std::string NewsToast(const HourNews& news);
inline constexpr std::size_t kToastLines = 4;

std::string HostileDepartureText(const HostileDeparture& departure);
std::string StarvationText(const Starvation& starvation);
std::string FinishedWorkText(const FinishedWork& work);

}  // namespace orvan::actions
