/*
 * Builds the bytes programming sends to the unit: each Write function copies one group of values
 * from SetupState into TextMask, SettingsBlock or DeviceImage at the offsets named in mem, and
 * writes only those offsets. WritePosExtended reads its support flag from DeviceImage, so that
 * byte must already hold its value when it runs.
 */
#include "model/memory_write.h"

#include <algorithm>
#include <ctime>
#include <span>

#include "model/memory_layout.h"
#include "model/setup_state.h"

namespace {

// Plain truncation with no range check: -1 becomes 255 and 300 becomes 44.
uint8_t Low8(int32_t value) { return static_cast<uint8_t>(value); }

}  // namespace

void WriteTextMask(SetupState& state) {
  for (int k = 0; k < kCellCount; ++k) state.TextMask[k] = EncodeCellChar(state.cellPanels[k].caption);
}

void WriteSettingsBlock(SetupState& state, const std::string& nameToStamp, const StampTime& t) {
  const jix& c = state.Config;
  const PosSettingsRecord& pos = state.PosSettings;
  auto& s = state.SettingsBlock;
  // The bytes at kMarkN and kMarkOne get fixed values whatever Config holds.
  s[mem::kMarkN] = 0x4E;
  s[mem::kDstOff] = Low8(c.dstOff);
  s[mem::kHandshake] = Low8(c.handshakeIndex);
  s[mem::kHoldData] = Low8(c.holdTimeData);
  s[mem::kHoldRelay] = Low8(c.holdTimeRelay);
  s[mem::kDataFormat] = Low8(c.dataFormatIndex);
  s[mem::kBaud] = Low8(c.baudIndex);
  s[mem::kDateColumn] = Low8(c.fieldColumn[kDateField]);
  s[mem::kDateRow] = Low8(c.fieldRow[kDateField]);
  s[mem::kTimeColumn] = Low8(c.fieldColumn[kTimeField]);
  s[mem::kTimeRow] = Low8(c.fieldRow[kTimeField]);
  s[mem::kMarkOne] = 1;
  for (int i = 0; i < 4; ++i) s[mem::kIpAddress + i] = Low8(c.ipAddress[i]);
  // The port goes as the two bytes EncodePortBytes left in PortBytes, so they must already match
  // Config's port when this runs.
  s[mem::kPortHigh] = state.PortBytes[0];
  s[mem::kPortLow] = state.PortBytes[1];
  s[mem::kTillNumber] = pos.tillNumber;
  s[mem::kLineDirection] = pos.lineDirection;
  s[mem::kFirstLine] = pos.firstLine;
  s[mem::kLineCount] = pos.lineCount;
  s[mem::kBackground] = pos.background;
  s[mem::kTransparency] = pos.transparency;
  s[mem::kColour] = pos.colour;

  // A longer name is cut to kNameMax characters. The 0 byte always lands right after the last
  // character copied: with kNameMax 20, a 25-character name puts it at kName + 20.
  const size_t n = std::min<size_t>(nameToStamp.size(), mem::kNameMax);
  std::copy_n(nameToStamp.begin(), n, s.begin() + mem::kName);
  s[mem::kName + n] = 0;

  s[mem::kStampDay] = Low8(t.day);
  s[mem::kStampMonth] = Low8(t.month);
  s[mem::kStampYear] = Low8(t.year % 100);
  s[mem::kStampHour] = Low8(t.hour);
  s[mem::kStampMinute] = Low8(t.minute);
}

void WriteNetMask(SetupState& state) {
  for (int i = 0; i < 4; ++i) state.DeviceImage[mem::kNetMask + i] = Low8(state.Config.netMask[i]);
}

void WriteFieldTables(SetupState& state) {
  const jix& c = state.Config;
  for (int d = 0; d < kDataSetCount; ++d) {
    for (int f = 0; f < kDataFieldCount; ++f) {
      // Config indexes these tables [field][set] while the record is addressed by set, then field,
      // hence the swapped indices.
      uint8_t* rec = state.DeviceImage.data() + mem::FieldRecord(d, f);
      rec[mem::kRecLength] = Low8(c.setFieldLength[f][d]);
      // EncodeTypeByte receives the record's current type byte along with the type and the enabled
      // flag, and its result replaces that byte.
      rec[mem::kRecType] = EncodeTypeByte(rec[mem::kRecType], c.setFieldType[f][d], c.setFieldEnabled[f][d]);
      rec[mem::kRecRow] = Low8(c.setFieldRow[f][d]);
      rec[mem::kRecColumn] = Low8(c.setFieldColumn[f][d]);
    }
  }
}

void WriteSendData(SetupState& state) {
  const jix& c = state.Config;
  auto& image = state.DeviceImage;
  image[mem::kSendEnabled] = Low8(c.sendEnabled);
  image[mem::kSendBaudCode] = Low8(c.sendBaudCode);
  image[mem::kSendBefore] = Low8(c.sendBefore);
  image[mem::kSendAfter] = Low8(c.sendAfter);
}

void WritePosExtended(SetupState& state) {
  auto& image = state.DeviceImage;
  // A support byte other than exactly 1 leaves the whole extended block untouched.
  if (image[mem::kPosSupported] != 1) return;
  const jix& c = state.Config;
  const std::span<uint8_t> all(image);
  image[mem::kPosLimit40] = Low8(c.posLimit40);
  image[mem::kPosStartLength] = Low8(c.posStartLength);
  // Each text is written into a subspan bounded by its field's width, together with its stored
  // length.
  WriteTildeText(all.subspan(mem::kPosStartText, mem::kPosTextWidth), c.posStartText, c.posStartLength);
  image[mem::kPosShowHeader] = Low8(c.posShowHeader);
  image[mem::kPosEndLength] = Low8(c.posEndLength);
  WriteTildeText(all.subspan(mem::kPosEndText, mem::kPosTextWidth), c.posEndText, c.posEndLength);
  for (int k = 0; k < kKeywordCount; ++k) {
    const auto rec = all.subspan(mem::KeywordRecord(k), mem::kKeywordStride);
    rec[mem::kKwLength] = Low8(c.posKeywordLength[k]);
    WriteTildeText(rec.subspan(mem::kKwText, mem::kKeywordTextWidth), c.posKeywordText[k], c.posKeywordLength[k]);
    rec[mem::kKwAction] = Low8(c.posKeywordAction[k]);
  }
  image[mem::kPosMaxSpaces] = Low8(c.posMaxSpaces);
  image[mem::kPosSpaceMode] = Low8(c.posSpaceMode);
}
