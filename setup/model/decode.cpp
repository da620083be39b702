/*
 * Turns the bytes read from the unit (settings block, device image and text mask) into the record,
 * the point-of-sale bytes and the editor. DecodeDeviceImage runs the steps in order: unit
 * settings, network and port, point-of-sale bytes, date and time boxes, labels and name, cell
 * captions and field tables. It then copies the clock fields into every data set, tags the grid
 * cells, picks the first enabled data set and ends in LoadDataSet. DecodePosExtended reads the
 * extended point-of-sale texts and keywords on its own.
 */
#include "model/decode.h"

#include <cstdint>
#include <span>
#include <string>

#include "model/data_sets.h"
#include "model/field_boxes.h"
#include "model/memory_layout.h"
#include "model/setup_state.h"

namespace {

// A byte at or above the limit leaves the member unchanged, so it keeps its previous or default
// value.
void TakeBelow(int32_t& member, uint8_t byte, int limit) {
  if (byte < limit) member = byte;
}

void DecodeFieldRecord(jix& c, const uint8_t* rec, int f, int d) {
  const uint8_t type = rec[mem::kRecType];
  // Type bytes up to kTypeEnabledLast are enabled types, the disabled range maps onto the same
  // types, and kTypeNoField means no field. Any other byte leaves type and enabled as they were.
  if (type <= mem::kTypeEnabledLast) {
    c.setFieldType[f][d] = type;
    c.setFieldEnabled[f][d] = 1;
  } else if (type >= mem::kTypeDisabled && type <= mem::kTypeDisabledLast) {
    c.setFieldType[f][d] = type - mem::kTypeDisabled;
    c.setFieldEnabled[f][d] = 0;
  } else if (type == mem::kTypeNoField) {
    c.setFieldType[f][d] = -1;
    c.setFieldEnabled[f][d] = 0;
  }
  // Geometry is taken for every type byte up to kTypeDisabledLast; otherwise the field gets length
  // 0, conversion -1 and position 0.
  const bool defined = type <= mem::kTypeDisabledLast;
  c.setFieldLength[f][d] = defined ? rec[mem::kRecLength] : 0;
  c.setFieldConversion[f][d] = defined ? rec[mem::kRecConversion] : -1;
  c.setFieldOffset[f][d] = defined ? rec[mem::kRecOffset] : 0;
  c.setFieldRow[f][d] = defined ? rec[mem::kRecRow] : 0;
  c.setFieldColumn[f][d] = defined ? rec[mem::kRecColumn] : 0;
}

bool EndsWithQvx(const std::string& name) {
  if (name.size() < 4) return false;
  std::string ext = name.substr(name.size() - 4);
  for (char& ch : ext) ch = static_cast<char>(ch >= 'A' && ch <= 'Z' ? ch + ('a' - 'A') : ch);
  return ext == ".qvx";
}

// The unit stores the configuration name programmed last, usually with its
// extension and sometimes followed by "-" and more.
std::string StoredConfigName(const SettingsBlockBuffer& s) {
  int p = 0;
  while (p < mem::kNameMax && s[mem::kName + p] != '-' && s[mem::kName + p] != 0) ++p;
  // Without a '-' or zero byte, the name is cut to kNameMax - 2 bytes. For example, "plan.qvx-2"
  // gives "plan.qvx" and "plan" gives "plan.qvx".
  const int kept = p < mem::kNameMax ? p : mem::kNameMax - 2;
  std::string name(s.begin() + mem::kName, s.begin() + mem::kName + kept);
  // Appending again would grow the name by one extension with every
  // programming and read-back.
  return EndsWithQvx(name) ? name : name + ".qvx";
}

// The box of the date or time field follows whether the unit has a row for
// it. Ticking may run the placement search of the check box handler; the
// position is the unit's, so it is put back.
void ApplyClockField(SetupState& state, int f) {
  jix& c = state.Config;
  const int32_t row = c.fieldRow[f];
  const int32_t column = c.fieldColumn[f];
  if (row > 0) {
    SetFieldBoxChecked(state, f, true);
    c.fieldEnabled[f] = 1;
    c.fieldRow[f] = row;
    c.fieldColumn[f] = column;
  } else {
    SetFieldBoxChecked(state, f, false);
    c.fieldEnabled[f] = 0;
  }
}

// Rebuilds one set's cellField column from its field table. A set that is not enabled stays all
// zero. Each enabled field of type 0 tags its run with f + 1, so the date and time fields tag
// theirs with 17 and 18.
void TagFieldCells(jix& c, int d) {
  for (auto& cell : c.cellField) cell[d] = 0;
  if (c.dataSetEnabled[d] != 1) return;
  for (int f = 0; f < kFieldCount; ++f) {
    if (c.setFieldEnabled[f][d] != 1 || c.setFieldType[f][d] != 0) continue;
    // Computed in 64 bits so large values cannot overflow. Row 2, column 5 and length 8 give cells
    // 44..51. Row 0 gives a negative start and the run is skipped, as is any run that ends past
    // cell 639.
    const int64_t start =
        int64_t{kGridColumns} * (int64_t{c.setFieldRow[f][d]} - 1) + (int64_t{c.setFieldColumn[f][d]} - 1);
    const int64_t length = c.setFieldLength[f][d];
    if (start < 0 || start + length > kCellCount) continue;
    for (int64_t k = start; k < start + length; ++k) c.cellField[k][d] = f + 1;
  }
}

}  // namespace

