#pragma once

#include "model/unit_memory.h"

// Values of SetupState::ProtocolState: the exchange in progress. 5 and 6 are
// never used.
enum ProtocolStateValue : int {
  psIdle = 0,
  psProgramAck = 1,
  psInfoBlock = 2,
  psReadBlock = 3,
  psClockAck = 4,
  psVideoAck = 7,
  psCharsetAck = 8,
  psFirmwareAck = 9,
  psZoneWriteAck = 10,
  psZoneData = 11,
  psScanStartAck = 12,
  psScanLine = 13,
  psZonesSentAck = 14,
  psTimerWriteAck = 15,
  psTimerData = 16,
};

// ReplyThreshold values: the handler acts once more bytes than this wait.
inline constexpr int kAwaitAcknowledgement = 1;
inline constexpr int kAwaitBlock = kBlockSize - 1;
inline constexpr int kAwaitZoneBits = kZoneBitsSize - 1;
inline constexpr int kAwaitScanLine = kScanLineSize - 1;
inline constexpr int kAwaitScramblerBlock = kScramblerBlockSize - 1;
