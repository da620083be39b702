/*
 * Holds the grid queries and the cursor setter that the editing steps share: whether a cursor is
 * set, the cursor's cell, row and column kept together, and whether a tag is an enabled field.
 */
#include "model/grid_cells.h"

#include "model/setup_state.h"

bool HasCursor(const SetupState& state) {
  const int32_t cell = state.CursorState.cursorCell;
  // kNoCursor (999) lies outside 0..639, so it reads as no cursor.
  return cell >= 0 && cell < kCellCount;
}

void SetCursorCell(SetupState& state, int cell) {
  state.CursorState.cursorCell = cell;
  state.CursorState.cursorRow = cell / kGridColumns;
  state.CursorState.cursorColumn = cell % kGridColumns;
}

bool IsEnabledField(const SetupState& state, int32_t tag) {
  return tag >= 1 && tag <= kFieldCount && state.Config.fieldEnabled[tag - 1] == 1;
}

bool RunIsFree(const CellGrid& cells, int first, int length) {
  for (int k = first; k < first + length; ++k)
    if (cells[k].tag != 0) return false;
  return true;
}
