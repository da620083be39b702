#pragma once

#include <cstdint>

#include "model/grid.h"

struct SetupState;

// True when cursorCell names a cell of the grid; any other value is no cursor.
bool HasCursor(const SetupState& state);

// cursorCell, cursorRow and cursorColumn for a cell of the grid.
void SetCursorCell(SetupState& state, int cell);

// True when the tag is a field number 1..18 whose field is enabled. Tags from
// a file or the unit can hold anything; those outside 1..18 are no field.
bool IsEnabledField(const SetupState& state, int32_t tag);

// True when none of the `length` cells from `first` on belongs to a field.
// The run must lie in the grid.
bool RunIsFree(const CellGrid& cells, int first, int length);
