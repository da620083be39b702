/*
 * Schedules outgoing bytes as chunks with due times, in microseconds. push cuts a reply into
 * pieces and makes each piece start no earlier than its requested time and no earlier than the end
 * of what is already queued, which keeps the order. pushPiece gives each byte its due time, either
 * all at once or at the baud pace. append merges bytes that share a due time into one chunk.
 * takeDue later drains every chunk whose time has come.
 */
#include "core/reply_queue.h"

#include <algorithm>

namespace unitsim {
namespace {
constexpr std::int64_t kBitsPerByte = 10;
constexpr std::int64_t kMicrosPerSecond = 1'000'000;
}  // namespace

void ReplyQueue::push(const Bytes& bytes, std::int64_t earliestUs, std::size_t pieceSize,
                      std::int64_t pieceGapUs) {
  if (bytes.empty()) return;
  const std::size_t step = pieceSize == 0 ? bytes.size() : pieceSize;
  // If an earlier reply is still leaving, this one waits behind it rather than overlapping it.
  const std::int64_t startUs = std::max(earliestUs, tailUs_);
  std::int64_t pieceStartUs = startUs;
  for (std::size_t at = 0; at < bytes.size(); at += step) {
    const std::size_t size = std::min(step, bytes.size() - at);
    // Clamping each piece to the tail means a gap shorter than a piece's transmit time stretches
    // to that time.
    pushPiece(bytes.data() + at, size, std::max(pieceStartUs, tailUs_));
    pieceStartUs += pieceGapUs;
  }
}

void ReplyQueue::pushPiece(const std::uint8_t* data, std::size_t size, std::int64_t startUs) {
  // Without pacing, every byte of the piece is due at its start, so append merges them into one
  // chunk.
  if (baud_ <= 0) {
    for (std::size_t i = 0; i < size; ++i) append(startUs, data[i]);
    tailUs_ = startUs;
    return;
  }
  // Each byte is due once its last bit is on the line; computed from the
  // piece's start so rounding does not add up over long replies.
  const std::int64_t bitsPerSecond = baud_;
  for (std::size_t i = 0; i < size; ++i) {
    const std::int64_t bits = kBitsPerByte * static_cast<std::int64_t>(i + 1);
    // Rounds up. At 9600 baud, the first byte is due 10 * 1,000,000 / 9600 = 1041.7, so 1042 us
    // after the start, and the second 2083.3, so 2084 us after the start.
    const std::int64_t offsetUs = (bits * kMicrosPerSecond + bitsPerSecond - 1) / bitsPerSecond;
    append(startUs + offsetUs, data[i]);
  }
  // The next piece or reply cannot start before this piece's last byte is due.
  tailUs_ = chunks_.back().dueUs;
}

void ReplyQueue::append(std::int64_t dueUs, std::uint8_t byte) {
  if (chunks_.empty() || chunks_.back().dueUs != dueUs) chunks_.push_back({dueUs, {}});
  chunks_.back().bytes.push_back(byte);
}

Bytes ReplyQueue::takeDue(std::int64_t nowUs) {
  Bytes due;
  // Takes chunks due exactly now too, in queue order, and joins them into one buffer.
  while (!chunks_.empty() && chunks_.front().dueUs <= nowUs) {
    due.insert(due.end(), chunks_.front().bytes.begin(), chunks_.front().bytes.end());
    chunks_.pop_front();
  }
  return due;
}

std::optional<std::int64_t> ReplyQueue::nextDueUs() const {
  if (chunks_.empty()) return std::nullopt;
  return chunks_.front().dueUs;
}

}  // namespace unitsim
