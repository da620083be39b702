// Any bytes from the unit, in any chunks, with time-outs and menu clicks in
// between: the receive handler must not crash, overrun a buffer or hang, and
// the exchange's bookkeeping must stay within its bounds.
//
// Input: a request byte, a flags byte, then a script of operations (see Run).
#include <cstdio>
#include <algorithm>
#include <array>
#include <memory>
#include <span>
#include <vector>
#include <string>

#include "device/command_records.h"
#include "device/device_link.h"
#include "device/model_memory_codec.h"
#include "device/protocol_states.h"
#include "fuzz_device_seams.h"
#include "model/setup_state.h"

namespace {

using rxfuzz::Require;

enum Request {
  kProgram, kReadBack, kInfo, kClock, kCharset, kFirmware, kVideo,
  kZoneWrite, kZoneRead, kScan, kFuses, kRequestCount
};

// The most blocks each request's exchange counts.
constexpr int kBlockLimit[kRequestCount] = {268, 269, 2, 0, 56, 512, 0, 0, 0, 280, 0};
// The states each request's exchange passes through besides idle.
const std::vector<int> kOwnStates[kRequestCount] = {
    {psProgramAck}, {psReadBlock}, {psInfoBlock}, {psClockAck}, {psCharsetAck}, {psFirmwareAck},
    {psVideoAck}, {psZoneWriteAck, psZonesSentAck, psTimerWriteAck}, {psZoneData, psTimerData},
    {psScanStartAck, psScanLine}, {}};

const CommandRecord& RecordOf(int request) {
  static const CommandRecord* const records[kRequestCount] = {
      &CommandTable[cmdProgram], &CommandTable[cmdReadImage], &CommandTable[cmdInfo],
      &CommandTable[cmdClock], &CommandTable[cmdCharset], &CommandTable[cmdFirmware],
      &CommandTable[cmdVideo], &ZoneWriteRecord, &ZoneReadRecord, &ScanStartRecord,
      &CommandTable[cmdFuses]};
  return *records[request];
}

constexpr int kMaxDeliveries = 3000;
constexpr int kMaxOperations = 20000;

class Reader {
 public:
  explicit Reader(std::span<const uint8_t> bytes) : bytes_(bytes) {}
  bool done() const { return at_ >= bytes_.size(); }
  uint8_t byte() { return done() ? 0 : bytes_[at_++]; }
  std::span<const uint8_t> take(size_t n) {
    n = std::min(n, bytes_.size() - at_);
    auto part = bytes_.subspan(at_, n);
    at_ += n;
    return part;
  }

 private:
  std::span<const uint8_t> bytes_;
  size_t at_ = 0;
};

// Chunk sizes: small ones byte by byte, large ones in steps of 64.
size_t ChunkSize(uint8_t b) { return b < 240 ? b : static_cast<size_t>(b - 239) * 64; }

struct Rig {
  SetupState state;
  rxfuzz::Clock time;
  rxfuzz::Port port;
  rxfuzz::Timer timer1{time, DeviceLink::kReplyTimeoutMs};
  rxfuzz::Timer timer2{time, DeviceLink::kInfoDelayMs};
  rxfuzz::Pump pump{time, timer1, timer2};
  rxfuzz::Progress progress;
  rxfuzz::Info info;
  rxfuzz::Cursor cursor;
  rxfuzz::Dialog dialog;
  rxfuzz::FixedClock clock;
  std::array<uint8_t, 210> zoneBits{};
  std::array<uint8_t, 8> scrambler{};
  std::unique_ptr<DeviceLink> link;
  int blockLimit = 0;
  // The request whose record went out last, once accepted.
  int owner = -1;
  int deliveries = 0;
  int operations = 0;

  explicit Rig(uint8_t flags) {
    state.CursorState.imageLoaded = flags & 1;
    port.failOpen = flags & 2;
    // A message box runs an event loop of its own.
    state.ui.showMessage = [this](const std::string&) { pump.processEvents(0); };
    for (size_t i = 0; i < state.CharsetBuffer.size(); ++i) state.CharsetBuffer[i] = static_cast<uint8_t>(i * 7);
    for (size_t i = 0; i < 20000; ++i) state.FirmwareBuffer[i] = static_cast<uint8_t>(i * 7);
    ExchangeHooks hooks;
    hooks.fillVideoBlock = [](std::span<uint8_t, 64> block) { block[0] = 0x55; };
    hooks.zoneBits = [this] { return std::span<const uint8_t>(zoneBits); };
    hooks.scramblerBlock = [this] { return std::span<const uint8_t>(scrambler); };
    hooks.storeZoneBits = [this](std::span<const uint8_t, 210> bits) {
      std::copy(bits.begin(), bits.end(), zoneBits.begin());
    };
    hooks.storeScramblerBlock = [this](std::span<const uint8_t, 8> block) {
      std::copy(block.begin(), block.end(), scrambler.begin());
    };
    hooks.storeScanLine = [](int line, std::span<const uint8_t, 352>) { Require(line >= 0 && line < 280); };
    // The privacy window reads the zones back once a scan is through.
    hooks.scanFinished = [this] { Start(kZoneRead); };
    link = std::make_unique<DeviceLink>(
        state, DeviceSeams{port, timer1, timer2, pump, progress, info, cursor, dialog, clock},
        ModelMemoryCodec(), hooks);
    timer1.onTimeout = [this] {
      link->Timer1Timer();
      Require(!port.isActive() && !timer1.isActive() && state.blockCounter == 0);
    };
    timer2.onTimeout = [this] { link->Timer2Timer(); };
  }

