#pragma once

#include <array>
#include <string>

struct PosSettingsRecord;

// What the point-of-sale dialog's controls hold.
struct PosDialogValues {
  std::string tillText;  // FlatEdit3
  // FlatComboBox1..FlatComboBox6: first line, number of lines, direction,
  // background, transparency, colour; the position of the selected entry, -1 none.
  std::array<int, 6> positions{-1, -1, -1, -1, -1, -1};
};

inline constexpr int kTillNumberMax = 99;

// Each list shows the entry of its byte; a byte outside its list (first line
// and transparency start at 0) selects none.
PosDialogValues FillPosDialog(const PosSettingsRecord& pos);

enum class PosDialogCheck {
  Ignored,          // the till number is no whole number 0..99: nothing happens
  LinesPastBottom,  // the block of lines runs past line 16: the dialog's message
  Passed,
};

// The check of "übernehmen". A negative till number is no till number and is
// ignored like a text that is no number.
PosDialogCheck CheckPosDialog(const PosDialogValues& values);

// The opener's step after an accepted dialog. A list with no entry selected
// leaves its byte as it is, so nothing outside a list is stored.
void StorePosDialog(PosSettingsRecord& pos, const PosDialogValues& values);
