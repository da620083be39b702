#pragma once

#include <string>

struct jix;

// What the hold-times dialog's two edits hold.
struct HoldTimesDialogValues {
  std::string dataText;   // FlatEdit1, hold time of the data insertion
  std::string relayText;  // FlatEdit2, relay hold time
};

inline constexpr int kHoldTimeMax = 255;  // seconds; the unit keeps a hold time in one byte

HoldTimesDialogValues FillHoldTimesDialog(const jix& config);

// "übernehmen": each text as a whole number, 0 when it is none. The unit
// keeps a hold time in one byte, so a number below 0 is stored as 0 and one
// above 255 as 255, and the main window's labels show what the unit gets.
void AcceptHoldTimesDialog(jix& config, const HoldTimesDialogValues& values);
