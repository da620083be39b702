#pragma once

struct SetupState;
struct jix;

// The parts of the store step: the editor's data fields into data set d, and
// the date and time fields into data set 0's slots.
void StoreDataFields(jix& config, int dataSet);
void StoreClockFields(jix& config);

// What saving and programming store: the editor's data fields and the grid's
// field numbers into the current data set, without sharing the date and time cells.
void StoreEditedFields(SetupState& state);

// The store step: the editor's fields and the grid's field numbers go into the
// current data set; the date and time cells are shared with every data set;
// the date and time fields are kept in data set 0's slots.
void StoreDataSet(SetupState& state);

// A data-set button (0..3) was pressed: store the current data set, switch.
void SpeedButton1Click(SetupState& state, int dataSet);

// The line controls of data line f (0..15) after its field has been loaded:
// no field (type -1) disables its button and box and unticks the box; a field
// of type 0..14 enables both and ticks the box when the field is enabled;
// other types leave them as they are.
void ShowLineControls(SetupState& state, int f);

// Loads the current data set into the editor and refreshes grid, boxes and labels.
void LoadDataSet(SetupState& state);

void ShowInterfaceLabels(SetupState& state);
void ShowHoldTimeLabels(SetupState& state);
void ShowConfigName(SetupState& state);
