/*
 * Tests the extended POS dialog, which edits a jix config through a PosExtendedDialogState.
 * FillPosExtendedDialog copies the config into the state and resets the shown keyword to index 0.
 * SwitchPosKeyword stores the shown keyword's text, length and action into the slot it came from,
 * then shows the new one. AcceptPosExtendedDialog stores the shown keyword and the other fields,
 * then returns to keyword 0. Because only the shown keyword is written, an edit reaches the config
 * only through a switch or an accept.
 */
#include "model/pos_extended_dialog.h"

#include <gtest/gtest.h>

#include "model/config.h"

namespace {

class PosExtendedDialog : public ::testing::Test {
 protected:
  // Each fixture test starts from a dialog filled from an all-zero config, and tests that change
  // the config fill again.
  void SetUp() override { FillPosExtendedDialog(config, dialog); }
  jix config{};
  PosExtendedDialogState dialog;
};

TEST_F(PosExtendedDialog, OpensFromConfigAtTheFirstKeyword) {
  config.posLimit40 = 1;
  config.posStartText = "STX";
  config.posShowHeader = 0;
  config.posEndText = "ETX";
  config.posMaxSpaces = 7;
  config.posSpaceMode = 1;
  config.posKeywordText[0] = "SUMME";
  config.posKeywordLength[0] = 5;
  config.posKeywordAction[0] = 5;
  // A leftover keyword index must not survive filling.
  dialog.currentKeyword = 6;
  FillPosExtendedDialog(config, dialog);
  EXPECT_TRUE(dialog.limit40);
  EXPECT_EQ(dialog.startText, "STX");
  EXPECT_FALSE(dialog.showHeader);
  EXPECT_EQ(dialog.endText, "ETX");
  EXPECT_EQ(dialog.maxSpacesText, "7");
  EXPECT_TRUE(dialog.skipMode);
  EXPECT_EQ(dialog.currentKeyword, 0);
  EXPECT_EQ(dialog.keywordText, "SUMME");
  EXPECT_EQ(dialog.action, 5);
}

TEST_F(PosExtendedDialog, AnActionOutsideTheButtonsSelectsNoneAndIsKept) {
  // Action 9 has no button, so filling selects none (-1), and accepting with -1 leaves the stored
  // 9 instead of overwriting it.
  config.posKeywordAction[0] = 9;
  FillPosExtendedDialog(config, dialog);
  EXPECT_EQ(dialog.action, -1);
  AcceptPosExtendedDialog(config, dialog);
  EXPECT_EQ(config.posKeywordAction[0], 9);
}

TEST_F(PosExtendedDialog, AKeywordWithNoCharactersShowsEmpty) {
  // The shown text follows the stored length rather than the stored string, so length 0 shows
  // nothing.
  config.posKeywordText[3] = "OLD";  // its length says it has none
  SwitchPosKeyword(config, dialog, 3);
  EXPECT_EQ(dialog.keywordText, "");
}

TEST_F(PosExtendedDialog, SwitchingStoresTheKeywordShownAtOnce) {
  dialog.keywordText = "BAR";
  dialog.action = 2;
  SwitchPosKeyword(config, dialog, 3);
  EXPECT_EQ(config.posKeywordText[0], "BAR");
  // The length is counted from the text, 3 bytes for "BAR", not taken from any earlier value.
  EXPECT_EQ(config.posKeywordLength[0], 3);
  EXPECT_EQ(config.posKeywordAction[0], 2);
  EXPECT_EQ(dialog.currentKeyword, 3);

  // Cancelling now keeps keyword 0; reopening starts there again, and the
  // next switch stores into keyword 0, not keyword 3.
  FillPosExtendedDialog(config, dialog);
  EXPECT_EQ(dialog.currentKeyword, 0);
  EXPECT_EQ(dialog.keywordText, "BAR");
  dialog.keywordText = "BARGELD";
  SwitchPosKeyword(config, dialog, 1);
  EXPECT_EQ(config.posKeywordText[0], "BARGELD");
  // Keyword 3 was shown but never stored into, because filling moved the index back to 0 before
  // the next switch.
  EXPECT_EQ(config.posKeywordText[3], "");
}

TEST_F(PosExtendedDialog, TheKeywordAlreadyShownStoresNothing) {
  dialog.keywordText = "NEU";
  SwitchPosKeyword(config, dialog, 0);
  // Switching to the keyword already shown writes nothing and keeps the typed text on screen.
  EXPECT_EQ(config.posKeywordText[0], "");
  EXPECT_EQ(dialog.keywordText, "NEU");
}

TEST_F(PosExtendedDialog, AcceptStoresTheKeywordShownAndReturnsToTheFirst) {
  SwitchPosKeyword(config, dialog, 2);
  dialog.keywordText = "TOTAL";
  dialog.action = 5;
  dialog.limit40 = true;
  dialog.showHeader = true;
  dialog.skipMode = true;
  AcceptPosExtendedDialog(config, dialog);
  EXPECT_EQ(config.posKeywordText[2], "TOTAL");
  EXPECT_EQ(config.posKeywordLength[2], 5);
  EXPECT_EQ(config.posKeywordAction[2], 5);
  // Checked boxes are stored as 1, and skipMode goes to posSpaceMode.
  EXPECT_EQ(config.posLimit40, 1);
  EXPECT_EQ(config.posShowHeader, 1);
  EXPECT_EQ(config.posSpaceMode, 1);
  EXPECT_EQ(dialog.currentKeyword, 0);
}

struct SpacesCase {
  const char* text;
  int32_t stored;
};

class PosMaxSpaces : public ::testing::TestWithParam<SpacesCase> {};

// The maximum-spaces text is clamped to 0 to 20: "25" stores 20, and empty, non-numeric or
// negative text stores 0.
TEST_P(PosMaxSpaces, StoredWithinZeroToTwenty) {
  jix config{};
  PosExtendedDialogState dialog;
  FillPosExtendedDialog(config, dialog);
  dialog.maxSpacesText = GetParam().text;
  AcceptPosExtendedDialog(config, dialog);
  EXPECT_EQ(config.posMaxSpaces, GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(Texts, PosMaxSpaces,
                         ::testing::Values(SpacesCase{"25", 20}, SpacesCase{"20", 20}, SpacesCase{"1", 1},
                                           SpacesCase{"0", 0}, SpacesCase{"", 0}, SpacesCase{"ab", 0},
                                           SpacesCase{"-5", 0}));

struct TextCase {
  std::string typed;
  std::string stored;
};

class PosDefinitionText : public ::testing::TestWithParam<TextCase> {};

// A length counts the bytes that go into the unit's text field, never more
// than the field holds.
TEST_P(PosDefinitionText, LengthCountsTheStoredBytes) {
  jix config{};
  PosExtendedDialogState dialog;
  FillPosExtendedDialog(config, dialog);
  dialog.startText = GetParam().typed;
  dialog.endText = GetParam().typed;
  AcceptPosExtendedDialog(config, dialog);
  EXPECT_EQ(config.posStartText, GetParam().stored);
  EXPECT_EQ(config.posStartLength, static_cast<int32_t>(GetParam().stored.size()));
  EXPECT_EQ(config.posEndText, GetParam().stored);
  EXPECT_EQ(config.posEndLength, static_cast<int32_t>(GetParam().stored.size()));
}

// The text field holds 28 bytes, so 30 typed bytes keep 28. Code-page bytes above 0x7F and a tilde
// are stored as typed.
INSTANTIATE_TEST_SUITE_P(Texts, PosDefinitionText,
                         ::testing::Values(TextCase{std::string(28, 'x'), std::string(28, 'x')}, TextCase{"", ""},
                                           TextCase{"ab~c", "ab~c"},
                                           TextCase{"Gr\xFC\xDF"
                                                    "e \x80",
                                                    "Gr\xFC\xDF"
                                                    "e \x80"},
                                           TextCase{std::string(30, 'y'), std::string(28, 'y')}));

TEST_F(PosExtendedDialog, AKeywordIsCutToItsFourteenBytes) {
  dialog.keywordText = std::string(16, 'k');
  AcceptPosExtendedDialog(config, dialog);
  // Keyword slots hold 14 bytes, so 16 typed bytes are cut to 14 and the stored length is 14.
  EXPECT_EQ(config.posKeywordText[0], std::string(14, 'k'));
  EXPECT_EQ(config.posKeywordLength[0], 14);
}

TEST(PosTextBytes, PrintableCodePageCharactersOnly) {
  // The space through the tilde and the code-page bytes from 0x80 up pass, except the five bytes
  // Windows-1252 leaves undefined. Control bytes and 0x7F fail.
  for (int byte : {0x20, int{'~'}, int{'A'}, 0x80, 0xA0, 0xDF, 0xFC, 0xFF}) EXPECT_TRUE(IsPosTextByte(byte)) << byte;
  for (int byte : {0x00, 0x09, 0x0A, 0x0D, 0x1F, 0x7F, 0x81, 0x8D, 0x8F, 0x90, 0x9D})
    EXPECT_FALSE(IsPosTextByte(byte)) << byte;
}

}  // namespace
