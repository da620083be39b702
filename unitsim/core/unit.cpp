/*
 * Simulates the unit's side of the serial exchange. receive and advance move the clock forward (it
 * never goes back) and drop a silent exchange. Incoming bytes go to the record framer or, while a
 * transfer is running, to block intake. Commands start an intake, start sending blocks, or give a
 * single reply. Every reply passes through reply, which applies the configured faults and queues
 * it on the outgoing line. release hands bytes that are due to the sender callback or the outbox.
 * Everything heard is logged in arrival order in received_.
 */
#include "core/unit.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace unitsim {
namespace {

using wire::Command;
constexpr std::uint8_t kErasedByte = 0xFF;

// Rounds up so a wake never comes before the byte is due. For example, 1001 us gives 2 ms.
std::int64_t ceilMs(std::int64_t us) { return (us + 999) / 1000; }

// Six two-digit decimal numbers: day, month, year, hour, minute, second.
std::optional<UnitClock> parseClock(const Bytes& block) {
  // Reads the first 12 bytes as six digit pairs, where '4','2' gives 42. Values are not
  // range-checked, and any non-digit rejects the whole block.
  int values[6];
  for (int i = 0; i < 6; ++i) {
    const auto tens = block[2 * i];
    const auto ones = block[2 * i + 1];
    if (!std::isdigit(tens) || !std::isdigit(ones)) return std::nullopt;
    values[i] = (tens - '0') * 10 + (ones - '0');
  }
  return UnitClock{values[0], values[1], values[2], values[3], values[4], values[5]};
}

template <typename Container>
void copyBlock(Container& target, std::size_t index, const Bytes& bytes) {
  // The offset is the index times this item's size. Single-item areas always pass index 0.
  std::copy(bytes.begin(), bytes.end(), target.begin() + index * bytes.size());
}

template <typename Container>
Bytes blockOf(const Container& source, std::size_t index) {
  const auto start = source.begin() + index * wire::kBlockSize;
  return Bytes(start, start + wire::kBlockSize);
}

}  // namespace

Unit::Unit() : Unit(factoryMemory()) {}

Unit::Unit(UnitMemory memory) : memory_(std::move(memory)) {}

void Unit::receive(std::span<const std::uint8_t> bytes, std::int64_t nowMs) {
  // advance comes first so a silent spell that has already passed ends the old exchange before
  // these bytes arrive. The new bytes are then read as a fresh record, not as block data.
  advance(nowMs);
  lastInputUs_ = nowUs();
  rawInput_.insert(rawInput_.end(), bytes.begin(), bytes.end());
  for (const auto byte : bytes) takeByte(byte);
  // Replies queued with no delay and no baud leave within this same call.
  release();
}

// Uses the current time unchanged and does not move the clock.
void Unit::receive(std::span<const std::uint8_t> bytes) { receive(bytes, nowMs_); }

