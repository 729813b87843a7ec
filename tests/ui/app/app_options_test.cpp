// The command line of the orvan executable: the length of the rewarded videos, the help.

#include "app/app_options.h"

#include <gtest/gtest.h>

#include <QtGlobal>

namespace orvan::app {
namespace {

// Keeps the tests independent of the environment they are started in: the variable for the video
// length is removed before each test and put back afterwards, even if the test set it.
class AppOptionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = qgetenv(AppOptions::kAdSecondsVariable);
    // Asked separately because qgetenv gives an empty array both for an unset and for an empty
    // variable; TearDown must restore the right one.
    hadValue_ = qEnvironmentVariableIsSet(AppOptions::kAdSecondsVariable);
    qunsetenv(AppOptions::kAdSecondsVariable);
  }
  void TearDown() override {
    if (hadValue_) {
      qputenv(AppOptions::kAdSecondsVariable, saved_);
    } else {
      qunsetenv(AppOptions::kAdSecondsVariable);
    }
  }
  // Puts a program name in front, as in a real argument list, so the tests can name just the
  // options.
  static AppOptions Parse(QStringList arguments) {
    arguments.prepend(QStringLiteral("orvan"));
    return AppOptions::Parse(arguments);
  }

  QByteArray saved_;
  bool hadValue_ = false;
};

TEST_F(AppOptionsTest, VideoLengthComesFromTheCommandLineThenTheEnvironment) {
  EXPECT_EQ(Parse({}).adSeconds, AppOptions::kDefaultAdSeconds);
  // Zero is a valid length and must not be mistaken for a missing value.
  EXPECT_EQ(Parse({"--ad-seconds", "0"}).adSeconds, 0);
  qputenv(AppOptions::kAdSecondsVariable, "2");
  EXPECT_EQ(Parse({}).adSeconds, 2);
  EXPECT_EQ(Parse({"--ad-seconds", "7"}).adSeconds, 7) << "the command line wins";
}

TEST_F(AppOptionsTest, AVideoLengthThatIsNoSecondsIsRefused) {
  // Covers a negative number, one above the upper limit, a word and an empty value.
  for (const char* bad : {"-1", "601", "abc", ""}) {
    const AppOptions options = Parse({"--ad-seconds", bad});
    EXPECT_FALSE(options.error.isEmpty()) << bad;
    EXPECT_TRUE(options.error.contains("--ad-seconds")) << bad;
  }
  // Set after the loop, so the errors above can come from the option alone. A bad variable must be
  // reported under its own name.
  qputenv(AppOptions::kAdSecondsVariable, "soon");
  EXPECT_TRUE(Parse({}).error.contains(AppOptions::kAdSecondsVariable));
}

TEST_F(AppOptionsTest, ASeedIsAWholeNumberOf64Bits) {
  EXPECT_FALSE(Parse({}).seed.has_value()) << "unpredictable unless asked";
  EXPECT_TRUE(Parse({"--help"}).help.contains("--seed"));
  EXPECT_EQ(Parse({"--seed", "7"}).seed, 7U);
  // The largest 64-bit value, 2^64 - 1, must pass unchanged; the list below holds the number one
  // higher, which must be refused and not wrap round to 0.
  EXPECT_EQ(Parse({"--seed", "18446744073709551615"}).seed, UINT64_MAX);
  // Signs, a leading blank, a hexadecimal prefix and a full-width digit are refused too: plain
  // decimal digits are expected.
  for (const char* bad : {"-1", "+1", " 7", "0x10", "18446744073709551616", "seven", "", "７"}) {
    const AppOptions options = Parse({"--seed", bad});
    EXPECT_TRUE(options.error.contains("--seed")) << bad;
    EXPECT_FALSE(options.seed.has_value()) << bad;
  }
}

TEST_F(AppOptionsTest, HelpListsTheOptionsAndIsNoError) {
  for (const char* asked : {"--help", "-h"}) {
    const AppOptions options = Parse({asked});
    // Help is reported through its own field; error stays empty, so asking for help is not treated
    // as a mistake.
    EXPECT_TRUE(options.error.isEmpty()) << asked;
    for (const char* option : {"--data-dir", "--window", "--self-test", "--script", "--ad-seconds"}) {
      EXPECT_TRUE(options.help.contains(option)) << asked << " names " << option;
    }
  }
  EXPECT_TRUE(Parse({}).help.isEmpty());
}

}  // namespace
}  // namespace orvan::app
