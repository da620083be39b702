#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>

#include "core/wire.h"

namespace unitsim {

// The unit's outgoing line: replies leave in the order they were queued, no
// earlier than asked, in pieces if asked, and at the line's pace when a baud
// rate is set (ten bits per byte). Times are microseconds.
class ReplyQueue {
 public:
  void setBaud(int baud) { baud_ = baud; }
  int baud() const { return baud_; }

  // pieceSize 0 keeps the reply whole; pieceGapUs separates the pieces' starts.
  void push(const Bytes& bytes, std::int64_t earliestUs, std::size_t pieceSize,
            std::int64_t pieceGapUs);
  Bytes takeDue(std::int64_t nowUs);
  std::optional<std::int64_t> nextDueUs() const;
  // When the last queued byte has left (or left already).
  std::int64_t tailUs() const { return tailUs_; }
  bool empty() const { return chunks_.empty(); }
  void clear() { chunks_.clear(); }

 private:
  struct Chunk {
    std::int64_t dueUs;
    Bytes bytes;
  };

  void pushPiece(const std::uint8_t* data, std::size_t size, std::int64_t startUs);
  void append(std::int64_t dueUs, std::uint8_t byte);

  std::deque<Chunk> chunks_;
  std::int64_t tailUs_ = 0;
  int baud_ = 0;
};

}  // namespace unitsim
