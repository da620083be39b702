/*
 * Tests `SetFieldBoxChecked`, the tick box for each field. Ticking enables the field and, for
 * types 0 and 1, places it on the first free run of cells in the 640-cell grid of 40 columns. The
 * placed cells are tagged with field index + 1 and coloured red, and the 1-based cell, row and
 * column are stored in `Config`. Cells already carrying the field's tag are adopted as they are.
 * Unticking frees the cells. The fixture's `Field` and `Occupy` prepare a field's type and length
 * and pre-tag cells as taken by another field.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "model/field_boxes.h"
#include "model/setup_state.h"

namespace {

struct FieldBoxFixture : ::testing::Test {
  SetupState s;
  void Field(int f, int type, int length) {
    s.Config.fieldType[f] = type;
    s.Config.fieldLength[f] = length;
  }
  // The default tag 9 stands for a different field than the one under test, so the occupied cells
  // count as taken.
  void Occupy(int from, int to, int tag = 9) {
    for (int k = from; k <= to; ++k) s.cellPanels[k].tag = tag;
  }
};

// Trace of one case: with cells 0..35 taken, a length of 10 starts at cell 36 and runs on to cell
// 45 in the next row. The field is stored as cell 37, row 1, column 37.
TEST_F(FieldBoxFixture, TickPlacesOnFirstFreeRun) {
  const struct {
    int type, length, occupiedFrom, occupiedTo;
    int expectedFirst;  // -1: stays unplaced
  } cases[] = {
      {0, 40, -1, -1, 0},     // empty grid: cells 0..39
      {1, 5, 0, 2, 3},        // first run after other cells
      {0, 10, 0, 35, 36},     // run continues on the next row
      {0, 1, 0, 638, -1},     // only cell 639 free: never chosen
      {0, 641, -1, -1, -1},   // longer than the grid
      {0, 640, -1, -1, -1},   // a run ending on cell 639 is never chosen
      {0, -3, 0, 5, 0},       // a length below 0 is placed at cell 0 without cells
      {0, INT32_MIN, -1, -1, 0},
      {2, 5, -1, -1, -1},     // types 2 and above are not placed
  };
  for (const auto& c : cases) {
    SetupState fresh;
    // Assigning a default-constructed state resets the grid and the configuration between cases.
    s = fresh;
    Field(4, c.type, c.length);
    if (c.occupiedFrom >= 0) Occupy(c.occupiedFrom, c.occupiedTo);
    SetFieldBoxChecked(s, 4, true);
    // The field is enabled whether or not a place is found.
    EXPECT_EQ(s.Config.fieldEnabled[4], 1);
    if (c.expectedFirst < 0) {
      EXPECT_EQ(s.Config.fieldPlaced[4], 0) << c.length;
      continue;
    }
    EXPECT_EQ(s.Config.fieldPlaced[4], 1);
    EXPECT_EQ(s.Config.fieldCellPos[4], c.expectedFirst + 1);
    EXPECT_EQ(s.Config.fieldRow[4], c.expectedFirst / 40 + 1);
    EXPECT_EQ(s.Config.fieldColumn[4], c.expectedFirst % 40 + 1);
    int tagged = 0;
    for (const Cell& cell : s.cellPanels) tagged += cell.tag == 5;
    // A negative length tags no cells, hence `std::max` with 0. For such a length the loop below
    // runs no times.
    EXPECT_EQ(tagged, std::max(c.length, 0));
    for (int k = c.expectedFirst; k < c.expectedFirst + c.length; ++k) {
      EXPECT_EQ(s.cellPanels[k].tag, 5);
      EXPECT_EQ(s.cellPanels[k].colour, CellColour::Red);
    }
  }
}

// The cells 50..52 already carry tag 3, which is field 2's tag. The field is placed on them (cell
// position 51 = cell 50 + 1) without a search. They keep their caption and get the InfoBk colour,
// not the red of a fresh placement.
TEST_F(FieldBoxFixture, TickAdoptsCellsAlreadyCarryingTheField) {
  Field(2, 0, 3);
  Occupy(50, 52, 3);
  s.cellPanels[51].caption = "x";
  SetFieldBoxChecked(s, 2, true);
  EXPECT_EQ(s.Config.fieldPlaced[2], 1);
  EXPECT_EQ(s.Config.fieldCellPos[2], 51);
  EXPECT_EQ(s.cellPanels[50].colour, CellColour::InfoBk);
  EXPECT_EQ(s.cellPanels[51].caption, "x");
}

// The date field takes cells 0..7, so field 0 is placed from cell 8 and stored as 9.
TEST_F(FieldBoxFixture, UntickFreesCellsAndClearsOnlyClockPositions) {
  Field(kDateField, 0, 8);
  SetFieldBoxChecked(s, kDateField, true);
  Field(0, 0, 4);
  SetFieldBoxChecked(s, 0, true);
  ASSERT_EQ(s.Config.fieldCellPos[0], 9);

  SetFieldBoxChecked(s, kDateField, false);
  SetFieldBoxChecked(s, 0, false);

  // Unticking zeroes the date field's cell, row and column.
  EXPECT_EQ(s.Config.fieldCellPos[kDateField], 0);
  EXPECT_EQ(s.Config.fieldRow[kDateField], 0);
  EXPECT_EQ(s.Config.fieldColumn[kDateField], 0);
  // Unticking field 0 keeps its stored position and only marks it unplaced. Every cell's tag is
  // back to 0.
  EXPECT_EQ(s.Config.fieldCellPos[0], 9);
  EXPECT_EQ(s.Config.fieldPlaced[0], 0);
  for (const Cell& cell : s.cellPanels) EXPECT_EQ(cell.tag, 0);
}

// The box is already ticked, so setting it ticked changes nothing: the field stays disabled and
// unplaced.
TEST_F(FieldBoxFixture, SettingTheSameStateRunsNoHandler) {
  Field(1, 0, 3);
  s.lineControls[kFieldBoxBase + 1].checked = true;  // ticked, handler never ran
  SetFieldBoxChecked(s, 1, true);
  EXPECT_EQ(s.Config.fieldEnabled[1], 0);
  EXPECT_EQ(s.Config.fieldPlaced[1], 0);
}

// Ticking resets the cursor cell's white highlight to BtnFace, but the cursor itself stays on cell
// 12.
TEST_F(FieldBoxFixture, ClickRemovesCursorHighlightOnly) {
  s.CursorState.cursorCell = 12;
  s.cellPanels[12].colour = CellColour::White;
  Field(kTimeField, 5, 0);
  SetFieldBoxChecked(s, kTimeField, true);
  EXPECT_EQ(s.cellPanels[12].colour, CellColour::BtnFace);
  EXPECT_EQ(s.CursorState.cursorCell, 12);
}

}  // namespace
