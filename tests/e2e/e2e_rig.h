#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/device_fakes.h"
#include "device/device_link.h"
#include "device/protocol_states.h"
#include "model/setup_state.h"
#include "platform/qt_device_seams.h"
#include "platform/serial.h"
#include "unit_process.h"

namespace {

using devtest::FakeCursor;
using devtest::FakeInfo;
using devtest::FakeLocalClock;
using devtest::FakeProgress;

// The menu item the port-lost message points to, as the German windows name it.
inline constexpr const char* kPortMenuCaption = "PC Comport";

// jix's link over TSerial and Qt's timers and event loop; the windows are
// fakes. A longer reply time-out lets a test rule the time-out out.
struct E2eRig {
  E2eRig(SetupState& s, const std::string& portPath, MemoryCodec memoryCodec = {},
         int replyTimeoutMs = DeviceLink::kReplyTimeoutMs)
      : state(s), timer1(replyTimeoutMs, [this] { link->Timer1Timer(); }), codec(std::move(memoryCodec)) {
    serial.settings.portName = portPath;
    state.ui.showMessage = [this](const std::string& text) { messages.push_back(text); };
    link = std::make_unique<DeviceLink>(
        state, DeviceSeams{serial, timer1, timer2, pump, progress, info, cursor, portDialog, clock},
        codec);
    serial.onRxChar = [this] { link->Serial1RxChar(); };
    serial.onPortLost = [this](const std::string& port) { return link->PortLost(port, kPortMenuCaption); };
  }

  bool Finish(int timeoutMs = kPatienceMs) {
    return PumpUntil([this] { return state.ProtocolState == psIdle && !link->ExchangeInProgress(); },
                     timeoutMs);
  }

  struct NoDialog : PortDialog {
    void execute() override {}
  };

  SetupState& state;
  TSerial serial;
  QtReplyTimer timer1;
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
