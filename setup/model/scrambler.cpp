/*
 * Converts the scrambler block to its controls and back. ShowScramblerSettings renders the mode,
 * the weekday bits and both times. CollectScramblerSettings writes them back, but first compares
 * each time text with the ClockText of the block's current bytes, so an unedited time never
 * overwrites them. Offsets 1 and 4 each hold an hour, with its minute in the next byte.
 */
#include "model/scrambler.h"

namespace {

constexpr std::size_t kMode = 0;
constexpr std::size_t kStartHour = 1;
constexpr std::size_t kStopHour = 4;
constexpr std::size_t kWeekdayMask = 7;
constexpr int kMaxShownValue = 99;

// Bit of the weekday mask for Monday .. Sunday.
constexpr std::array<int, kWeekdays> kWeekdayBit{1, 2, 3, 4, 5, 6, 0};

void TwoDigits(std::string& out, uint8_t value) {
  const int shown = value > kMaxShownValue ? kMaxShownValue : value;
  out += static_cast<char>('0' + shown / 10);
  out += static_cast<char>('0' + shown % 10);
}

void CollectTime(std::string_view text, ScramblerBlockBuffer& block, std::size_t at) {
  // A block hour of 150 shows as 99; while the edit still reads that text, the byte keeps 150
  // instead of becoming 99.
  if (text == ClockText(block[at], block[at + 1])) return;
  const auto time = ParseClockText(text);
  if (!time) return;
  block[at] = static_cast<uint8_t>(time->hour);
  block[at + 1] = static_cast<uint8_t>(time->minute);
}

}  // namespace

int TimePiece(std::string_view piece) {
  std::size_t i = 0;
  while (i < piece.size() && piece[i] == ' ') ++i;
  int value = 0;
  for (; i < piece.size() && piece[i] >= '0' && piece[i] <= '9'; ++i) value = 10 * value + (piece[i] - '0');
  return value;
}

std::optional<ClockTime> ParseClockText(std::string_view text) {
  if (text.size() != 5) return std::nullopt;
  // The colon is not checked: any five characters are split into characters 0..1 and 3..4.
  return ClockTime{TimePiece(text.substr(0, 2)), TimePiece(text.substr(3, 2))};
}

std::string ClockText(uint8_t hour, uint8_t minute) {
  std::string text;
  TwoDigits(text, hour);
  text += ':';
  TwoDigits(text, minute);
  return text;
}

void CollectScramblerSettings(const ScramblerControls& controls, ScramblerBlockBuffer& block) {
  block[kMode] = controls.checkedMode;
  uint8_t days = 0;
  for (int d = 0; d < kWeekdays; ++d)
    if (controls.weekdays[d]) days |= static_cast<uint8_t>(1 << kWeekdayBit[d]);
  block[kWeekdayMask] = days;
  CollectTime(controls.startTime, block, kStartHour);
  CollectTime(controls.stopTime, block, kStopHour);
}

ScramblerControls ShowScramblerSettings(const ScramblerBlockBuffer& block, const ScramblerControls& current) {
  ScramblerControls controls;
  const uint8_t mode = block[kMode];
  const bool known = mode == kScramblerOn || mode == kScramblerOff || mode == kScramblerTimer;
  controls.checkedMode = known ? mode : current.checkedMode;
  // This reverses the Monday-to-Sunday bit mapping of kWeekdayBit, so a mask of 1 ticks only
  // Sunday, the last box.
  for (int d = 0; d < kWeekdays; ++d) controls.weekdays[d] = (block[kWeekdayMask] >> kWeekdayBit[d]) & 1;
  controls.startTime = ClockText(block[kStartHour], block[kStartHour + 1]);
  controls.stopTime = ClockText(block[kStopHour], block[kStopHour + 1]);
  return controls;
}
