#pragma once

struct SetupState;

// The field check boxes FlatCheckBox1..FlatCheckBox18 (field index 0..17).
// Like the flat check box of the forms, setting the ticked state runs the
// click handler only when the state actually changes.
void SetFieldBoxChecked(SetupState& state, int field, bool ticked);

// The click handler: enables or disables the field, places an enabled field
// that has no cells yet on the first free run, frees the cells of a disabled one.
void FlatCheckBox1Click(SetupState& state, int field);

// FlatCheckBox19, "automatische Sommer- / Winterzeit": ticked means dstOff 0.
void SetDstBoxChecked(SetupState& state, bool ticked);
void FlatCheckBox19Click(SetupState& state);