void DecodeUnitSettings(SetupState& state) {
  jix& c = state.Config;
  const auto& s = state.SettingsBlock;
  // dstOff and handshake accept 0 or 1, data format 0..4, baud 0..9, clock columns 0..40 and clock
  // rows 0..16; hold times are taken as they are.
  TakeBelow(c.dstOff, s[mem::kDstOff], 2);
  TakeBelow(c.handshakeIndex, s[mem::kHandshake], 2);
  c.holdTimeData = s[mem::kHoldData];
  c.holdTimeRelay = s[mem::kHoldRelay];
  TakeBelow(c.dataFormatIndex, s[mem::kDataFormat], 5);
  TakeBelow(c.baudIndex, s[mem::kBaud], 10);
  TakeBelow(c.fieldColumn[kDateField], s[mem::kDateColumn], 41);
  TakeBelow(c.fieldRow[kDateField], s[mem::kDateRow], 17);
  TakeBelow(c.fieldColumn[kTimeField], s[mem::kTimeColumn], 41);
  TakeBelow(c.fieldRow[kTimeField], s[mem::kTimeRow], 17);
}

void ApplyNetMaskMarker(SetupState& state) {
  // Without the marker, the net mask keeps its value and its row is hidden.
  const bool present = state.DeviceImage[mem::kNetMaskMarker] == mem::kNetMaskPresent;
  state.netMaskRowVisible = present;
  if (!present) return;
  for (int i = 0; i < 4; ++i) state.Config.netMask[i] = state.DeviceImage[mem::kNetMask + i];
}

void DecodeFieldTables(SetupState& state) {
  jix& c = state.Config;
  for (int d = 0; d < kDataSetCount; ++d) {
    c.dataSetEnabled[d] = state.DeviceImage[mem::kDataSetFlags + d];
    // A data-set button is usable only when the unit flags that set with 1.
    state.lineControls[kDataSetButtonBase + d].enabled = c.dataSetEnabled[d] == 1;
    for (int f = 0; f < kDataFieldCount; ++f)
      DecodeFieldRecord(c, state.DeviceImage.data() + mem::FieldRecord(d, f), f, d);
  }
}

void SelectOfferedDataSet(SetupState& state) {
  jix& c = state.Config;
  int d = 0;
  while (d < kDataSetCount && c.dataSetEnabled[d] != 1) ++d;
  // If no set is enabled, the current set, the buttons and the editor fields stay as they were.
  if (d == kDataSetCount) return;
  state.currentDataSet = d;
  for (int b = 0; b < kDataSetCount; ++b) state.lineControls[kDataSetButtonBase + b].checked = b == d;
  for (int f = 0; f < kDataFieldCount; ++f) {
    c.fieldPlaced[f] = c.setFieldPlaced[f][d];
    c.fieldCellPos[f] = c.setFieldCellPos[f][d];
    c.fieldLength[f] = c.setFieldLength[f][d];
    c.fieldConversion[f] = c.setFieldConversion[f][d];
    c.fieldOffset[f] = c.setFieldOffset[f][d];
    c.fieldColumn[f] = c.setFieldColumn[f][d];
    c.fieldRow[f] = c.setFieldRow[f][d];
    c.fieldType[f] = c.setFieldType[f][d];
    c.fieldEnabled[f] = c.setFieldEnabled[f][d];
    // Decoding empties the caption of every line that has or lacks a field.
    if (c.fieldType[f] >= -1 && c.fieldType[f] <= 14) state.lineControls[kFieldBoxBase + f].caption.clear();
    ShowLineControls(state, f);
  }
}

