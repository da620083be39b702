#pragma once

#include "model/setup_state.h"

// A fresh state with helpers to lay fields on the grid directly, without the
// placement code under test.
struct GridFixture {
  SetupState s;

  // Field index f (0..17), enabled and placed on cells first..first+length-1.
  void PlaceField(int f, int first, int length, bool enabled = true) {
    jix& c = s.Config;
    c.fieldEnabled[f] = enabled ? 1 : 0;
    c.fieldPlaced[f] = 1;
    c.fieldType[f] = 0;
    c.fieldLength[f] = length;
    c.fieldCellPos[f] = first + 1;
    c.fieldRow[f] = first / 40 + 1;
    c.fieldColumn[f] = first % 40 + 1;
    s.lineControls[16 + f].checked = enabled;
    for (int k = first; k < first + length; ++k) {
      s.cellPanels[k].tag = f + 1;
      s.cellPanels[k].colour = CellColour::InfoBk;
    }
  }

  void SetCursor(int cell) {
    s.CursorState.cursorCell = cell;
    s.CursorState.cursorRow = cell / 40;
    s.CursorState.cursorColumn = cell % 40;
    s.cellPanels[cell].colour = CellColour::White;
  }

  int CountColour(CellColour colour) const {
    int n = 0;
    for (const Cell& cell : s.cellPanels) n += cell.colour == colour;
    return n;
  }

  int CountTag(int tag) const {
    int n = 0;
    for (const Cell& cell : s.cellPanels) n += cell.tag == tag;
    return n;
  }
};
