/*
 * Tests dragging fields across the 640-cell grid with `P1MouseDown`, `P1MouseMove` and
 * `P1MouseUp`, which share state through `CursorState` and `DragState`. A left press on an enabled
 * field's cell picks the field up: its tags are removed, its cells turn lime, and the grab offset
 * within the field is recorded. Each move lays the lime run under the pointer and updates the
 * stored position. The release tags the cells again and stores the grid in the current data set's
 * column of the cell table. Any other press only moves the cursor. A press, a tick box or storing
 * a data set lands a field still held by a release that never arrived.
 */
#include <gtest/gtest.h>

#include "grid_fixture.h"
#include "model/data_sets.h"
#include "model/field_boxes.h"
#include "model/field_drag.h"

namespace {

struct FieldDragTest : ::testing::Test, GridFixture {
  // Pixel offset, relative to the pressed cell, of a point inside the cell
  // `columns` and `rows` away from it.
  static int X(int columns) { return columns * 16 + 3; }
  // Cells are 30 pixels high; the 7 puts the point inside the cell. For example, Y(-3) is -83.
  static int Y(int rows) { return rows * 30 + 7; }

  // Field f is expected to carry tag f + 1 on `length` cells in InfoBk from `first`, stored
  // 1-based.
  void ExpectFieldAt(int f, int first, int length) {
    EXPECT_EQ(s.Config.fieldCellPos[f], first + 1);
    EXPECT_EQ(s.Config.fieldRow[f], first / 40 + 1);
    EXPECT_EQ(s.Config.fieldColumn[f], first % 40 + 1);
    EXPECT_EQ(CountTag(f + 1), length);
    for (int k = first; k < first + length; ++k) {
      EXPECT_EQ(s.cellPanels[k].tag, f + 1) << k;
      EXPECT_EQ(s.cellPanels[k].colour, CellColour::InfoBk) << k;
    }
  }
};

// Pressing cell 335 of a field on cells 330..339 gives a grab offset of 5. The press records row 8
// and column 15 (335 / 40 and 335 % 40), while the cursor stays on cell 20 and loses its
// highlight. All 10 cells turn lime with their tags removed.
TEST_F(FieldDragTest, PressOnAFieldPicksItUpAndLeavesTheCursor) {
  PlaceField(3, 330, 10);
  SetCursor(20);
  P1MouseDown(s, 335, true);
  EXPECT_EQ(s.CursorState.dragActive, 1);
  EXPECT_EQ(s.DragState.dragField, 4);
  EXPECT_EQ(s.DragState.dragLength, 10);
  EXPECT_EQ(s.DragState.grabOffset, 5);
  EXPECT_EQ(s.CursorState.cursorCell, 20);
  EXPECT_EQ(s.CursorState.cursorRow, 8);
  EXPECT_EQ(s.CursorState.cursorColumn, 15);
  EXPECT_EQ(s.cellPanels[20].colour, CellColour::BtnFace);
  EXPECT_EQ(CountColour(CellColour::Lime), 10);
  EXPECT_EQ(CountTag(4), 0);
}

TEST_F(FieldDragTest, PressThatOnlyMovesTheCursor) {
  const struct {
    const char* what;
    bool leftButton;
    bool enabled;
    int tag;     // the pressed cell's tag, when not the field's
    int length;  // the field's length
  } cases[] = {
      {"right button", false, true, 0, 5},
      {"disabled field", true, false, 0, 5},
      {"tag above 18", true, true, 19, 5},
      {"negative tag", true, true, -2, 5},
      {"length 0", true, true, 0, 0},
      {"longer than the grid", true, true, 0, 641},
  };
  // Field 6 (tag 7) lies on cells 400..404 and cell 402 is pressed. In each case the press only
  // moves the cursor there in white, leaves the cell's tag as it was, and paints nothing lime.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetupState fresh;
    s = fresh;
    PlaceField(6, 400, 5, c.enabled);
    s.Config.fieldLength[6] = c.length;
    if (c.tag != 0) s.cellPanels[402].tag = c.tag;
    const int tagBefore = s.cellPanels[402].tag;
    P1MouseDown(s, 402, c.leftButton);
    EXPECT_EQ(s.CursorState.dragActive, 0);
    EXPECT_EQ(s.CursorState.cursorCell, 402);
    EXPECT_EQ(s.cellPanels[402].colour, CellColour::White);
    EXPECT_EQ(s.cellPanels[402].tag, tagBefore);
    EXPECT_EQ(CountColour(CellColour::Lime), 0);
  }
}

