#pragma once

struct jix;

// The selected entries of the unit interface dialog's three lists; -1 when a
// list has no entry selected.
struct InterfaceDialogValues {
  int handshake = -1;   // FlatComboBox1
  int dataFormat = -1;  // FlatComboBox2
  int baud = -1;        // FlatComboBox3
};

// A stored position outside its list selects no entry.
InterfaceDialogValues FillInterfaceDialog(const jix& config);

// "übernehmen": stores each list's position. A list with no entry selected
// (the lists are editable, so a typed text can leave none) keeps its member
// as it was: no position outside a list is stored.
void AcceptInterfaceDialog(jix& config, const InterfaceDialogValues& values);
