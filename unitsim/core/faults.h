#pragma once

#include <cstddef>
#include <cstdint>

#include "core/wire.h"

namespace unitsim {

// Misbehaviour on demand. A step is one reply the unit gives (an
// acknowledgement, a block, the zone bytes, a picture line...), counted from 1
// over the unit's life; 0 switches a step fault off. The faults that make the
// tool give up the exchange (silence, wrong reply, late reply, stop) also end
// the exchange on the unit's side, so the tool's next request is understood.
struct Faults {
  // The reply of this step is not sent.
  int silentAtStep = 0;
  // The reply of this step is replaced by wrongReply.
  int wrongReplyAtStep = 0;
  Bytes wrongReply{0x1B, 0x15};
  // The reply of this step leaves lateReplyMs after its cause: past the tool's
  // 2000 ms time-out by default.
  int lateReplyAtStep = 0;
  int lateReplyMs = 2500;
  // Every reply waits this long before it starts.
  int delayMs = 0;
  // Every reply goes out in pieces of this many bytes (0 = whole), the pieces
  // starting splitGapMs apart.
  std::size_t splitSize = 0;
  int splitGapMs = 0;
  // Sent right behind every reply, in the same write.
  Bytes extraBytes;
  // After this many blocks of one exchange the unit falls silent and ends the
  // exchange; 0 = never. Blocks count both ways, and a picture scan counts its
  // lines from its start command.
  int stopAfterBlocks = 0;
};

}  // namespace unitsim