void DecodeSendData(SetupState& state) {
  jix& c = state.Config;
  const auto& image = state.DeviceImage;
  c.sendEnabled = image[mem::kSendEnabled];
  c.sendBaudCode = image[mem::kSendBaudCode];
  c.sendBefore = image[mem::kSendBefore];
  c.sendAfter = image[mem::kSendAfter];
}

void DecodeDeviceImage(SetupState& state) {
  jix& c = state.Config;
  const auto& s = state.SettingsBlock;

  DecodeUnitSettings(state);
  for (int i = 0; i < 4; ++i) c.ipAddress[i] = s[mem::kIpAddress + i];
  ApplyNetMaskMarker(state);
  state.PortBytes[0] = s[mem::kPortHigh];
  state.PortBytes[1] = s[mem::kPortLow];
  // The port is kept as two base-100 digits: bytes 80 and 80 give 8080.
  c.ipPort = 100 * s[mem::kPortHigh] + s[mem::kPortLow];

  PosSettingsRecord& pos = state.PosSettings;
  pos.tillNumber = s[mem::kTillNumber];
  pos.lineDirection = s[mem::kLineDirection];
  pos.firstLine = s[mem::kFirstLine];
  pos.lineCount = s[mem::kLineCount];
  pos.background = s[mem::kBackground];
  pos.transparency = s[mem::kTransparency];
  pos.colour = s[mem::kColour];

  ApplyClockField(state, kDateField);
  ApplyClockField(state, kTimeField);
  ShowHoldTimeLabels(state);
  ShowInterfaceLabels(state);
  state.ConfigFileName = StoredConfigName(s);

  for (int k = 0; k < kCellCount; ++k) state.cellPanels[k].caption = DecodeCellChar(state.TextMask[k]);
  DecodeFieldTables(state);
  for (int f = 0; f < kDataFieldCount; ++f) {
    // No description comes from the decoded bytes, so every one is emptied, in the editor and in
    // all sets.
    c.fieldDescription[f].clear();
    for (auto& text : c.setFieldDescription[f]) text.clear();
  }
  for (int d = 0; d < kDataSetCount; ++d) {
    for (int f : {kDateField, kTimeField}) {
      // The unit's single date and time position goes into every set, with length 8 whenever a
      // column is set.
      c.setFieldColumn[f][d] = c.fieldColumn[f];
      c.setFieldRow[f][d] = c.fieldRow[f];
      c.setFieldEnabled[f][d] = c.fieldEnabled[f];
      if (c.setFieldColumn[f][d] > 0) c.setFieldLength[f][d] = 8;
    }
    TagFieldCells(c, d);
  }
  // SelectOfferedDataSet must run first, because LoadDataSet reads the set chosen there and does
  // not load types itself.
  SelectOfferedDataSet(state);
  LoadDataSet(state);
}

void DecodePosExtended(SetupState& state) {
  jix& c = state.Config;
  const std::span<const uint8_t> image(state.DeviceImage);
  c.posLimit40 = image[mem::kPosLimit40];
  c.posStartLength = image[mem::kPosStartLength];
  // Each text is read from its fixed-width slot, together with the length byte stored beside it.
  c.posStartText = ReadTildeText(image.subspan(mem::kPosStartText, mem::kPosTextWidth), image[mem::kPosStartLength]);
  c.posShowHeader = image[mem::kPosShowHeader];
  c.posEndLength = image[mem::kPosEndLength];
  c.posEndText = ReadTildeText(image.subspan(mem::kPosEndText, mem::kPosTextWidth), image[mem::kPosEndLength]);
  for (int k = 0; k < kKeywordCount; ++k) {
    // Keyword records lie kKeywordStride bytes apart, and the kKw offsets are relative to each
    // record.
    const auto rec = image.subspan(mem::KeywordRecord(k), mem::kKeywordStride);
    c.posKeywordLength[k] = rec[mem::kKwLength];
    c.posKeywordText[k] = ReadTildeText(rec.subspan(mem::kKwText, mem::kKeywordTextWidth), rec[mem::kKwLength]);
    c.posKeywordAction[k] = rec[mem::kKwAction];
  }
  c.posMaxSpaces = image[mem::kPosMaxSpaces];
  c.posSpaceMode = image[mem::kPosSpaceMode];
}
