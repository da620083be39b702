/*
 * Moves the network dialog's texts to and from Config: Fill turns the stored numbers into texts,
 * NetworkDialogPasses checks them, and StoreNetworkDialog writes them back with PortBytes and the
 * two labels. The store step checks nothing itself and is meant to follow a passing check.
 */
#include "model/network_dialog.h"

#include "model/whole_number.h"
#include "model/port_bytes.h"
#include "model/setup_state.h"

namespace {

// A text that is no whole number fails as a value above every bound.
int32_t Number(const std::string& text) { return DecimalOr(text, -1); }

bool InRange(const std::string& text, int32_t max) {
  const int32_t value = Number(text);
  return value >= 0 && value <= max;
}

bool OctetsPass(const std::array<std::string, 4>& octets) {
  for (const std::string& octet : octets)
    if (!InRange(octet, kOctetMax)) return false;
  return true;
}

}  // namespace

NetworkDialogValues FillNetworkDialog(const jix& config) {
  NetworkDialogValues values;
  for (int i = 0; i < 4; ++i) {
    values.ip[i] = std::to_string(config.ipAddress[i]);
    values.mask[i] = std::to_string(config.netMask[i]);
  }
  values.port = std::to_string(config.ipPort);
  return values;
}

bool NetworkDialogPasses(const NetworkDialogValues& values, bool netMaskShown) {
  return OctetsPass(values.ip) && InRange(values.port, kPortMax) && (!netMaskShown || OctetsPass(values.mask));
}

void StoreNetworkDialog(SetupState& state, const NetworkDialogValues& values, bool netMaskShown) {
  jix& c = state.Config;
  for (int i = 0; i < 4; ++i) {
    // Without a passing check, a text that is no whole number would be stored here as -1.
    c.ipAddress[i] = Number(values.ip[i]);
    if (netMaskShown) c.netMask[i] = Number(values.mask[i]);
  }
  c.ipPort = Number(values.port);
  // ipPort is set first because EncodePortBytes takes that number: port 443 gives PortBytes 4 and
  // 43.
  EncodePortBytes(state, c.ipPort);
  state.labels.Label32 = values.ip[0] + "." + values.ip[1] + "." + values.ip[2] + "." + values.ip[3];
  state.labels.Label34 = values.port;
}
