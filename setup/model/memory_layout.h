#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "model/unit_memory.h"

// Where the tool's values live in the unit's memory. Everything not named
// here belongs to the unit and is carried through unchanged.
namespace mem {

// DeviceImage
inline constexpr int kSendEnabled = 0x1B00;
inline constexpr int kSendBaudCode = 0x1B01;
inline constexpr int kSendBefore = 0x1B02;
inline constexpr int kSendAfter = 0x1B03;
inline constexpr int kDataSetFlags = 0x1B30;  // one byte per data set
inline constexpr int kNetMaskMarker = 0x1B38;
inline constexpr uint8_t kNetMaskPresent = 150;
inline constexpr int kNetMask = 0x1B39;  // four octets, first first

inline constexpr int kFieldTables = 0x1C52;
inline constexpr int kFieldTableStride = 0x100;  // between data sets
inline constexpr int kFieldRecordSize = 8;
// Bytes of a field record
inline constexpr int kRecLength = 0;
inline constexpr int kRecConversion = 1;
inline constexpr int kRecOffset = 2;
inline constexpr int kRecType = 3;
inline constexpr int kRecRow = 4;
inline constexpr int kRecColumn = 5;

// Type bytes: 0x00..0x0E an enabled field of that type, 0x80..0x9E a disabled
// one of type byte - 0x80, 0xFF no field on the line; the rest mean nothing.
inline constexpr uint8_t kTypeDisabled = 0x80;
inline constexpr uint8_t kTypeNoField = 0xFF;
inline constexpr uint8_t kTypeEnabledLast = 0x0E;
inline constexpr uint8_t kTypeDisabledLast = 0x9E;

// PosExtendedBlock
inline constexpr int kPosStartLength = 0x3E00;
inline constexpr int kPosStartText = 0x3E01;
inline constexpr int kPosLimit40 = 0x3E1D;
inline constexpr int kPosShowHeader = 0x3E1E;
inline constexpr int kPosSupported = 0x3E1F;
inline constexpr int kPosEndLength = 0x3E20;
inline constexpr int kPosEndText = 0x3E21;
inline constexpr int kPosMaxSpaces = 0x3E3E;
inline constexpr int kPosSpaceMode = 0x3E3F;
inline constexpr int kPosKeywords = 0x3E40;
inline constexpr int kKeywordStride = 0x10;
inline constexpr int kPosTextWidth = 28;  // start and end definitions
inline constexpr int kKeywordTextWidth = 14;
// Bytes of a keyword record
inline constexpr int kKwLength = 0;
inline constexpr int kKwText = 1;
inline constexpr int kKwAction = 15;

// SettingsBlock
inline constexpr int kName = 0x10;
inline constexpr int kNameMax = 20;  // characters, then a 0 byte
inline constexpr int kStampDay = 0x30;
inline constexpr int kStampMonth = 0x31;
inline constexpr int kStampYear = 0x32;
inline constexpr int kStampHour = 0x33;
inline constexpr int kStampMinute = 0x34;
inline constexpr int kMarkN = 0x40;
inline constexpr int kDstOff = 0x41;
inline constexpr int kHandshake = 0x42;
inline constexpr int kHoldData = 0x43;
inline constexpr int kHoldRelay = 0x44;
inline constexpr int kDataFormat = 0x45;
inline constexpr int kBaud = 0x46;
inline constexpr int kDateColumn = 0x47;
inline constexpr int kDateRow = 0x48;
inline constexpr int kTimeColumn = 0x49;
inline constexpr int kTimeRow = 0x4A;
inline constexpr int kMarkOne = 0x4B;
inline constexpr int kTillNumber = 0x4C;
inline constexpr int kLineDirection = 0x4D;
inline constexpr int kFirstLine = 0x4E;
inline constexpr int kLineCount = 0x4F;
inline constexpr int kBackground = 0x50;
inline constexpr int kTransparency = 0x51;
inline constexpr int kColour = 0x52;
inline constexpr int kIpAddress = 0x53;
inline constexpr int kPortHigh = 0x57;
inline constexpr int kPortLow = 0x58;

constexpr int FieldRecord(int dataSet, int field) {
  return kFieldTables + kFieldTableStride * dataSet + kFieldRecordSize * field;
}
constexpr int KeywordRecord(int keyword) { return kPosKeywords + kKeywordStride * keyword; }

}  // namespace mem

// The unit code of one cell from its caption; the grid's "&&" is one ampersand.
uint8_t EncodeCellChar(const std::string& caption);
// The caption a cell gets for a unit code: 0 is an empty cell.
std::string DecodeCellChar(uint8_t code);

// The type byte that programming leaves in a field record: 0xFF stays, any
// other byte follows the field's type and enabled state.
uint8_t EncodeTypeByte(uint8_t current, int32_t type, int32_t enabled);

// A text field of the point-of-sale block, where the byte 0 stands for '~'.
// Writing clears the whole field and fills at most the field's width, the
// length and the text's own size; reading takes at most the field's width.
void WriteTildeText(std::span<uint8_t> field, const std::string& text, int32_t length);
std::string ReadTildeText(std::span<const uint8_t> field, uint8_t length);