// A former cursor cell that belongs to a field keeps its field colour instead of turning BtnFace.
TEST_F(FieldDragTest, CursorOnAFieldCellKeepsItsColourOnAPress) {
  PlaceField(0, 10, 3);
  s.CursorState.cursorCell = 11;
  P1MouseDown(s, 300, true);
  EXPECT_EQ(s.cellPanels[11].colour, CellColour::InfoBk);
  EXPECT_EQ(s.cellPanels[300].colour, CellColour::White);
}

TEST_F(FieldDragTest, PressOutsideTheGridIsIgnored) {
  SetCursor(5);
  for (int cell : {-1, 640, 100000}) P1MouseDown(s, cell, true);
  EXPECT_EQ(s.CursorState.cursorCell, 5);
}

// A field of length 10 on cells 330..339 (row 8, columns 10..19) held at its
// sixth cell, pressed at row 8 column 15; one move to the offset given.
TEST_F(FieldDragTest, MoveLaysTheHeldFieldUnderThePointer) {
  const struct {
    const char* what;
    int x, y;
    int expectedFirst;  // where the field lands on release
    int grabOffset;
  } cases[] = {
      {"row 5 column 2", X(2 - 15), Y(5 - 8), 197, 5},
      {"exact cell edges to the left and up", -16, -30, 289, 5},
      {"one pixel left and up", -1, -1, 289, 5},
      {"inside the pressed cell", 15, 29, 330, 5},
      {"past the right edge", X(100), 0, 350, 9},
      {"past the left edge", X(-100), 0, 320, 0},
      {"below the grid", 0, Y(100), 610, 5},
      {"above the grid", 0, Y(-100), 10, 5},
      {"first cell before cell 0", X(-13), Y(-8), 330, 5},
      {"last cell after cell 639", X(24), Y(7), 330, 5},
      {"far outside", 2147483647, -2147483647 - 1, 39 - 9, 9},
  };
  // Trace of "row 5 column 2": X(-13) = -205 and Y(-3) = -83 point at column 2, row 5, which is
  // cell 202; minus the grab offset of 5 gives 197. A move of -1 pixel already reaches the
  // previous cell, so pixels are divided rounding down. Past the right edge the pointer is held to
  // column 39 and the offset pinned to 9. Past the left edge it is held to column 0 and the offset
  // pinned to 0. A start before cell 0, or a run past cell 639, leaves the field where it was.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetupState fresh;
    s = fresh;
    PlaceField(3, 330, 10);
    P1MouseDown(s, 335, true);
    P1MouseMove(s, c.x, c.y);
    EXPECT_EQ(s.DragState.grabOffset, c.grabOffset);
    EXPECT_EQ(s.Config.fieldCellPos[3], c.expectedFirst + 1);
    // When the field stays at 330 the lime count is not checked.
    if (c.expectedFirst != 330) {
      EXPECT_EQ(CountColour(CellColour::Lime), 10);
    }
    P1MouseUp(s);
    ExpectFieldAt(3, c.expectedFirst, 10);
  }
}

// Column 2, row 5 of the pointer, less the offset 5, is cell 197, stored as row 5, column 38 and
// position 198. The lime run ends at cell 206.
TEST_F(FieldDragTest, TheLengthTenCaseOfRowFiveColumnTwo) {
  PlaceField(3, 330, 10);
  P1MouseDown(s, 335, true);
  P1MouseMove(s, X(-13), Y(-3));
  EXPECT_EQ(s.DragState.targetColumn, 2);
  EXPECT_EQ(s.DragState.targetRow, 5);
  EXPECT_EQ(s.Config.fieldRow[3], 5);
  EXPECT_EQ(s.Config.fieldColumn[3], 38);
  EXPECT_EQ(s.Config.fieldCellPos[3], 198);
  EXPECT_EQ(s.cellPanels[206].colour, CellColour::Lime);
  EXPECT_EQ(s.cellPanels[207].colour, CellColour::BtnFace);
}

