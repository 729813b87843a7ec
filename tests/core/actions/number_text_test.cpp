#include "actions/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "actions/general_actions.h"

namespace orvan::testing {
namespace {

// Numbers with a fraction read as a player reads them: the shortest text of at most 15
// significant digits, with no residue of the binary fraction and no exponent.
TEST(DecimalText, ReadsAsThePlayerReadsIt) {
  struct Case {
    double value;
    const char* text;
  };
  for (const Case c :
       {Case{83.2 / 100, "0.832"}, Case{0.1 + 0.2, "0.3"}, Case{1.0 / 3, "0.333333333333333"},
        Case{2.0 / 3, "0.666666666666667"}, Case{17.5, "17.5"}, Case{-12.25, "-12.25"},
        Case{0.00001, "0.00001"}, Case{1.5e-20, "0.000000000000000000015"},
        Case{123456789.123456789, "123456789.123457"}, Case{0.99999999999999999, "1"},
        Case{9.999999999999999, "10"}, Case{20, "20"}, Case{0, "0"}, Case{-0.0, "0"},
        Case{5e15 + 0.5, "5000000000000000"}, Case{std::numeric_limits<double>::quiet_NaN(), "0"},
        Case{std::numeric_limits<double>::infinity(), "0"}}) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(actions::DecimalText(c.value), c.text);
  }
}

TEST(DecimalText, AGeneralsBonusShowsItsShortTextInTheReport) {
  EXPECT_EQ(actions::BuffText(83.2), "0.832%");
  EXPECT_EQ(actions::BuffText(50), "0.5%");
  EXPECT_EQ(actions::BuffText(1250), "12.5%");
  EXPECT_EQ(actions::BuffText(0.7), "0.007%");
}

}  // namespace
}  // namespace orvan::testing
