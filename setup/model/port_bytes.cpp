/*
 * Splits a port into two bytes: 123456 keeps only its last four digits, 3456, and gives 34 and 56,
 * while -5 gives 0 and 5.
 */
#include "model/port_bytes.h"

#include <string>

#include "model/setup_state.h"

void EncodePortBytes(SetupState& state, int32_t port) {
  int places[4] = {0, 0, 0, 0};
  const std::string text = std::to_string(port);
  int place = 3;
  for (auto it = text.rbegin(); it != text.rend() && place >= 0; ++it, --place)
    places[place] = (*it >= '0' && *it <= '9') ? *it - '0' : 0;
  state.PortBytes[0] = static_cast<uint8_t>(10 * places[0] + places[1]);
  state.PortBytes[1] = static_cast<uint8_t>(10 * places[2] + places[3]);
}
