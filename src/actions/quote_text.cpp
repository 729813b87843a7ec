#include "actions/quote_text.h"

#include <cstdint>
#include <cstdio>

namespace orvan::actions {
namespace {

// Game hours as the real time they take (one a second), hours uncapped: the remaining-time text of
// the screens drops whole days, which a price read before choosing must not.
std::string DurationText(std::int64_t hours) {
  char text[40];
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(hours / 3600),
                static_cast<long long>(hours % 3600 / 60), static_cast<long long>(hours % 60));
  return text;
}

}  // namespace

std::string QuoteDuration(const Quote& quote) { return DurationText(quote.hours); }

std::string QuoteText(const Quote& quote) {
  if (quote.price <= 0 && quote.hours <= 0) return kPaidByVideoText;
  std::string text = std::to_string(quote.price) + "铜钱";
  if (quote.hours > 0) text += " · " + DurationText(quote.hours);
  return text;
}

}  // namespace orvan::actions
