/*
 * Moves the editor's working fields between the flat field arrays and the per-data-set slots of
 * the record, and keeps the grid cells, line controls and labels in step. Storing drops a held
 * field, copies the data fields and cell tags into the current set, shares the date and time
 * cells, and keeps those two fields in set 0's slots. Switching stores the current set, loads the
 * other one, lets ShowLineControls place ticked fields, and ends with LoadDataSet, which rebuilds
 * colours, boxes, labels and hints.
 */
#include "model/data_sets.h"

#include <array>
#include <string>

#include "model/cell_hints.h"
#include "model/field_boxes.h"
#include "model/field_drag.h"
#include "model/port_bytes.h"
#include "model/setup_state.h"

// Copies only data fields 0..15, with all ten of their properties; the date and time fields are
// stored by StoreClockFields.
void StoreDataFields(jix& c, int d) {
  for (int f = 0; f < kDataFieldCount; ++f) {
    c.setFieldEnabled[f][d] = c.fieldEnabled[f];
    c.setFieldPlaced[f][d] = c.fieldPlaced[f];
    c.setFieldLength[f][d] = c.fieldLength[f];
    c.setFieldOffset[f][d] = c.fieldOffset[f];
    c.setFieldConversion[f][d] = c.fieldConversion[f];
    c.setFieldType[f][d] = c.fieldType[f];
    c.setFieldColumn[f][d] = c.fieldColumn[f];
    c.setFieldRow[f][d] = c.fieldRow[f];
    c.setFieldCellPos[f][d] = c.fieldCellPos[f];
    c.setFieldDescription[f][d] = c.fieldDescription[f];
  }
}

namespace {

void LoadDataFields(jix& c, int d) {
  for (int f = 0; f < kDataFieldCount; ++f) {
    c.fieldEnabled[f] = c.setFieldEnabled[f][d];
    c.fieldPlaced[f] = c.setFieldPlaced[f][d];
    c.fieldLength[f] = c.setFieldLength[f][d];
    c.fieldOffset[f] = c.setFieldOffset[f][d];
    c.fieldConversion[f] = c.setFieldConversion[f][d];
    c.fieldType[f] = c.setFieldType[f][d];
    c.fieldColumn[f] = c.setFieldColumn[f][d];
    c.fieldRow[f] = c.setFieldRow[f][d];
    c.fieldCellPos[f] = c.setFieldCellPos[f][d];
    c.fieldDescription[f] = c.setFieldDescription[f][d];
  }
}

}  // namespace

// The date and time fields live only in set 0's slots; LoadClockFields reads them back from there
// whatever the current set is.
void StoreClockFields(jix& c) {
  for (int f : {kDateField, kTimeField}) {
    c.setFieldEnabled[f][0] = c.fieldEnabled[f];
    c.setFieldPlaced[f][0] = c.fieldPlaced[f];
    c.setFieldLength[f][0] = c.fieldLength[f];
    c.setFieldType[f][0] = c.fieldType[f];
    c.setFieldColumn[f][0] = c.fieldColumn[f];
    c.setFieldRow[f][0] = c.fieldRow[f];
    c.setFieldCellPos[f][0] = c.fieldCellPos[f];
  }
}

