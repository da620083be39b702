/*
 * Tests the send-data dialog's logic without a window. AcceptSendDataDialog writes the dialog's
 * values into a jix and returns whether both codes were accepted, and FillSendDataDialog turns the
 * stored settings back into dialog values. The baud setting is stored as the character '0' plus
 * the list entry, so entry 9 stores 57, and a stored 57 selects entry 9 again.
 */
#include "model/send_data_dialog.h"

#include <gtest/gtest.h>

#include "model/config.h"

namespace {

struct SendDataCase {
  const char* before;
  const char* after;
  bool passes;
  // These are the sendBefore and sendAfter values expected afterwards: the typed codes when the
  // accept passes, the fixture's 2 and 3 when it fails.
  int32_t storedBefore, storedAfter;
};

class SendDataAccept : public ::testing::TestWithParam<SendDataCase> {
 protected:
  // Each start value differs from what every case accepts (enabled, and entry 9 giving 57), so the
  // last two checks show those fields were written even on a rejected accept.
  void SetUp() override {
    config.sendEnabled = 0;
    config.sendBaudCode = '3';
    config.sendBefore = 2;
    config.sendAfter = 3;
  }
  jix config{};
};

// The check box and the baud rate are stored before the codes are checked: a
// rejected accept keeps them, and only the two codes stay as they were.
TEST_P(SendDataAccept, StoresCheckBoxAndBaudFirstAndTheCodesOnlyWhenValid) {
  const SendDataCase& c = GetParam();
  EXPECT_EQ(AcceptSendDataDialog(config, {true, 9, c.before, c.after}), c.passes);
  EXPECT_EQ(config.sendBefore, c.storedBefore);
  EXPECT_EQ(config.sendAfter, c.storedAfter);
  EXPECT_EQ(config.sendEnabled, 1);
  EXPECT_EQ(config.sendBaudCode, 57);
}

// A code passes from 0 to 255, and empty text or "abc" passes and stores 0.
INSTANTIATE_TEST_SUITE_P(Codes, SendDataAccept,
                         ::testing::Values(SendDataCase{"255", "0", true, 255, 0},
                                           SendDataCase{"0", "255", true, 0, 255}, SendDataCase{"", "13", true, 0, 13},
                                           SendDataCase{"abc", "10", true, 0, 10},
                                           SendDataCase{"256", "0", false, 2, 3}, SendDataCase{"0", "999", false, 2, 3},
                                           SendDataCase{"-1", "0", false, 2, 3}, SendDataCase{"0", "-5", false, 2, 3}));

TEST(SendDataDialog, BaudEntriesAreTheCodesFromTheDigitZero) {
  jix config{};
  ASSERT_TRUE(AcceptSendDataDialog(config, {false, 9, "0", "0"}));  // "115200"
  EXPECT_EQ(config.sendBaudCode, 57);
  ASSERT_TRUE(AcceptSendDataDialog(config, {false, 0, "0", "0"}));  // "    1200"
  EXPECT_EQ(config.sendBaudCode, 48);
  EXPECT_EQ(config.sendEnabled, 0);
}

TEST(SendDataDialog, NoBaudEntrySelectedKeepsTheCode) {
  jix config{};
  ASSERT_TRUE(AcceptSendDataDialog(config, {true, -1, "1", "2"}));
  // Entry -1 leaves the stored code alone rather than storing '0' - 1.
  EXPECT_EQ(config.sendBaudCode, 0);  // never 47
  config.sendBaudCode = 52;
  ASSERT_TRUE(AcceptSendDataDialog(config, {true, -1, "1", "2"}));
  EXPECT_EQ(config.sendBaudCode, 52);
}

TEST(SendDataDialog, OpensFromTheSettingsAndSelectsNoBaudForACodeOutsideTheList) {
  jix config{};
  EXPECT_EQ(FillSendDataDialog(config).baud, -1);  // code 0, nothing loaded yet
  config.sendEnabled = 1;
  config.sendBaudCode = 57;
  config.sendBefore = 2;
  config.sendAfter = 255;
  const SendDataDialogValues shown = FillSendDataDialog(config);
  EXPECT_TRUE(shown.enabled);
  EXPECT_EQ(shown.baud, 9);
  EXPECT_EQ(shown.beforeText, "2");
  EXPECT_EQ(shown.afterText, "255");
  // 47 and 58 lie just outside '0' to '9', so like -1 they select no entry.
  for (int32_t code : {47, 58, -1}) {
    config.sendBaudCode = code;
    EXPECT_EQ(FillSendDataDialog(config).baud, -1) << code;
  }
  // Only a stored 1 ticks the box.
  config.sendEnabled = 2;
  EXPECT_FALSE(FillSendDataDialog(config).enabled);
}

}  // namespace
