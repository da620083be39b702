#pragma once

#include <array>
#include <string>

// Message texts of the main unit, by their place in the language file.
enum MessageId {
  msgComPortReopenFailed, msgConfigImageBad, msgInterfaceCaption, msgImageFileBad,
  msgProgramPortFailed, msgProgramCaption, msgNoImage, msgProgramBlock,
  msgNoAcknowledge, msgReadBlock, msgCharsetBlock, msgFirmwareBlock,
  msgReplyTimeout, msgFieldHint, msgDateHint, msgTimeHint, msgPortFailed,
  msgReadPortFailed, msgReadCaption, msgFusePortFailed, msgCharsetPortFailed,
  msgCharsetCaption, msgVideoPortFailed, msgFirmwarePortFailed,
  msgFirmwareCaption, msgClockPortFailed, msgScanLine,
  kMessageCount
};

using MessageTable = std::array<std::string, kMessageCount>;

// The one message of each of the network, point-of-sale, video and send-data dialogs.
struct UnitMessages {
  std::string ip;
  std::string pos;
  std::string video;
  std::string datasend;
};