namespace {

void LoadClockFields(jix& c) {
  for (int f : {kDateField, kTimeField}) {
    c.fieldEnabled[f] = c.setFieldEnabled[f][0];
    c.fieldPlaced[f] = c.setFieldPlaced[f][0];
    c.fieldLength[f] = c.setFieldLength[f][0];
    c.fieldType[f] = c.setFieldType[f][0];
    c.fieldColumn[f] = c.setFieldColumn[f][0];
    c.fieldRow[f] = c.setFieldRow[f][0];
    c.fieldCellPos[f] = c.setFieldCellPos[f][0];
  }
}

// Date and time cells (field numbers 17 and 18) are the same in every data set.
void ShareClockCells(jix& c, int from) {
  // For every other set, clock tags (above 16) are cleared first, then the source set's clock
  // cells are copied over. Example: with set 0 as the source holding 17 at cell 100, and set 2
  // holding 18 at cell 5, set 2 ends with 17 at cell 100 and 0 at cell 5. A data field's tag at
  // cell 100 in set 2 is overwritten.
  for (int e = 0; e < kDataSetCount; ++e) {
    if (e == from) continue;
    for (auto& cell : c.cellField)
      if (cell[e] > kDataFieldCount) cell[e] = 0;
    for (auto& cell : c.cellField)
      if (cell[from] > kDataFieldCount) cell[e] = cell[from];
  }
}

template <size_t N>
std::string Lookup(const std::array<const char*, N>& list, int32_t index) {
  // An index outside the list shows as an empty label.
  return index >= 0 && index < static_cast<int32_t>(N) ? list[index] : "";
}

}  // namespace

void StoreEditedFields(SetupState& state) {
  // A held field's cells carry no number: it lands before the grid is stored.
  DropHeldField(state);
  const int cur = state.currentDataSet;
  StoreDataFields(state.Config, cur);
  // Cell tags are field numbers, so the grid as shown becomes the set's cellField column.
  for (int k = 0; k < kCellCount; ++k) state.Config.cellField[k][cur] = state.cellPanels[k].tag;
}

void StoreDataSet(SetupState& state) {
  StoreEditedFields(state);
  ShareClockCells(state.Config, state.currentDataSet);
  StoreClockFields(state.Config);
}

void SpeedButton1Click(SetupState& state, int k) {
  // The buttons are rechecked even when the current set is pressed again; in that case nothing
  // else changes.
  for (int d = 0; d < kDataSetCount; ++d) state.lineControls[kDataSetButtonBase + d].checked = d == k;
  if (k == state.currentDataSet) return;
  StoreDataSet(state);
  state.currentDataSet = k;
  jix& c = state.Config;
  LoadDataFields(c, k);
  for (int cell = 0; cell < kCellCount; ++cell) state.cellPanels[cell].tag = c.cellField[cell][k];

  // The snapshot is taken after the new set's tags are in place, so the comparison below sees only
  // cells that ShowLineControls tags while ticking boxes.
  std::array<int32_t, kCellCount> tagsBefore{};
  for (int cell = 0; cell < kCellCount; ++cell) tagsBefore[cell] = state.cellPanels[cell].tag;
  const auto placedBefore = c.fieldPlaced;
  for (int f = 0; f < kDataFieldCount; ++f) ShowLineControls(state, f);
  // A field that a tick has just laid on a free run must keep those cells and
  // that position when the editor is reloaded from the data set below.
  for (int cell = 0; cell < kCellCount; ++cell)
    if (tagsBefore[cell] == 0 && state.cellPanels[cell].tag != 0)
      c.cellField[cell][k] = state.cellPanels[cell].tag;
  for (int f = 0; f < kDataFieldCount; ++f) {
    // Only fields that were unplaced and are now placed get their new position written to the data
    // set; otherwise LoadDataSet would restore the stored position.
    if (placedBefore[f] == 1 || c.fieldPlaced[f] == 0) continue;
    c.setFieldPlaced[f][k] = 1;
    c.setFieldCellPos[f][k] = c.fieldCellPos[f];
    c.setFieldRow[f][k] = c.fieldRow[f];
    c.setFieldColumn[f][k] = c.fieldColumn[f];
  }
  LoadDataSet(state);
}

void ShowLineControls(SetupState& state, int f) {
  const int32_t type = state.Config.fieldType[f];
  LineControl& button = state.lineControls[kLineButtonBase + f];
  LineControl& box = state.lineControls[kFieldBoxBase + f];
  if (type == -1) {
    button.enabled = false;
    SetFieldBoxChecked(state, f, false);
    box.caption.clear();
    box.enabled = false;
  } else if (type >= 0 && type <= 14) {
    button.enabled = true;
    box.enabled = true;
    SetFieldBoxChecked(state, f, state.Config.fieldEnabled[f] == 1);
  }
}

