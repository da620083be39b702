#include "device/device_link.h"
#include "device/protocol_states.h"
#include "model/setup_state.h"

std::string PortLostMessage(const std::string& portName, const std::string& portMenuCaption) {
  return "The connection to the unit on port " + portName +
         " was lost. Check the cable and the USB adapter, then the port under \"" + portMenuCaption + "\".";
}

// A read-back lands in the link's own buffers until its last block, so ending
// it here leaves the image, the settings block and the text as they were.
bool DeviceLink::PortLost(const std::string& portName, const std::string& portMenuCaption) {
  if (waitDepth_ > 0) return false;
  const bool replyAwaited = io_.Timer1.isActive();
  io_.Timer1.stop();
  if (io_.Form6.isVisible()) io_.Form6.close();
  io_.cursor.showArrow();
  state_.ProtocolState = psIdle;
  state_.blockCounter = 0;
  state_.programPhase = 0;
  io_.Serial1.setActive(false);
  if (replyAwaited) {
    NudgeMouseCursor();
    state_.ui.showMessage(PortLostMessage(portName, portMenuCaption));
  }
  return true;
}
