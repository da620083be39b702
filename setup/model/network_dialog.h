#pragma once

#include <array>
#include <string>

struct SetupState;
struct jix;

// What the network address dialog's edits hold.
struct NetworkDialogValues {
  std::array<std::string, 4> ip;    // FlatEdit1..FlatEdit4
  std::string port;                 // FlatEdit5
  std::array<std::string, 4> mask;  // FlatEdit6..FlatEdit9
};

inline constexpr int kOctetMax = 255;
inline constexpr int kPortMax = 9999;

NetworkDialogValues FillNetworkDialog(const jix& config);

// The check of "übernehmen": every octet a whole number 0..255, the port one
// of 0..9999. The net-mask octets count only while their row is shown: a unit
// without a net mask cannot have its dialog blocked by a value the user can
// neither see nor correct.
bool NetworkDialogPasses(const NetworkDialogValues& values, bool netMaskShown);

// The opener's step after an accepted dialog: stores the address and port,
// and the net mask when its row is shown (a hidden row keeps the net mask as
// it is); makes PortBytes and the main window's IP and port labels, which
// show the texts as typed.
void StoreNetworkDialog(SetupState& state, const NetworkDialogValues& values, bool netMaskShown);