  void Start(int request) {
    request %= kRequestCount;
    blockLimit = std::max(blockLimit, kBlockLimit[request]);
    port.last.clear();
    switch (request) {
      case kProgram: link->tt1Click(); break;
      case kReadBack: link->Einlesen1Click(); break;
      case kInfo: link->JIXInfo1Click(); break;
      case kClock: link->QVXUhrsetzen1Click(); break;
      case kCharset: link->SendCharset(state.CharsetBuffer); break;
      case kFirmware: link->SendFirmware(state.FirmwareBuffer); break;
      case kVideo: link->SendVideoSettings(); break;
      case kZoneWrite: link->StartZoneWrite(); break;
      case kZoneRead: link->StartZoneRead(); break;
      case kScan: link->StartPictureScan(); break;
      default: link->Button2Click(); break;
    }
    const CommandRecord& record = RecordOf(request);
    // Nothing that arrives before the record has gone out is taken as a
    // reply, so the request that sent it owns the exchange from here.
    if (port.last.size() == record.size() && std::equal(record.begin(), record.end(), port.last.begin()))
      owner = request;
    Check();
  }

  void Deliver(std::span<const uint8_t> bytes) {
    if (++deliveries > kMaxDeliveries) return;
    port.arrive(bytes.data(), bytes.size());
    link->Serial1RxChar();
    Check();
  }

  // What the exchange waits for: an acknowledgement, or a reply of the
  // awaited length taken from `source` and padded with `fill`.
  void DeliverAwaited(Reader* source, uint8_t fill) {
    const int threshold = std::clamp(state.ReplyThreshold, 0, 1023);
    std::vector<uint8_t> reply(static_cast<size_t>(threshold) + 1, fill);
    if (threshold <= kAwaitAcknowledgement) {
      reply = {Acknowledgement[0], Acknowledgement[1]};
    } else if (source) {
      auto part = source->take(reply.size());
      std::copy(part.begin(), part.end(), reply.begin());
    }
    Deliver(reply);
  }

  void Check() {
    const int s = state.ProtocolState;
    Require(s >= psIdle && s <= psTimerData && s != 5 && s != 6);
    Require(state.blockCounter >= 0 && state.blockCounter <= blockLimit + 1);
    Require(state.programPhase >= 0 && state.programPhase <= 2);
    Require(progress.position <= progress.max);
    if (pump.depth > 0) return;
    // Outside any nested event loop no end wait can still be running.
    Require(link->ExchangeInProgress() == timer1.isActive());
    // A request that was let in must not be carried on by another's handler.
    if (owner >= 0 && s != psIdle) {
      const auto& own = kOwnStates[owner];
      Require(std::find(own.begin(), own.end(), s) != own.end());
    }
  }

  // The script: each operation is one byte (its kind) and its arguments.
  void Run(Reader in) {
    while (!in.done() && ++operations <= kMaxOperations) {
      switch (in.byte() % 10) {
        case 0: Deliver(in.take(ChunkSize(in.byte()))); break;
        case 1: {
          const int repeats = in.byte() + 1;
          const uint8_t fill = in.byte();
          for (int i = 0; i < repeats && deliveries < kMaxDeliveries; ++i) DeliverAwaited(nullptr, fill);
          break;
        }
        case 2: {
          const int repeats = in.byte() + 1;
          for (int i = 0; i < repeats && deliveries < kMaxDeliveries; ++i) DeliverAwaited(&in, 0);
          break;
        }
        // Inside a short wait time moves only by the pump's step: a time-out
        // cannot fall into a ten-millisecond drain.
        case 3: if (pump.depth == 0) timer1.fire(); break;
        case 4: if (pump.depth == 0) timer2.fire(); break;
        case 5: if (pump.depth == 0) pump.advance(in.byte() * 20); break;
        case 6: Start(in.byte()); break;
        case 7: {
          // Runs inside the next event loop the link enters.
          const auto nested = in.take(in.byte());
          pump.armed.push_back([this, nested] { Run(Reader(nested)); });
          break;
        }
        case 8: link->RS2321Click(); break;
        default: {
          // Bytes that arrive without an event of their own.
          const auto bytes = in.take(ChunkSize(in.byte()));
          port.arrive(bytes.data(), bytes.size());
          break;
        }
      }
      Check();
    }
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  Rig rig(data[1]);
  rig.Start(data[0]);
  rig.Run(Reader(std::span<const uint8_t>(data + 2, size - 2)));
  // Whatever is still running times out.
  rig.pump.armed.clear();
  for (int i = 0; i < 4 && rig.timer1.isActive(); ++i) rig.pump.advance(DeviceLink::kReplyTimeoutMs);
  Require(!rig.timer1.isActive());
  return 0;
}
