#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/device_fakes.h"
#include "device/protocol_states.h"
#include "device/qt_device_seams.h"
#include "platform/serial.h"
#include "unit_process.h"

// The tool's link over a real pseudo-terminal: TSerial, Qt's timers and event
// loop; the windows are the in-memory fakes.
namespace {

using devtest::FakeCursor;
using devtest::FakeInfo;
using devtest::FakeLocalClock;
using devtest::FakeProgress;

struct E2eRig {
  E2eRig(SetupState& s, const std::string& portPath, MemoryCodec memoryCodec = {})
      : state(s), codec(std::move(memoryCodec)) {
    serial.settings.portName = portPath;
    state.ui.showMessage = [this](const std::string& text) { messages.push_back(text); };
    link = std::make_unique<DeviceLink>(
        state, DeviceSeams{serial, timer1, timer2, pump, progress, info, cursor, portDialog, clock},
        codec);
    serial.onRxChar = [this] { link->Serial1RxChar(); };
  }

  bool Finish(int timeoutMs = 20000) {
    return PumpUntil([this] { return state.ProtocolState == psIdle && !link->ExchangeInProgress(); },
                     timeoutMs);
  }

  struct NoDialog : PortDialog {
    void execute() override {}
  };

  SetupState& state;
  TSerial serial;
  QtReplyTimer timer1{DeviceLink::kReplyTimeoutMs, [this] { link->Timer1Timer(); }};
  QtReplyTimer timer2{DeviceLink::kInfoDelayMs, [this] { link->Timer2Timer(); }};
  QtEventPump pump;
  FakeProgress progress;
  FakeInfo info;
  FakeCursor cursor;
  NoDialog portDialog;
  FakeLocalClock clock;
  MemoryCodec codec;
  std::vector<std::string> messages;
  std::unique_ptr<DeviceLink> link;
};

}  // namespace
