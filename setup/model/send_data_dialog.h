#pragma once

#include <string>

struct jix;

// What the send-data dialog's controls hold.
struct SendDataDialogValues {
  bool enabled = false;    // FlatCheckBox1 "Enable"
  int baud = -1;           // FlatComboBox3, position of the selected entry, -1 none
  std::string beforeText;  // FlatEdit1
  std::string afterText;   // FlatEdit2
};

// '0' plus the baud list's position is the unit's baud code.
inline constexpr int kSendBaudCodeBase = '0';

// The baud code selects its entry; a code outside the list (0 before anything
// was loaded) selects none.
SendDataDialogValues FillSendDataDialog(const jix& config);

// "übernehmen": the check box and the baud rate are stored at once (with no
// baud entry selected the baud code stays as it was); both choices are valid
// whatever the edits hold. Then both characters are read as whole numbers (0
// when a text is none) and must be character codes 0..255. When one is not,
// the two codes keep their old values and the result is false: the dialog
// shows its message and stays open, and a cancel then keeps the check box and
// baud rate of this accept. Otherwise both codes are stored.
bool AcceptSendDataDialog(jix& config, const SendDataDialogValues& values);