// The first drag pins the offset to 9 at the right edge. Column 10 then holds the last cell, so
// the field lands on 321. The second press on 325 grabs at offset 4, the move to the left edge
// pins it to 0, and column 2 of row 8 then holds the first cell, so the field lands on 322.
TEST_F(FieldDragTest, PinnedGrabOffsetHoldsForTheRestOfTheDrag) {
  PlaceField(0, 330, 10);
  P1MouseDown(s, 335, true);
  P1MouseMove(s, X(60), 0);
  P1MouseMove(s, X(-5), 0);  // pointer over column 10: the field's last cell there
  P1MouseUp(s);
  ExpectFieldAt(0, 321, 10);

  P1MouseDown(s, 325, true);
  P1MouseMove(s, X(-20), 0);
  P1MouseMove(s, X(-3), 0);  // pointer over column 2 of row 8: the first cell there
  P1MouseUp(s);
  ExpectFieldAt(0, 322, 10);
}

// Field 0 starts from cell 100 toward field 1 on cells 110..111. It can go no further than cells
// 106..109, and field 1 is untouched.
TEST_F(FieldDragTest, AnotherFieldStopsTheDragAtTheLastFreePosition) {
  PlaceField(0, 100, 4);
  PlaceField(1, 110, 2);
  P1MouseDown(s, 100, true);
  for (int column = 1; column <= 10; ++column) P1MouseMove(s, X(column), 0);
  P1MouseUp(s);
  ExpectFieldAt(0, 106, 4);
  ExpectFieldAt(1, 110, 2);
}

TEST_F(FieldDragTest, ReleaseWithoutMoveEmptiesCaptionsAndStoresTheGrid) {
  s.currentDataSet = 2;
  PlaceField(5, 50, 3);
  s.cellPanels[51].caption = "x";
  s.cellPanels[60].caption = "y";
  P1MouseDown(s, 51, true);
  // A release without a move still runs the landing: the captions on the field's cells are emptied
  // and the grid is stored in column 2 of the cell table for data set 2. Column 0 is left alone,
  // and the first cell's hint shows the tag, "6".
  P1MouseUp(s);
  ExpectFieldAt(5, 50, 3);
  EXPECT_EQ(s.cellPanels[51].caption, "");
  EXPECT_EQ(s.cellPanels[60].caption, "y");
  for (int k = 0; k < 640; ++k) EXPECT_EQ(s.Config.cellField[k][2], s.cellPanels[k].tag);
  EXPECT_EQ(s.Config.cellField[50][0], 0);
  EXPECT_EQ(s.cellPanels[50].hint, "6");
}

TEST_F(FieldDragTest, FieldGoesOnToTheNextRow) {
  PlaceField(0, 0, 6);
  P1MouseDown(s, 0, true);
  // The pointer reaches cell 2*40 + 37 = 117, so the run of 6 covers cells 117..122 and wraps into
  // the next row from cell 120.
  P1MouseMove(s, X(37), Y(2));
  P1MouseUp(s);
  ExpectFieldAt(0, 117, 6);
  EXPECT_EQ(s.cellPanels[122].tag, 1);
}

// A release that never arrives (a message box took the mouse) must not leave
// the field held, to be merged into the next field picked up.
TEST_F(FieldDragTest, LostReleaseLandsTheHeldFieldFirst) {
  const struct {
    const char* what;
    void (*next)(SetupState&);
  } cases[] = {
      {"press on another field", [](SetupState& st) { P1MouseDown(st, 300, true); }},
      {"press on a free cell", [](SetupState& st) { P1MouseDown(st, 500, true); }},
      {"check box placing a field", [](SetupState& st) { SetFieldBoxChecked(st, 9, true); }},
      {"data set stored", [](SetupState& st) { StoreDataSet(st); }},
  };
  // Field 0 (cells 0..3) is grabbed at offset 1 and moved to start at cell 2. Whatever comes next
  // must first land it there, keeping field 1's 3 cells and writing tag 1 for cell 3 into the cell
  // table. The final release then has no held field left to act on.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetupState fresh;
    s = fresh;
    PlaceField(0, 0, 4);
    PlaceField(1, 300, 3);
    s.Config.fieldType[9] = 0;
    s.Config.fieldLength[9] = 4;
    P1MouseDown(s, 1, true);
    P1MouseMove(s, X(2), 0);  // lime on cells 2..5, cells 0 and 1 free
    c.next(s);
    P1MouseUp(s);
    EXPECT_EQ(CountColour(CellColour::Lime), 0);
    ExpectFieldAt(0, 2, 4);
    EXPECT_EQ(CountTag(2), 3);
    EXPECT_EQ(s.Config.cellField[3][0], 1);
  }
}

}  // namespace
