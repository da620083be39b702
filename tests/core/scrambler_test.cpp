/*
 * Tests the scrambler settings. CollectScramblerSettings writes the dialog's controls into an
 * 8-byte block: mode, start hour and minute, stop hour and minute, and weekday bits.
 * ShowScramblerSettings turns a block back into controls and keeps the current mode buttons when
 * the block's mode is unknown. Bytes 3 and 6 pass through unchanged. TimePiece, ClockText and
 * ParseClockText convert between time texts and numbers.
 */
#include <gtest/gtest.h>

#include "model/scrambler.h"

namespace {

using Block = ScramblerBlockBuffer;

ScramblerControls Controls(uint8_t mode, std::string start, std::string stop, std::array<bool, 7> days) {
  ScramblerControls c;
  c.checkedMode = mode;
  c.startTime = std::move(start);
  c.stopTime = std::move(stop);
  c.weekdays = days;
  return c;
}

const std::array<bool, 7> kMondayToFriday{true, true, true, true, true, false, false};
const ScramblerControls kFormDefaults{};

TEST(ScramblerCollect, BlocksFromTheControls) {
  struct Case {
    const char* name;
    ScramblerControls controls;
    Block before, expected;
  };
  // Weekday index i sets bit (i + 1) % 7 of byte 7, so Monday to Friday give 0x3E and Saturday
  // plus Sunday give 0x41; collecting also drops bit 0x80, so 0xFF with no day becomes 0.
  const Case cases[] = {
      {"timer, blank-led start, weekdays", Controls(1, " 8:30", "17:05", kMondayToFriday), {},
       {0x01, 0x08, 0x1E, 0x00, 0x11, 0x05, 0x00, 0x3E}},
      {"on, midnight, no day", Controls(2, "00:00", "00:00", {}), {}, {2, 0, 0, 0, 0, 0, 0, 0}},
      {"off, Sunday and Saturday", Controls(0, "23:59", " 0: 0", {false, false, false, false, false, true, true}),
       {}, {0, 23, 59, 0, 0, 0, 0, 0x41}},
      {"carried bytes 3 and 6", Controls(2, "01:02", "03:04", {}), {9, 9, 9, 0x12, 9, 9, 0x34, 0xFF},
       {2, 1, 2, 0x12, 3, 4, 0x34, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Block block = c.before;
    CollectScramblerSettings(c.controls, block);
    EXPECT_EQ(block, c.expected);
  }
}

// Hours and minutes are not range-checked: whatever two digits the edit
// holds go to the unit.
TEST(ScramblerCollect, TimesOutsideTheDayAreSentAsTyped) {
  const struct {
    const char* typed;
    uint8_t hour, minute;
  } cases[] = {{"24:00", 24, 0}, {"99:99", 99, 99}, {"12:60", 12, 60}, {" 7:75", 7, 75}, {"2 : 5", 2, 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    Block block{2, 6, 15, 0, 18, 45, 0, 0};
    CollectScramblerSettings(Controls(2, "06:15", c.typed, {}), block);
    EXPECT_EQ(block, (Block{2, 6, 15, 0, c.hour, c.minute, 0, 0}));
  }
}

TEST(ScramblerShow, ControlsFromTheBlock) {
  // Bit 0x80 of byte 7 is ignored when the weekday boxes are shown.
  const Block block{1, 8, 30, 0x12, 17, 5, 0x34, 0x3E | 0x80};
  const ScramblerControls shown = ShowScramblerSettings(block, kFormDefaults);
  EXPECT_EQ(shown.checkedMode, 1);
  EXPECT_EQ(shown.startTime, "08:30");
  EXPECT_EQ(shown.stopTime, "17:05");
  EXPECT_EQ(shown.weekdays, kMondayToFriday);
}

TEST(ScramblerShow, AnUnknownModeLeavesTheModeButtons) {
  const ScramblerControls current = Controls(0, "01:01", "02:02", {});
  const ScramblerControls shown = ShowScramblerSettings({7, 4, 5, 0, 6, 7, 0, 0x01}, current);
  EXPECT_EQ(shown.checkedMode, 0);
  EXPECT_EQ(shown.startTime, "04:05");
  EXPECT_EQ(shown.stopTime, "06:07");
  EXPECT_TRUE(shown.weekdays[6]);
}

// A received hour or minute above 99 has no two-digit form: the unit gets it
// back unchanged unless the user types a new time.
TEST(ScramblerRoundTrip, ValuesAboveNinetyNineAreCarriedUntilEdited) {
  const Block received{2, 150, 200, 0x12, 25, 61, 0x34, 0x02};
  const ScramblerControls shown = ShowScramblerSettings(received, kFormDefaults);
  // 150 and 200 have no two-digit form and show as 99; the stop time 25:61 fits two digits and
  // shows as received.
  EXPECT_EQ(shown.startTime, "99:99");
  EXPECT_EQ(shown.stopTime, "25:61");

  Block untouched = received;
  CollectScramblerSettings(shown, untouched);
  // Collecting the unchanged texts keeps 150 and 200, and editing the start replaces only bytes 1
  // and 2.
  EXPECT_EQ(untouched, received);

  ScramblerControls edited = shown;
  edited.startTime = "07:45";
  Block block = received;
  CollectScramblerSettings(edited, block);
  EXPECT_EQ(block, (Block{2, 7, 45, 0x12, 25, 61, 0x34, 0x02}));
}

// Each "write" sends what the edits show: a time typed back to the one the
// last read showed, after another was written in between, goes out too.
TEST(ScramblerRoundTrip, EveryWriteSendsTheTimesTheEditsShow) {
  const Block received{1, 8, 30, 0, 17, 5, 0, 0};
  const ScramblerControls shown = ShowScramblerSettings(received, kFormDefaults);
  Block block = received;

  ScramblerControls edited = shown;
  edited.startTime = "09:00";
  CollectScramblerSettings(edited, block);
  EXPECT_EQ(block[1], 9);
  EXPECT_EQ(block[2], 0);

  // Collecting the shown 08:30 after 09:00 was written puts 8 and 30 back, so the block matches
  // what was received.
  CollectScramblerSettings(shown, block);
  EXPECT_EQ(block, received);
}

TEST(TimeText, PiecesAndClockTexts) {
  // Blank digits count as 0; ClockText caps each part at 99, so 255 and 100 both show as 99.
  EXPECT_EQ(TimePiece("  "), 0);
  EXPECT_EQ(TimePiece(" 9"), 9);
  EXPECT_EQ(TimePiece("9 "), 9);
  EXPECT_EQ(TimePiece("42"), 42);
  EXPECT_EQ(ClockText(8, 30), "08:30");
  EXPECT_EQ(ClockText(0, 99), "00:99");
  EXPECT_EQ(ClockText(255, 100), "99:99");
  EXPECT_FALSE(ParseClockText("8:30"));  // the blank was dropped: not five characters
  ASSERT_TRUE(ParseClockText(" 8:30"));
  EXPECT_EQ(ParseClockText(" 8:30")->minute, 30);
}

}  // namespace
