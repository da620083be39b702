#pragma once

struct SetupState;

// Cell size in pixels: mouse offsets are counted in these steps.
inline constexpr int kCellWidth = 16;
inline constexpr int kCellHeight = 30;

// A press on cell 0..639: sets the text cursor, or with the left button on a
// cell of an enabled field picks that field up (its cells turn lime and free).
// A field still held because its release never arrived lands first.
void P1MouseDown(SetupState& state, int cell, bool isLeftButton);

// A move with the button held; x and y are pixels relative to the top-left
// corner of the pressed cell. Moves the held field to the run under the
// pointer when that run lies in the grid on free cells.
void P1MouseMove(SetupState& state, int x, int y);

// The release: the held field lands on its lime cells; the current data set's
// cell table is rewritten from the grid and the hints renewed.
void P1MouseUp(SetupState& state);

// Lands a held field as a release would; does nothing when none is held.
// Every step that reads or changes the grid's tags runs it first.
void DropHeldField(SetupState& state);