// Reloads only the length, position and enabled flag of the data fields. Type, conversion, offset
// and placed are taken from the set by SpeedButton1Click and SelectOfferedDataSet, not here.
void LoadDataSet(SetupState& state) {
  jix& c = state.Config;
  const int cur = state.currentDataSet;
  for (int f = 0; f < kDataFieldCount; ++f) {
    c.fieldLength[f] = c.setFieldLength[f][cur];
    c.fieldColumn[f] = c.setFieldColumn[f][cur];
    c.fieldRow[f] = c.setFieldRow[f][cur];
    c.fieldCellPos[f] = c.setFieldCellPos[f][cur];
    c.fieldEnabled[f] = c.setFieldEnabled[f][cur];
  }
  LoadClockFields(c);
  for (int k = 0; k < kCellCount; ++k) {
    Cell& cell = state.cellPanels[k];
    cell.tag = c.cellField[k][cur];
    // InfoBk marks a cell that belongs to a field; UpdateCellHints at the end gives only those
    // cells a hint.
    cell.colour = cell.tag > 0 ? CellColour::InfoBk : CellColour::BtnFace;
  }
  // All 18 boxes, date and time included, follow the enabled flags.
  for (int f = 0; f < kFieldCount; ++f) SetFieldBoxChecked(state, f, c.fieldEnabled[f] == 1);
  for (int f = 0; f < kDataFieldCount; ++f) {
    c.fieldDescription[f] = c.setFieldDescription[f][cur];
    state.lineControls[kFieldBoxBase + f].caption = c.fieldDescription[f];
  }
  SetDstBoxChecked(state, c.dstOff == 0);
  EncodePortBytes(state, c.ipPort);
  // Any cursor position or drag left over from the previous set is dropped, and the cursor starts
  // again at cell 0.
  state.CursorState.cursorCell = 0;
  state.CursorState.cursorRow = 0;
  state.CursorState.cursorColumn = 0;
  state.CursorState.dragActive = 0;
  ShowConfigName(state);
  ShowHoldTimeLabels(state);
  ShowInterfaceLabels(state);
  UpdateCellHints(state);
}

void ShowInterfaceLabels(SetupState& state) {
  static constexpr std::array<const char*, 2> kHandshakes{"none", "RTS/CTS"};
  static constexpr std::array<const char*, 5> kFormats{"8 none", "7 odd", "7 even", "8 odd", "8 even"};
  static constexpr std::array<const char*, 10> kBauds{"1200",  "2400",  "4800",  "9600",  "14400",
                                                      "19200", "28800", "38400", "57600", "115200"};
  const jix& c = state.Config;
  state.labels.Label19 = Lookup(kHandshakes, c.handshakeIndex);
  state.labels.Label21 = Lookup(kFormats, c.dataFormatIndex);
  state.labels.Label23 = Lookup(kBauds, c.baudIndex);
  state.labels.Label32 = std::to_string(c.ipAddress[0]) + "." + std::to_string(c.ipAddress[1]) + "." +
                         std::to_string(c.ipAddress[2]) + "." + std::to_string(c.ipAddress[3]);
  state.labels.Label34 = std::to_string(c.ipPort);
}

void ShowHoldTimeLabels(SetupState& state) {
  state.labels.Label25 = std::to_string(state.Config.holdTimeData);
  state.labels.Label28 = std::to_string(state.Config.holdTimeRelay);
}

void ShowConfigName(SetupState& state) {
  // File names here use "/", those stored by the unit's own tool "\".
  const auto cut = state.ConfigFileName.find_last_of("\\/");
  // Keeps only the last path part, in ConfigFileName itself as well: "C:\cfg\a.qvx" becomes
  // "a.qvx".
  if (cut != std::string::npos) state.ConfigFileName = state.ConfigFileName.substr(cut + 1);
  state.labels.GroupBox3Caption = state.MessageTable[msgInterfaceCaption] + state.ConfigFileName + " ------- ";
}
