#include "model/field_boxes.h"

#include "model/cell_hints.h"
#include "model/field_drag.h"
#include "model/grid_cells.h"
#include "model/setup_state.h"

namespace {

void SetFirstCell(jix& c, int field, int cell) {
  c.fieldCellPos[field] = cell + 1;
  c.fieldRow[field] = cell / kGridColumns + 1;
  c.fieldColumn[field] = cell % kGridColumns + 1;
}

// A ticked field that has no cells yet: either the grid still holds exactly
// its cells, or it goes on the first free run. A run ending on cell 639 is
// never chosen, as the unit's own tool never did.
void PlaceField(SetupState& state, int f) {
  jix& c = state.Config;
  const int number = f + 1;
  const int length = c.fieldLength[f];
  int count = 0;
  int first = -1;
  for (int k = 0; k < kCellCount; ++k) {
    if (state.cellPanels[k].tag != number) continue;
    if (first < 0) first = k;
    ++count;
  }
  if (count == length) {
    c.fieldPlaced[f] = 1;
    if (first >= 0) {
      for (Cell& cell : state.cellPanels)
        if (cell.tag == number) cell.colour = CellColour::InfoBk;
      SetFirstCell(c, f, first);
    }
    return;
  }
  for (int s = 0; s < int64_t{kCellCount} - length; ++s) {
    if (!RunIsFree(state.cellPanels, s, length)) continue;
    for (int k = s; k < s + length; ++k) {
      state.cellPanels[k].tag = number;
      state.cellPanels[k].colour = CellColour::Red;
    }
    SetFirstCell(c, f, s);
    c.fieldPlaced[f] = 1;
    return;
  }
}

}  // namespace

void SetFieldBoxChecked(SetupState& state, int field, bool ticked) {
  LineControl& box = state.lineControls[kFieldBoxBase + field];
  if (box.checked == ticked) return;
  box.checked = ticked;
  FlatCheckBox1Click(state, field);
}

void FlatCheckBox1Click(SetupState& state, int f) {
  // The free-run search must not take the cells of a field still held.
  DropHeldField(state);
  jix& c = state.Config;
  const bool ticked = state.lineControls[kFieldBoxBase + f].checked;
  c.fieldEnabled[f] = ticked ? 1 : 0;
  for (Cell& cell : state.cellPanels)
    if (cell.colour == CellColour::White) cell.colour = CellColour::BtnFace;

  if (ticked) {
    if (c.fieldPlaced[f] == 0 && (c.fieldType[f] == 0 || c.fieldType[f] == 1)) PlaceField(state, f);
  } else {
    c.fieldPlaced[f] = 0;
    for (Cell& cell : state.cellPanels) {
      if (cell.tag != f + 1) continue;
      cell.tag = 0;
      cell.colour = CellColour::BtnFace;
    }
    if (f == kDateField || f == kTimeField) c.fieldCellPos[f] = c.fieldColumn[f] = c.fieldRow[f] = 0;
  }
  UpdateCellHints(state);
}

void SetDstBoxChecked(SetupState& state, bool ticked) {
  if (state.dstBoxChecked == ticked) return;
  state.dstBoxChecked = ticked;
  FlatCheckBox19Click(state);
}

void FlatCheckBox19Click(SetupState& state) { state.Config.dstOff = state.dstBoxChecked ? 0 : 1; }
