#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <span>

#include "model/unit_memory.h"

struct SetupState;

// The byte layout's writers and readers that programming and the read-back
// call. They live with the model; the main window binds them (see
// BindMemoryCodec), tests may put their own in.
struct MemoryCodec {
  // Programming's buffer build after the empty cells got " ": the text mask,
  // the settings block stamped with `now`, the field tables, the net mask, the
  // send data and, where the unit supports it, the point-of-sale extended block.
  std::function<void(SetupState&, const std::tm& now)> writeProgramBuffers;
  std::function<void(SetupState&)> decodeDeviceImage;
  std::function<void(SetupState&)> decodePosExtended;
  // The send-data settings, before the loaded flag and the decoding.
  std::function<void(SetupState&)> decodeSendData;
};

// What the video and privacy windows do when their exchange answers, and the
// point-of-sale dialog's "Extended" button. Unset hooks do nothing.
struct ExchangeHooks {
  // psVideoAck: fill the VideoBlock into the first 64 bytes from the controls.
  std::function<void(std::span<uint8_t, kBlockSize> transmit)> fillVideoBlock;

  // "write": CollectScramblerSettings, then PackZoneBits; and the bytes that go.
  std::function<void()> collectZonesForWrite;
  std::function<std::span<const uint8_t>()> zoneBits;         // kZoneBitsSize bytes
  std::function<std::span<const uint8_t>()> scramblerBlock;   // kScramblerBlockSize bytes
  // "read": the bytes as they came, to be stored and shown.
  std::function<void(std::span<const uint8_t, kZoneBitsSize>)> storeZoneBits;
  std::function<void(std::span<const uint8_t, kScramblerBlockSize>)> storeScramblerBlock;
  // A picture scan: line k (0..kScanLines - 1), and the end (show it, start the follow-up read).
  std::function<void(int line, std::span<const uint8_t, kScanLineSize>)> storeScanLine;
  std::function<void()> scanFinished;

  // TForm9::SpeedButton3 ("Extended") follows the unit's support flag.
  std::function<void(bool)> setPosExtendedEnabled;
  // Programming has stored the edited fields and given empty cells a blank:
  // show them now, while the link drains, not after its first record, when a
  // repaint would hold up the unit's first reply.
  std::function<void()> programBuffersBuilt;
  // A read-back has ended and replaced the configuration: show it.
  std::function<void()> readBackFinished;
};
