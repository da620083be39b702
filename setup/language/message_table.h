#pragma once

#include <array>
#include <cstddef>
#include <string>

// The message texts of the main window and the privacy zone window. They come
// only from the language file and stay empty until it has been read. Texts are
// Windows-1252 bytes.
enum MessageId : std::size_t {
  msgComPortReopenFailed,
  msgConfigImageBad,
  msgInterfaceCaption,
  msgImageFileBad,  // never shown; keeps the later entries in their places
  msgProgramPortFailed,
  msgProgramCaption,
  msgNoImage,
  msgProgramBlock,
  msgNoAcknowledge,
  msgReadBlock,
  msgCharsetBlock,
  msgFirmwareBlock,
  msgReplyTimeout,
  msgFieldHint,
  msgDateHint,
  msgTimeHint,
  msgPortFailed,
  msgReadPortFailed,
  msgReadCaption,
  msgFusePortFailed,
  msgCharsetPortFailed,
  msgCharsetCaption,
  msgVideoPortFailed,
  msgFirmwarePortFailed,
  msgFirmwareCaption,
  msgClockPortFailed,
  msgScanLine,
};

inline constexpr std::size_t kMessageCount = msgScanLine + 1;
static_assert(kMessageCount == 27);

// Indexed by MessageId: messages[msgNoImage].
using MessageTable = std::array<std::string, kMessageCount>;

// The one message of each dialog that checks its input.
struct UnitMessages {
  std::string ip;        // network address dialog
  std::string pos;       // point-of-sale dialog
  std::string video;     // video signal dialog
  std::string datasend;  // send-data dialog

  bool operator==(const UnitMessages&) const = default;
};
