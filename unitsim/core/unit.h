#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/faults.h"
#include "core/memory.h"
#include "core/received.h"
#include "core/reply_queue.h"
#include "core/wire.h"

namespace unitsim {

// The simulated display unit. It does no I/O and reads no clock: bytes come
// in through receive(), replies leave through the sender (or collect in the
// outbox when there is none), and the caller says what time it is, in
// milliseconds on any steady scale. Replies that are due leave during
// receive() and advance().
class Unit {
 public:
  using Sender = std::function<void(std::span<const std::uint8_t>)>;

  Unit();
  explicit Unit(UnitMemory memory);

  void onSend(Sender sender) { sender_ = std::move(sender); }

  void receive(std::span<const std::uint8_t> bytes, std::int64_t nowMs);
  // At the latest time the unit has been told.
  void receive(std::span<const std::uint8_t> bytes);
  void receive(std::string_view bytes);
  void advance(std::int64_t nowMs);
  // When advance() next has something to do; nothing when only input can wake the unit.
  std::optional<std::int64_t> nextWakeMs() const;

  // Replies sent while no sender was set, emptied by taking them.
  Bytes takeOutbox();

  UnitMemory& memory() { return memory_; }
  const UnitMemory& memory() const { return memory_; }
  Faults& faults() { return faults_; }
  // 0 = replies leave at once; otherwise ten bits per byte at this rate.
  void setBaud(int baud) { out_.setBaud(baud); }
  // An exchange that hears nothing for this long is given up; 0 = never.
  void setAbandonAfterMs(int ms) { abandonAfterMs_ = ms; }

  const std::vector<Received>& received() const { return received_; }
  // The words of the command records received, in order (unknown ones too).
  std::vector<std::string> commands() const;
  const Bytes& rawInput() const { return rawInput_; }
  // Replies given so far, including those a fault withheld or changed.
  int steps() const { return steps_; }
  int fuseCommands() const { return fuseCommands_; }
  // No exchange in progress and no partial record pending.
  bool idle() const { return mode_ == Mode::Idle && frame_.empty(); }

 private:
  enum class Mode { Idle, Receiving, Sending };

  struct Intake {
    Area area;
    std::size_t itemSize;
    std::size_t count;
    bool acknowledgeEach;
  };

  std::int64_t nowUs() const { return nowMs_ * 1000; }
  void release();
  void abandonIfSilent();
  void takeByte(std::uint8_t byte);
  void frameByte(std::uint8_t byte);
  void dataByte(std::uint8_t byte);
  void onFrame();
  void onCommand(wire::Command command);
  void onAcknowledgement();
  void startIntake(Area area, std::size_t itemSize, std::size_t count, bool acknowledgeEach);
  void startSending(Area area, std::size_t count);
  void sendNextBlock();
  void finishItem();
  void store(Area area, std::size_t index, const Bytes& bytes);
  Bytes outgoingBlock(std::size_t index) const;
  bool blockAllowed();
  void reply(Bytes bytes);
  void endExchange();
  void note(Received item);

  UnitMemory memory_;
  Faults faults_;
  Sender sender_;
  Bytes outbox_;
  ReplyQueue out_;
  std::int64_t nowMs_ = 0;
  std::int64_t lastInputUs_ = 0;
  int abandonAfterMs_ = 2000;

  Mode mode_ = Mode::Idle;
  Bytes frame_;
  Intake intake_{};
  std::size_t itemsDone_ = 0;
  Bytes item_;
  Area sendArea_ = Area::Image;
  std::size_t sendCount_ = 0;
  std::size_t blocksSent_ = 0;
  int blocksInExchange_ = 0;
  std::size_t scanLine_ = 0;
  int steps_ = 0;
  int fuseCommands_ = 0;

  std::vector<Received> received_;
  Bytes rawInput_;
};

}  // namespace unitsim
