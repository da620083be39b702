#include "device/device_link.h"

#include <algorithm>

#include "device/protocol_states.h"
#include "model/setup_state.h"

bool IsAcknowledgement(std::span<const uint8_t> reply) {
  return reply.size() >= 2 && reply[0] == Acknowledgement[0] && reply[1] == Acknowledgement[1];
}

DeviceLink::DeviceLink(SetupState& state, DeviceSeams seams, MemoryCodec codec, ExchangeHooks hooks)
    : state_(state), io_(seams), codec_(std::move(codec)), hooks_(std::move(hooks)) {}

bool DeviceLink::ExchangeInProgress() const {
  return io_.Timer1.isActive() || timerOffWaitRunning_ || draining_;
}

bool DeviceLink::OpenPort(MessageId portFailed) {
  if (io_.Serial1.setActive(true)) return true;
  state_.ui.showMessage(state_.MessageTable[portFailed]);
  return false;
}

void DeviceLink::SendBytes(std::span<const uint8_t> bytes) { io_.Serial1.send(bytes.data(), bytes.size()); }

void DeviceLink::SendRecord(const CommandRecord& record) { SendBytes(record); }

void DeviceLink::SendAcknowledgement() { SendBytes(Acknowledgement); }

// Every outgoing block passes through the first 64 bytes of TransmitBuffer.
void DeviceLink::SendBlock(std::span<const uint8_t> source, int block) {
  std::copy_n(source.begin() + static_cast<ptrdiff_t>(block) * kBlockSize, kBlockSize,
              state_.TransmitBuffer.begin());
  SendBytes(std::span<const uint8_t>(state_.TransmitBuffer.data(), kBlockSize));
}

void DeviceLink::WaitMs(int ms) {
  ++waitDepth_;
  const int64_t start = io_.pump.nowMs();
  for (int64_t now = start; now - start <= ms; now = io_.pump.nowMs())
    io_.pump.processEvents(ms - (now - start) + 1);
  --waitDepth_;
}

std::string DeviceLink::CaptionWith(MessageId message, int number) const {
  return state_.MessageTable[message] + std::to_string(number);
}

// Bytes that reach the receive handler during the wait are dropped there;
// bytes that came without an event of their own are dropped after it.
void DeviceLink::DrainReceiveBuffer() {
  const bool outer = draining_;
  draining_ = true;
  DropReceivedBytes();
  WaitMs(kDrainMs);
  DropReceivedBytes();
  draining_ = outer;
}

void DeviceLink::DropReceivedBytes() { io_.Serial1.discardInput(); }

void DeviceLink::NudgeMouseCursor() { io_.cursor.nudgeMouse(); }

void DeviceLink::Timer1Timer() {
  io_.Timer1.stop();
  io_.cursor.showArrow();
  NudgeMouseCursor();
  // The message box runs its own event loop; no request may take the port
  // over before it is closed below.
  timerOffWaitRunning_ = true;
  state_.ui.showMessage(state_.MessageTable[msgReplyTimeout]);
  io_.Serial1.setActive(false);
  state_.blockCounter = 0;
  if (io_.Form6.isVisible()) io_.Form6.close();
  timerOffWaitRunning_ = false;
}

void DeviceLink::Timer2Timer() {
  io_.Timer2.stop();
  io_.Form7.showModal();
}

void DeviceLink::RS2321Click() {
  if (ExchangeInProgress()) return;
  io_.Serial1.setActive(false);
  io_.SerExtDlg1.execute();
  if (!io_.Serial1.setActive(true)) state_.ui.showMessage(state_.MessageTable[msgComPortReopenFailed]);
}
