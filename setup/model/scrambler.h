#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/unit_memory.h"

// The scrambler settings as they travel to and from the unit:
// mode, start hour, start minute, a carried byte, stop hour, stop minute, a
// carried byte, weekday mask (bit 0 Sunday .. bit 6 Saturday).
using ScramblerBlockBuffer = std::array<uint8_t, kScramblerBlockSize>;

enum ScramblerMode : uint8_t { kScramblerOff = 0, kScramblerTimer = 1, kScramblerOn = 2 };

// Monday .. Sunday, the order of the weekday boxes.
inline constexpr int kWeekdays = 7;

// What the scrambler group shows. The times are the edits' texts with the
// mask's blanks kept ("HH:MM", the first character may be a blank).
struct ScramblerControls {
  uint8_t checkedMode = kScramblerOn;
  std::array<bool, kWeekdays> weekdays{};
  std::string startTime = "00:00";
  std::string stopTime = "00:00";
};

struct ClockTime {
  int hour = 0;
  int minute = 0;
};

// A two-character piece read as a decimal number: leading blanks skipped,
// reading stops at the first non-digit; two blanks give 0.
int TimePiece(std::string_view piece);
// Characters 1-2 and 4-5 of "HH:MM"; none when the text is not five
// characters. Whatever two digits the edit admits are taken: the unit is
// handed 24:00 as typed, not a time of day the tool thinks it meant.
std::optional<ClockTime> ParseClockText(std::string_view text);
// Two digits, a colon, two digits. A value above 99 has no two-digit form
// and shows as 99; it is carried through unless the user edits it.
std::string ClockText(uint8_t hour, uint8_t minute);

// Mode, weekdays and times into the block. A time whose edit still shows the
// block's two bytes (ClockText) leaves them as they are, so a value the edit
// cannot show goes back to the unit unchanged; any other text is taken as it
// stands. Bytes 3 and 6 are carried.
void CollectScramblerSettings(const ScramblerControls& controls, ScramblerBlockBuffer& block);

// The block as the controls show it. A mode other than 0, 1 and 2 leaves
// `current`'s mode button checked.
ScramblerControls ShowScramblerSettings(const ScramblerBlockBuffer& block, const ScramblerControls& current);
