// Programming and read-back over a pseudo-terminal against the simulated unit
// pacing at 57,600 baud (10 bits a byte). Prints the wire time of the bytes
// moved, the mandated waits, the total, and the tool's own time per exchange:
// from the event that brought a complete reply to the next bytes sent.
#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "core/device_fakes.h"
#include "device/protocol_states.h"
#include "e2e/unit_process.h"
#include "platform/qt_device_seams.h"
#include "platform/serial.h"

namespace {

constexpr double kBaud = 57600.0;

// Between the tool and TSerial: counts bytes and times the handler.
class TimingPort : public SerialPort {
 public:
  explicit TimingPort(TSerial& serial) : serial_(serial) {
    clock_.start();
    serial_.onRxChar = [this] {
      rxStartNs_ = clock_.nsecsElapsed();
      inRx_ = true;
      if (onRxChar) onRxChar();
      inRx_ = false;
    };
  }
  bool setActive(bool on) override { return serial_.setActive(on); }
  bool isActive() const override { return serial_.isActive(); }
  void send(const uint8_t* data, size_t count) override {
    // Only the first send of a handler call answers the reply.
    if (inRx_ && rxStartNs_ >= 0) {
      turnaroundsUs.push_back((clock_.nsecsElapsed() - rxStartNs_) / 1000.0);
      rxStartNs_ = -1;
    }
    bytesSent += count;
    serial_.send(data, count);
  }
  size_t bytesWaiting() override { return serial_.bytesWaiting(); }
  size_t read(uint8_t* buffer, size_t count) override {
    const size_t n = serial_.read(buffer, count);
    bytesRead += n;
    return n;
  }
  void discardInput() override { serial_.discardInput(); }

  size_t bytesSent = 0, bytesRead = 0;
  std::vector<double> turnaroundsUs;

 private:
  TSerial& serial_;
  QElapsedTimer clock_;
  qint64 rxStartNs_ = -1;
  bool inRx_ = false;
};

struct NoDialog : PortDialog {
  void execute() override {}
};

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// A pseudo-terminal has no baud rate: only the unit's replies are paced, so
// the tool's own bytes are given as what they would take on a real line.
struct Result {
  double totalMs, wireInMs, wireOutMs, waitsMs, medianUs, maxUs;
  size_t exchanges;
};

Result Run(SetupState& state, TimingPort& port, DeviceLink& link, void (DeviceLink::*request)(),
           double waitsMs) {
  port.bytesSent = port.bytesRead = 0;
  port.turnaroundsUs.clear();
  QElapsedTimer clock;
  clock.start();
  (link.*request)();
  PumpUntil([&] { return state.ProtocolState == psIdle && !link.ExchangeInProgress(); }, 60000);
  const double totalMs = clock.nsecsElapsed() / 1e6;
  const double wireInMs = port.bytesRead * 10.0 / kBaud * 1000.0;
  const double wireOutMs = port.bytesSent * 10.0 / kBaud * 1000.0;
  return {totalMs, wireInMs, wireOutMs, waitsMs, Median(port.turnaroundsUs),
          port.turnaroundsUs.empty() ? 0 : *std::max_element(port.turnaroundsUs.begin(), port.turnaroundsUs.end()),
          port.turnaroundsUs.size()};
}

void Print(const char* name, const Result& r) {
  std::printf("%-9s total %7.1f ms | wire: unit->tool %7.1f ms (paced), tool->unit %7.1f ms (on a real line) "
              "| mandated waits %6.1f ms | rest %6.1f ms | tool per exchange: median %5.1f us, max %6.1f us, "
              "%zu exchanges\n",
              name, r.totalMs, r.wireInMs, r.wireOutMs, r.waitsMs, r.totalMs - r.wireInMs - r.waitsMs, r.medianUs,
              r.maxUs, r.exchanges);
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  UnitProcess unit(QVX_UNITSIM_PATH, {"--baud", "57600"});
  if (unit.path().empty()) {
    std::fprintf(stderr, "qvx-unitsim did not start\n");
    return 1;
  }
  SetupState state;
  for (int i = 0; i < kDeviceImageSize; ++i) state.DeviceImage[i] = static_cast<uint8_t>(i * 7);
  state.CursorState.imageLoaded = 1;
  std::vector<std::string> messages;
  state.ui.showMessage = [&](const std::string& text) { messages.push_back(text); };

  TSerial serial;
  serial.settings.portName = unit.path();
  TimingPort port(serial);
  std::unique_ptr<DeviceLink> link;
  QtReplyTimer timer1(DeviceLink::kReplyTimeoutMs, [&] { link->Timer1Timer(); });
  QtReplyTimer timer2(DeviceLink::kInfoDelayMs, [&] { link->Timer2Timer(); });
  QtEventPump pump;
  devtest::FakeProgress progress;
  devtest::FakeInfo info;
  devtest::FakeCursor cursor;
  NoDialog portDialog;
  SystemLocalClock clock;
  link = std::make_unique<DeviceLink>(
      state, DeviceSeams{port, timer1, timer2, pump, progress, info, cursor, portDialog, clock}, MemoryCodec{});
  port.onRxChar = [&] { link->Serial1RxChar(); };

  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  for (int round = 0; round < rounds; ++round) {
    Print("program", Run(state, port, *link, &DeviceLink::tt1Click, DeviceLink::kDrainMs + DeviceLink::kEndWaitMs));
    Print("read-back", Run(state, port, *link, &DeviceLink::Einlesen1Click, DeviceLink::kDrainMs));
  }
  for (const std::string& m : messages) std::printf("message shown: \"%s\"\n", m.c_str());
  return messages.empty() ? 0 : 1;
}
