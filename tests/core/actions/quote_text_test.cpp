#include "actions/quote_text.h"

#include "actions_test.h"

namespace orvan::testing {
namespace {

// Whole days are kept: a level-25 wall takes 375000 hours, which the remaining-time text would show
// as 08:10:00.
TEST(QuoteText, PriceThenTimeAsTheConfirmationsCountThem) {
  struct Case {
    actions::Quote quote;
    const char* text;
  };
  for (const Case& c : {Case{{"", 100, 72}, "100铜钱 · 00:01:12"}, Case{{"", 500, 0}, "500铜钱"},
                        Case{{"", 0, 0}, "观看广告"}, Case{{"", 25000, 375000}, "25000铜钱 · 104:10:00"}}) {
    EXPECT_EQ(actions::QuoteText(c.quote), c.text) << c.text;
  }
}

}  // namespace
}  // namespace orvan::testing
