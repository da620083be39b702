#pragma once

#include <cstdint>

struct SetupState;

// Virtual-key codes of the keys that move the text cursor.
inline constexpr uint16_t kKeyBackspace = 8;
inline constexpr uint16_t kKeyLeft = 37;
inline constexpr uint16_t kKeyUp = 38;
inline constexpr uint16_t kKeyRight = 39;
inline constexpr uint16_t kKeyDown = 40;

// A character typed on the grid (Windows-1252). Writes it into the cursor cell
// and advances the cursor unless an enabled field follows. The key is always
// consumed: 0 on return.
void FormKeyPress(SetupState& state, uint8_t& key);

// A key pressed on the grid: the four arrows move the cursor over free cells,
// Backspace clears the free cell before the cursor. Every key is consumed: it
// is 0 on return.
void FormKeyDown(SetupState& state, uint16_t& key);

// True when the character may be typed into a cell.
bool IsAdmittedCellChar(uint8_t character);
