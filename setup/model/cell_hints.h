#pragma once

struct SetupState;

// Gives every cell of a placed field its hint: the field hint and the line
// number for data fields, the date or time hint for those two fields.
void UpdateCellHints(SetupState& state);