void Unit::receive(std::string_view bytes) {
  receive(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

void Unit::advance(std::int64_t nowMs) {
  nowMs_ = std::max(nowMs_, nowMs);
  release();
  abandonIfSilent();
}

// Returns the earlier of the next due byte and the abandon deadline. For example, last input at
// 1,000,000 us, the last queued byte due at 1,500,000 us and an abandon time of 2000 ms give a
// deadline of 3,500,000 us, which is 3500 ms. The result is empty when nothing is queued and no
// deadline applies.
std::optional<std::int64_t> Unit::nextWakeMs() const {
  std::optional<std::int64_t> wake;
  if (const auto due = out_.nextDueUs()) wake = ceilMs(*due);
  if (abandonAfterMs_ > 0 && !idle()) {
    const auto deadlineUs = std::max(lastInputUs_, out_.tailUs()) + abandonAfterMs_ * 1000LL;
    // When no byte is queued, value_or makes the deadline itself the answer.
    wake = std::min(wake.value_or(ceilMs(deadlineUs)), ceilMs(deadlineUs));
  }
  return wake;
}

Bytes Unit::takeOutbox() { return std::exchange(outbox_, {}); }

std::vector<std::string> Unit::commands() const {
  std::vector<std::string> words;
  for (const auto& item : received_) {
    if (item.kind == Received::Kind::Command || item.kind == Received::Kind::UnknownCommand) {
      words.push_back(item.text);
    }
  }
  return words;
}

void Unit::release() {
  const Bytes due = out_.takeDue(nowUs());
  if (due.empty()) return;
  // A sender takes the bytes at once. The outbox only collects when no sender is set.
  if (sender_) {
    sender_(due);
  } else {
    outbox_.insert(outbox_.end(), due.begin(), due.end());
  }
}

// The tool may drop an exchange half-way (its own time-out, another request);
// without this the unit would take the next command record for block data.
void Unit::abandonIfSilent() {
  if (abandonAfterMs_ <= 0 || idle()) return;
  // Outgoing bytes count as activity, so a long paced reply is not mistaken for silence.
  const auto lastActivityUs = std::max(lastInputUs_, out_.tailUs());
  if (nowUs() < lastActivityUs + abandonAfterMs_ * 1000LL) return;
  note({.kind = Received::Kind::Abandoned});
  endExchange();
}

void Unit::takeByte(std::uint8_t byte) {
  if (mode_ == Mode::Receiving) {
    dataByte(byte);
  } else {
    frameByte(byte);
  }
}

// Outside intake, a record is an escape byte followed by characters, up to kRecordSize bytes in
// all. An escape followed by the acknowledge byte is an acknowledgement instead. A byte before any
// escape is stray.
void Unit::frameByte(std::uint8_t byte) {
  if (frame_.empty()) {
    if (byte == wire::kEscape) {
      frame_.push_back(byte);
    } else {
      note({.kind = Received::Kind::Stray, .bytes = {byte}});
    }
    return;
  }
  // Only the byte right after the escape means acknowledgement. Later in a record it is an
  // ordinary character.
  if (frame_.size() == 1 && byte == wire::kAcknowledge) {
    frame_.clear();
    onAcknowledgement();
    return;
  }
  if (byte == wire::kEscape) {
    // A record broken off by the start of another.
    note({.kind = Received::Kind::Stray, .bytes = std::exchange(frame_, {byte})});
    return;
  }
  frame_.push_back(byte);
  if (frame_.size() == wire::kRecordSize) onFrame();
}

void Unit::onFrame() {
  Bytes record = std::exchange(frame_, {});
  // The word is the record without its leading escape.
  std::string word(record.begin() + 1, record.end());
  const auto command = wire::commandFromWord(word);
  // An unknown word gets no reply and does not change the mode, so a running send carries on.
  if (!command) {
    note({.kind = Received::Kind::UnknownCommand, .text = std::move(word), .bytes = std::move(record)});
    return;
  }
  note({.kind = Received::Kind::Command, .text = std::move(word), .bytes = std::move(record)});
  onCommand(*command);
}

void Unit::onCommand(Command command) {
  // A command ends whatever exchange was running; only the picture lines
  // belong to the scan their start command began.
  mode_ = Mode::Idle;
  // The block count for the stop fault runs on over the lines of a scan. ScanStart is not a
  // ScanLine, so it resets the count.
  if (command != Command::ScanLine) blocksInExchange_ = 0;
  const auto block = wire::kBlockSize;
  switch (command) {
    case Command::Program:
      // Intake commands fall through to the acknowledgement at the end, and each block is
      // acknowledged later only when acknowledgeEach is set.
      startIntake(Area::Image, block, wire::kImageBlocks, true);
      break;
    case Command::ProgramSettings:
      startIntake(Area::Settings, block, wire::kSettingsBlocks, true);
      break;
    case Command::ProgramText:
      startIntake(Area::ScreenText, block, wire::kTextBlocks, true);
      break;
    case Command::Charset:
      startIntake(Area::Charset, block, wire::kCharsetBlocks, true);
      break;
    case Command::Firmware:
      startIntake(Area::Firmware, block, wire::kFirmwareBlocks, true);
      break;
    case Command::Video:
      startIntake(Area::Video, block, 1, false);
      break;
    case Command::SetClock:
      startIntake(Area::Clock, block, 1, false);
      break;
    case Command::ZonesWrite:
      startIntake(Area::Zones, wire::kZoneBytes, 1, true);
      break;
    case Command::TimerWrite:
      startIntake(Area::Scrambler, wire::kScramblerBytes, 1, false);
      break;
    case Command::ReadImage:
      // The first data block takes the place of an acknowledgement. Later blocks follow the tool's
      // acknowledgements.
      startSending(Area::Image, wire::kImageBlocks);
      return;
    case Command::ReadSettings:
      startSending(Area::Settings, wire::kSettingsBlocks);
      return;
    case Command::ReadText:
      startSending(Area::ScreenText, wire::kTextReadBlocks);
      return;
    case Command::ZonesRead:
      // The zone bytes count as one block. Past the stop limit, no reply is sent.
      if (blockAllowed()) reply(Bytes(memory_.zones.begin(), memory_.zones.end()));
      return;
    case Command::TimerRead:
      if (blockAllowed()) reply(Bytes(memory_.scrambler.begin(), memory_.scrambler.end()));
      return;
    case Command::ScanStart:
      scanLine_ = 0;
      break;
    case Command::ScanLine:
      if (blockAllowed()) {
        const auto start = memory_.scanPicture.begin() +
                           (scanLine_ % wire::kScanLines) * wire::kScanLineBytes;
        ++scanLine_;
        reply(Bytes(start, start + wire::kScanLineBytes));
      }
      return;
    case Command::Fuses:
      // Counted only, with no reply.
      ++fuseCommands_;
      return;
  }
  // Only the intake commands and ScanStart reach this point, since every other case returns.
  reply(wire::acknowledgement());
}

void Unit::onAcknowledgement() {
  note({.kind = Received::Kind::Acknowledgement, .bytes = wire::acknowledgement()});
  // Acknowledgements pull the next block only while sending. Otherwise they are just logged.
  if (mode_ == Mode::Sending) sendNextBlock();
}

void Unit::startIntake(Area area, std::size_t itemSize, std::size_t count, bool acknowledgeEach) {
  intake_ = {area, itemSize, count, acknowledgeEach};
  itemsDone_ = 0;
  item_.clear();
  mode_ = Mode::Receiving;
}

void Unit::startSending(Area area, std::size_t count) {
  sendArea_ = area;
  sendCount_ = count;
  blocksSent_ = 0;
  mode_ = Mode::Sending;
  // Sends the first block at once, without waiting for an acknowledgement.
  sendNextBlock();
}

void Unit::sendNextBlock() {
  // At the stop limit the exchange ends with nothing sent.
  if (!blockAllowed()) {
    endExchange();
    return;
  }
  Bytes block = outgoingBlock(blocksSent_);
  ++blocksSent_;
  // After the last block the mode is idle, so a final acknowledgement triggers nothing more.
  if (blocksSent_ == sendCount_) mode_ = Mode::Idle;
  reply(std::move(block));
}

Bytes Unit::outgoingBlock(std::size_t index) const {
  switch (sendArea_) {
    case Area::Image:
      return blockOf(memory_.image, index);
    case Area::Settings:
      return blockOf(memory_.settings, index);
    case Area::ScreenText:
      if (index < wire::kTextBlocks) return blockOf(memory_.screenText, index);
      // Blocks read past the stored screen text are filled with 0xFF.
      return Bytes(wire::kBlockSize, kErasedByte);
    default:
      return {};
  }
}

void Unit::dataByte(std::uint8_t byte) {
  item_.push_back(byte);
  // An item is complete when it reaches the area's item size, for example one block, or the whole
  // zone array for zones.
  if (item_.size() == intake_.itemSize) finishItem();
}

void Unit::finishItem() {
  Bytes bytes = std::exchange(item_, {});
  const auto index = static_cast<int>(itemsDone_);
  // A block past the stop limit is logged as not stored, gets no acknowledgement, and ends the
  // exchange.
  if (!blockAllowed()) {
    note({.kind = Received::Kind::Block, .area = intake_.area, .index = index, .stored = false,
          .bytes = std::move(bytes)});
    endExchange();
    return;
  }
  store(intake_.area, itemsDone_, bytes);
  note({.kind = Received::Kind::Block, .area = intake_.area, .index = index, .bytes = std::move(bytes)});
  ++itemsDone_;
  // The last item ends the intake, but it is still acknowledged when acknowledgeEach is set.
  if (itemsDone_ == intake_.count) mode_ = Mode::Idle;
  if (intake_.acknowledgeEach) reply(wire::acknowledgement());
}

void Unit::store(Area area, std::size_t index, const Bytes& bytes) {
  switch (area) {
    case Area::Image:
      copyBlock(memory_.image, index, bytes);
      break;
    case Area::Settings:
      copyBlock(memory_.settings, index, bytes);
      break;
    case Area::ScreenText:
      copyBlock(memory_.screenText, index, bytes);
      break;
    case Area::Charset:
      copyBlock(memory_.charset, index, bytes);
      break;
    case Area::Firmware:
      copyBlock(memory_.firmware, index, bytes);
      break;
    case Area::Video:
      copyBlock(memory_.videoBlock, 0, bytes);
      break;
    case Area::Clock:
      copyBlock(memory_.clockBlock, 0, bytes);
      // The raw block is always kept. The parsed clock changes only when all 12 digits parse, and
      // otherwise keeps its previous value.
      if (const auto clock = parseClock(bytes)) memory_.clock = clock;
      break;
    case Area::Zones:
      copyBlock(memory_.zones, 0, bytes);
      break;
    case Area::Scrambler:
      copyBlock(memory_.scrambler, 0, bytes);
      break;
  }
}

// Calling this uses up one block, so each block must call it exactly once. With stopAfterBlocks 3,
// the first three calls pass and the fourth fails.
bool Unit::blockAllowed() {
  if (faults_.stopAfterBlocks > 0 && blocksInExchange_ >= faults_.stopAfterBlocks) return false;
  ++blocksInExchange_;
  return true;
}

void Unit::reply(Bytes bytes) {
  // Steps count every reply over the unit's life, including those the faults swallow.
  const int step = ++steps_;
  if (step == faults_.silentAtStep) {
    endExchange();
    return;
  }
  std::int64_t delayMs = faults_.delayMs;
  bool toolGivesUp = false;
  // The wrong-reply and late faults can hit the same step, and then the wrong bytes are sent late.
  // The extra bytes are added even to a wrong reply.
  if (step == faults_.wrongReplyAtStep) {
    bytes = faults_.wrongReply;
    toolGivesUp = true;
  }
  if (step == faults_.lateReplyAtStep) {
    delayMs = faults_.lateReplyMs;
    toolGivesUp = true;
  }
  bytes.insert(bytes.end(), faults_.extraBytes.begin(), faults_.extraBytes.end());
  // Fault times are in milliseconds and the queue works in microseconds, hence the factor of 1000.
  out_.push(bytes, nowUs() + delayMs * 1000, faults_.splitSize, faults_.splitGapMs * 1000LL);
  // The reply is queued before the exchange ends, so it is still sent.
  if (toolGivesUp) endExchange();
}

void Unit::endExchange() {
  mode_ = Mode::Idle;
  // Dropping the half-received item and the half-framed record makes the next escape start a fresh
  // record.
  item_.clear();
  frame_.clear();
}

void Unit::note(Received item) {
  // Consecutive stray bytes merge into one entry, which keeps the time of the first.
  if (item.kind == Received::Kind::Stray && !received_.empty() &&
      received_.back().kind == Received::Kind::Stray) {
    auto& last = received_.back().bytes;
    last.insert(last.end(), item.bytes.begin(), item.bytes.end());
    return;
  }
  item.atMs = nowMs_;
  received_.push_back(std::move(item));
}

}  // namespace unitsim
