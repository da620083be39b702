/*
 * Sets each grid cell's hint from its field number. Tag 0 clears the hint. On InfoBk cells, 1..16
 * give the field hint plus the number, 17 gives the date hint and 18 the time hint.
 */
#include "model/cell_hints.h"

#include "model/setup_state.h"

void UpdateCellHints(SetupState& state) {
  const auto& messages = state.MessageTable;
  for (Cell& cell : state.cellPanels) {
    if (cell.tag == 0) {
      cell.hint.clear();
    } else if (cell.colour == CellColour::InfoBk) {
      if (cell.tag >= 1 && cell.tag <= kDataFieldCount)
        cell.hint = messages[msgFieldHint] + std::to_string(cell.tag);
      else if (cell.tag == kDateField + 1)
        cell.hint = messages[msgDateHint];
      else if (cell.tag == kTimeField + 1)
        cell.hint = messages[msgTimeHint];
    }
  }
}
