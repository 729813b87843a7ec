#pragma once

#include <string>

#include "actions/outcome.h"

namespace orvan::actions {

// A quote's price and time as a choice shows it before the player asks: "100铜钱 · 00:01:12",
// "500铜钱" without a time, "观看广告" for one paid by a video.
inline const std::string kPaidByVideoText = "观看广告";
std::string QuoteText(const Quote& quote);
// The quote's time alone ("104:10:00"), whole days kept.
std::string QuoteDuration(const Quote& quote);

}  // namespace orvan::actions
