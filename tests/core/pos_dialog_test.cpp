/*
 * Tests the POS dialog. CheckPosDialog judges a till-number text and a block of lines.
 * FillPosDialog turns a stored PosSettingsRecord into a till text and six list positions, and
 * StorePosDialog writes them back. A position of -1 means no entry is selected, and storing leaves
 * that list's byte as it was.
 */
#include "model/pos_dialog.h"

#include <gtest/gtest.h>

#include "model/config.h"

namespace {

// Positions: first line, number of lines, direction, background, transparency, colour.
PosDialogValues Chosen(const char* till, int firstLinePos, int lineCountPos) {
  // Only the first two positions vary, while the other four are fixed choices inside their lists.
  return {till, {firstLinePos, lineCountPos, 0, 2, 6, 7}};
}

struct PosCheckCase {
  const char* till;
  int firstLinePos;
  int lineCountPos;
  PosDialogCheck result;
};

class PosCheck : public ::testing::TestWithParam<PosCheckCase> {};

TEST_P(PosCheck, TillNumberAndBlockOfLines) {
  const PosCheckCase& c = GetParam();
  EXPECT_EQ(CheckPosDialog(Chosen(c.till, c.firstLinePos, c.lineCountPos)), c.result);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, PosCheck,
    ::testing::Values(PosCheckCase{"0", 15, 0, PosDialogCheck::Passed},           // line 16, 1 line
                      PosCheckCase{"99", 0, 15, PosDialogCheck::Passed},          // line 1, 16 lines
                      PosCheckCase{"1", 15, 1, PosDialogCheck::LinesPastBottom},  // line 16, 2 lines
                      PosCheckCase{"1", 1, 15, PosDialogCheck::LinesPastBottom},  // line 2, 16 lines
                      PosCheckCase{"1", -1, 15, PosDialogCheck::Passed},          // no first line chosen yet
                      PosCheckCase{"", 0, 0, PosDialogCheck::Ignored},
                      PosCheckCase{"abc", 0, 0, PosDialogCheck::Ignored},
                      PosCheckCase{"100", 0, 0, PosDialogCheck::Ignored},
                      PosCheckCase{"-5", 0, 0, PosDialogCheck::Ignored},
                      PosCheckCase{"-1", 0, 0, PosDialogCheck::Ignored}));

TEST(PosDialog, OpensOnTheStoredBytesWithNoEntryForTheInitialOnes) {
  const PosSettingsRecord initial;
  const PosDialogValues shown = FillPosDialog(initial);
  EXPECT_EQ(shown.tillText, "1");
  // A byte of 0 in the fields stored one-based, such as the initial first line and transparency,
  // has no list entry and shows -1.
  EXPECT_EQ(shown.positions, (std::array<int, 6>{-1, 0, 1, 0, -1, 0}));

  const PosSettingsRecord set{42, 16, 16, 0, 4, 7, 7};
  EXPECT_EQ(FillPosDialog(set).positions, (std::array<int, 6>{15, 15, 0, 4, 6, 7}));
  // Each byte here lies outside its list, so every position shows no entry instead of an index
  // past the list's end.
  const PosSettingsRecord outside{1, 17, 0, 2, 5, 8, 8};  // as a read-back can bring them
  EXPECT_EQ(FillPosDialog(outside).positions, (std::array<int, 6>{-1, -1, -1, -1, -1, -1}));
}

TEST(PosDialog, AcceptingTheInitialValuesUnchangedKeepsThem) {
  PosSettingsRecord pos;
  StorePosDialog(pos, FillPosDialog(pos));
  EXPECT_EQ(pos, PosSettingsRecord{});
  EXPECT_EQ(pos.firstLine, 0);
  EXPECT_EQ(pos.transparency, 0);
}

TEST(PosDialog, StoresEachListAsItsValue) {
  PosSettingsRecord pos;
  StorePosDialog(pos, {"42", {15, 0, 0, 4, 6, 7}});
  // First line, line count and transparency are stored as position + 1 (15 becomes 16, 0 becomes
  // 1, 6 becomes 7); the other lists store the position itself.
  EXPECT_EQ(pos, (PosSettingsRecord{42, 16, 1, 0, 4, 7, 7}));
}

TEST(PosDialog, AListWithNoEntryKeepsItsByteNever255) {
  PosSettingsRecord pos{5, 3, 4, 1, 2, 3, 4};
  // The till number is still stored, while each -1 keeps its old byte.
  StorePosDialog(pos, {"6", {-1, -1, -1, -1, -1, -1}});
  EXPECT_EQ(pos, (PosSettingsRecord{6, 3, 4, 1, 2, 3, 4}));
}

}  // namespace
