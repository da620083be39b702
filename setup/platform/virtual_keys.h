#pragma once

#include <cstdint>
#include <optional>

class QKeyEvent;

// The virtual-key code the grid's key handler expects for a Qt key event:
// the arrows and Backspace as the platform numbers them, 0 for any other key
// (the handler consumes those without effect).
uint16_t VirtualKeyOf(const QKeyEvent& event);

// The one Windows-1252 character a key event types, as the platform's
// key-press event would deliver it; nothing for keys that type no character
// or a character the code page does not hold. Ctrl+Backspace types 127;
// Delete types nothing.
std::optional<uint8_t> AnsiCharOf(const QKeyEvent& event);
