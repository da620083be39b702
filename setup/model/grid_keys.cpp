#include "model/grid_keys.h"

#include "model/field_drag.h"
#include "model/grid_cells.h"
#include "model/setup_state.h"

namespace {

// Moves the highlight and the cursor to the cell `to`.
void MoveCursor(SetupState& state, int from, int to) {
  state.cellPanels[from].colour = CellColour::BtnFace;
  SetCursorCell(state, to);
  state.cellPanels[to].colour = CellColour::White;
}

// The nearest free cell from `from` (exclusive) in steps of `step`, staying
// within [low, high]; -1 when there is none.
int FindFree(const CellGrid& cells, int from, int step, int low, int high) {
  for (int k = from + step; k >= low && k <= high; k += step)
    if (cells[k].tag == 0) return k;
  return -1;
}

int CursorTarget(const SetupState& state, int cursor, uint16_t key) {
  const CellGrid& cells = state.cellPanels;
  const int column = cursor % kGridColumns;
  switch (key) {
    case kKeyUp:
      return FindFree(cells, cursor, -kGridColumns, column, kCellCount - 1);
    case kKeyDown:
      return FindFree(cells, cursor, kGridColumns, 0, kCellCount - kGridColumns + column);
    case kKeyLeft:
      return FindFree(cells, cursor, -1, 0, kCellCount - 1);
    case kKeyRight:
      return FindFree(cells, cursor, 1, 0, kCellCount - 1);
    case kKeyBackspace:
      return cursor > 0 && cells[cursor - 1].tag == 0 ? cursor - 1 : -1;
    default:
      return -1;
  }
}

}  // namespace

bool IsAdmittedCellChar(uint8_t c) {
  if (c >= 32 && c <= 128) return true;
  switch (c) {
    case 228: case 196: case 246: case 214: case 252: case 220: case 223: case 176:
      return true;
    default:
      return false;
  }
}

void FormKeyPress(SetupState& state, uint8_t& key) {
  const uint8_t typed = key;
  key = 0;
  if (!IsAdmittedCellChar(typed) || !HasCursor(state)) return;
  // The held field's cells are free while it is dragged: it lands first, so
  // that the cursor cannot walk onto them.
  DropHeldField(state);
  const int cursor = state.CursorState.cursorCell;
  state.cellPanels[cursor].caption = typed == '&' ? "&&" : std::string(1, static_cast<char>(typed));
  if (cursor == kCellCount - 1) return;

  state.cellPanels[cursor].colour = CellColour::BtnFace;
  Cell& next = state.cellPanels[cursor + 1];
  if (IsEnabledField(state, next.tag)) {
    SetCursorCell(state, cursor);
  } else {
    next.tag = 0;  // a cell still carrying a disabled field's number is freed
    SetCursorCell(state, cursor + 1);
  }
  state.cellPanels[state.CursorState.cursorCell].colour = CellColour::White;
}

void FormKeyDown(SetupState& state, uint16_t& key) {
  const uint16_t pressed = key;
  key = 0;
  const bool movesCursor = pressed == kKeyBackspace || (pressed >= kKeyLeft && pressed <= kKeyDown);
  if (!movesCursor || !HasCursor(state)) return;
  DropHeldField(state);
  const int cursor = state.CursorState.cursorCell;
  const int target = CursorTarget(state, cursor, pressed);
  if (target < 0) return;
  if (pressed == kKeyBackspace) state.cellPanels[target].caption.clear();
  MoveCursor(state, cursor, target);
}
