/*
 * Checks unitsim::parseOptions, which turns command-line words into ProgramOptions or an error
 * text. An option's value may follow as the next word or be attached with "=". Numbers must be
 * plain non-negative decimals, and byte lists must be pairs of hex digits in either letter case.
 * Any refusal leaves options empty and error set.
 */
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "core/options.h"

namespace {

using Args = std::vector<std::string_view>;

// Reports the parse error as a test failure and falls back to default options, so the checks that
// follow still run.
unitsim::ProgramOptions parsed(const Args& args) {
  const auto result = unitsim::parseOptions(args);
  EXPECT_TRUE(result.options.has_value()) << result.error;
  return result.options.value_or(unitsim::ProgramOptions{});
}

TEST(UnitsimOptions, NothingGivenMeansAWellBehavedUnit) {
  const auto options = parsed({});
  // Baud 0 is the default.
  EXPECT_EQ(options.baud, 0);
  EXPECT_TRUE(options.imagePath.empty());
  // By default, an exchange silent for 2000 ms is abandoned.
  EXPECT_EQ(options.abandonAfterMs, 2000);
  EXPECT_EQ(options.faults.silentAtStep, 0);
  EXPECT_EQ(options.faults.stopAfterBlocks, 0);
  EXPECT_TRUE(options.faults.extraBytes.empty());
}

TEST(UnitsimOptions, EveryOptionReachesItsSetting) {
  // Mixes both value forms. The wrong reply "1B15ff" mixes hex letter cases.
  const auto options = parsed({"--baud", "57600", "--image=/tmp/a.bin", "--link", "/tmp/unit", "--abandon-after",
                               "0", "--silent-at", "3", "--wrong-reply-at=4", "--wrong-reply", "1B15ff",
                               "--late-at", "5", "--late-ms", "2100", "--delay", "150", "--split", "7",
                               "--split-gap", "9", "--extra", "1b06", "--stop-after", "12", "--verbose"});
  EXPECT_EQ(options.baud, 57600);
  EXPECT_EQ(options.imagePath, "/tmp/a.bin");
  EXPECT_EQ(options.linkPath, "/tmp/unit");
  EXPECT_EQ(options.abandonAfterMs, 0);
  EXPECT_EQ(options.faults.silentAtStep, 3);
  EXPECT_EQ(options.faults.wrongReplyAtStep, 4);
  EXPECT_EQ(options.faults.wrongReply, (unitsim::Bytes{0x1B, 0x15, 0xFF}));
  EXPECT_EQ(options.faults.lateReplyAtStep, 5);
  EXPECT_EQ(options.faults.lateReplyMs, 2100);
  EXPECT_EQ(options.faults.delayMs, 150);
  EXPECT_EQ(options.faults.splitSize, 7u);
  EXPECT_EQ(options.faults.splitGapMs, 9);
  EXPECT_EQ(options.faults.extraBytes, (unitsim::Bytes{0x1B, 0x06}));
  EXPECT_EQ(options.faults.stopAfterBlocks, 12);
  EXPECT_TRUE(options.verbose);
}

TEST(UnitsimOptions, WrongLinesAreRefusedWithAReason) {
  // The cases cover an unknown option, a missing value, a non-number, a negative number, a number
  // with a unit, an odd count of hex digits, non-hex digits, and an empty value in both forms.
  for (const auto& args : std::vector<Args>{{"--bogus"},
                                            {"--baud"},
                                            {"--baud", "fast"},
                                            {"--baud", "-1"},
                                            {"--delay", "12ms"},
                                            {"--extra", "1b0"},
                                            {"--extra", "zz"},
                                            {"--image="},
                                            {"--split-gap", ""}}) {
    const auto result = unitsim::parseOptions(args);
    // The first word is enough to tell the failing case.
    EXPECT_FALSE(result.options.has_value()) << args[0];
    EXPECT_FALSE(result.error.empty());
  }
}

}  // namespace
