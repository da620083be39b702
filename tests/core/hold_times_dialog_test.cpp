/*
 * Tests that the hold-times dialog shows the two stored times as decimal text, and that accepting
 * it parses each text into its own config member, limited to what fits in one byte.
 */
#include "model/hold_times_dialog.h"

#include <gtest/gtest.h>

#include "model/config.h"

namespace {

struct HoldTimeCase {
  const char* text;
  int32_t stored;
};

class HoldTimesAccept : public ::testing::TestWithParam<HoldTimeCase> {};

TEST_P(HoldTimesAccept, StoresWhatTheUnitCanHoldInOneByte) {
  jix config{};
  config.holdTimeData = 3;
  config.holdTimeRelay = 3;
  AcceptHoldTimesDialog(config, {GetParam().text, GetParam().text});
  EXPECT_EQ(config.holdTimeData, GetParam().stored);
  EXPECT_EQ(config.holdTimeRelay, GetParam().stored);
}

// Out-of-range numbers clamp to 0 or 255, empty or non-numeric text stores 0, and a leading space
// is accepted; both members start at 3, so a stored 0 proves an overwrite.
INSTANTIATE_TEST_SUITE_P(Texts, HoldTimesAccept,
                         ::testing::Values(HoldTimeCase{"0", 0}, HoldTimeCase{"7", 7}, HoldTimeCase{"255", 255},
                                           HoldTimeCase{"256", 255}, HoldTimeCase{"999", 255}, HoldTimeCase{"-12", 0},
                                           HoldTimeCase{"", 0}, HoldTimeCase{"abc", 0}, HoldTimeCase{" 42", 42}));

TEST(HoldTimesDialog, OpensWithTheStoredTimesAndStoresEachEditIntoItsOwnMember) {
  jix config{};
  config.holdTimeData = 12;
  config.holdTimeRelay = 250;
  const HoldTimesDialogValues shown = FillHoldTimesDialog(config);
  EXPECT_EQ(shown.dataText, "12");
  EXPECT_EQ(shown.relayText, "250");
  AcceptHoldTimesDialog(config, {"5", "6"});
  EXPECT_EQ(config.holdTimeData, 5);
  EXPECT_EQ(config.holdTimeRelay, 6);
}

}  // namespace
