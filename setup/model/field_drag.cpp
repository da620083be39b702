/*
 * Drags fields across the grid with the mouse. A press on an enabled field frees its cells,
 * colours them lime and records in grabOffset where in the run the pointer grabbed. Moves add the
 * pointer's pixel offset, in whole cells, to the pressed cell's row and column and show the field
 * on a free run there, while the field's column, row and cell position in the configuration
 * follow. The release turns the lime cells into the field's cells. dragActive in CursorState marks
 * a held field, and DropHeldField lets other steps land it first.
 */
#include "model/field_drag.h"

#include <algorithm>

#include "model/cell_hints.h"
#include "model/grid_cells.h"
#include "model/setup_state.h"

namespace {

// Pixel offsets left of or above the pressed cell belong to the cells before it.
int FloorDiv(int value, int divisor) {
  int quotient = value / divisor;
  // C++ division truncates toward zero: -5 / 16 gives 0, and this step makes it -1, so 5 pixels
  // left of the pressed cell count as the previous column.
  if (value % divisor != 0 && value < 0) --quotient;
  return quotient;
}

// A field that the pointer can carry: enabled, with a length that fits the grid.
bool CanPickUp(const SetupState& state, int32_t tag) {
  if (!IsEnabledField(state, tag)) return false;
  const int32_t length = state.Config.fieldLength[tag - 1];
  // A length within 1..640 can fit as one run of the grid.
  return length >= 1 && length <= kCellCount;
}

void PickUp(SetupState& state, int pressed, int32_t field) {
  DragStateRecord& drag = state.DragState;
  state.CursorState.dragActive = 1;
  drag.dragField = field;
  drag.dragLength = state.Config.fieldLength[field - 1];
  int first = pressed;
  while (first > 0 && state.cellPanels[first - 1].tag == field) --first;
  drag.grabOffset = pressed - first;
  for (Cell& cell : state.cellPanels) {
    if (cell.tag != field) continue;
    cell.tag = 0;
    // The lime cells carry tag 0, so RunIsFree counts them as free and the field can move onto its
    // own former cells.
    cell.colour = CellColour::Lime;
  }
}

void ShowHeldFieldAt(SetupState& state, int first) {
  const DragStateRecord& drag = state.DragState;
  const int last = first + drag.dragLength - 1;
  // A run off the grid or over another field leaves the last lime run where it was.
  if (first < 0 || last >= kCellCount || !RunIsFree(state.cellPanels, first, drag.dragLength)) return;
  for (Cell& cell : state.cellPanels)
    if (cell.colour == CellColour::Lime) cell.colour = CellColour::BtnFace;
  for (int k = first; k <= last; ++k) state.cellPanels[k].colour = CellColour::Lime;
  jix& c = state.Config;
  const int f = drag.dragField - 1;
  c.fieldColumn[f] = first % kGridColumns + 1;
  c.fieldRow[f] = first / kGridColumns + 1;
  c.fieldCellPos[f] = first + 1;
}

}  // namespace

void P1MouseDown(SetupState& state, int pressed, bool isLeftButton) {
  // Presses outside the grid are ignored.
  if (pressed < 0 || pressed >= kCellCount) return;
  DropHeldField(state);
  CursorStateRecord& cursor = state.CursorState;
  const int32_t old = cursor.cursorCell;
  // A cursor standing on a field cell leaves that cell's colour alone.
  if (HasCursor(state) && state.cellPanels[old].tag == 0) state.cellPanels[old].colour = CellColour::BtnFace;
  SetCursorCell(state, pressed);

  const int32_t tag = state.cellPanels[pressed].tag;
  // A right-button press, or a press on a free cell or a disabled field, only lights the cursor.
  if (!isLeftButton || !CanPickUp(state, tag)) {
    state.cellPanels[pressed].colour = CellColour::White;
    return;
  }
  PickUp(state, pressed, tag);
  // The cursor goes back where it was, unlit; row and column keep the
  // pressed cell as the origin that moves are measured from.
  cursor.cursorCell = old;
}

void P1MouseMove(SetupState& state, int x, int y) {
  DragStateRecord& drag = state.DragState;
  const CursorStateRecord& cursor = state.CursorState;
  // The column is 0-based: cursor column 10 and x = -20 give 10 + (-2) = 8.
  drag.targetColumn = cursor.cursorColumn + FloorDiv(x, kCellWidth);
  if (drag.targetColumn > kGridColumns - 1) {
    drag.targetColumn = kGridColumns - 1;
    // At the right edge the run is shifted so that it ends on the last column.
    drag.grabOffset = drag.dragLength - 1;
  } else if (drag.targetColumn < 0) {
    drag.targetColumn = 0;
    // At the left edge the run starts on column 0.
    drag.grabOffset = 0;
  }
  // Rows are clamped without touching grabOffset.
  drag.targetRow = std::clamp(cursor.cursorRow + FloorDiv(y, kCellHeight), 0, kGridRows - 1);

  const bool moved = drag.targetColumn != drag.previousColumn || drag.targetRow != drag.previousRow;
  // The field is only redrawn when the target cell changes.
  if (cursor.dragActive == 1 && moved)
    ShowHeldFieldAt(state, kGridColumns * drag.targetRow + drag.targetColumn - drag.grabOffset);
  drag.previousColumn = drag.targetColumn;
  drag.previousRow = drag.targetRow;
}

void P1MouseUp(SetupState& state) {
  if (state.CursorState.dragActive == 1) {
    state.CursorState.dragActive = 0;
    for (Cell& cell : state.cellPanels) {
      if (cell.colour != CellColour::Lime) continue;
      // Every lime cell receives the dragged field's number.
      cell.tag = state.DragState.dragField;
      cell.caption.clear();
      cell.colour = CellColour::InfoBk;
    }
  }
  // The cell table is rewritten on every release, even when no field was held.
  for (int k = 0; k < kCellCount; ++k) state.Config.cellField[k][state.currentDataSet] = state.cellPanels[k].tag;
  UpdateCellHints(state);
}

void DropHeldField(SetupState& state) {
  if (state.CursorState.dragActive == 1) P1MouseUp(state);
}
