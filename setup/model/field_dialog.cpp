/*
 * Models the per-line field dialog as plain data. BeginFieldDialog copies a line's column, row,
 * conversion, type, offset and description from the editor into FieldDialogState. FieldDialogShow
 * takes the line from Tag and caps the length at the field table's byte, and FieldDialogAccept
 * writes the values back and lays a placed field out again. EndFieldDialog ticks and places the
 * field only while Tag still holds the line, so a cancel or an accepted length of 0 skips it.
 * CONF1Click runs these steps in that order around the modal call.
 */
#include "model/field_dialog.h"

#include "model/decimal_text.h"
#include "model/field_boxes.h"
#include "model/field_drag.h"
#include "model/memory_layout.h"
#include "model/setup_state.h"

namespace {

// A placed field is laid out again from the column and row shown. Only a run
// that starts on a real cell and ends within the grid is laid out; any other
// field is placed anew by the opener's check-box step.
void LayOutAgain(SetupState& state, int f) {
  jix& c = state.Config;
  const int32_t length = c.fieldLength[f];
  const bool onGrid = c.fieldColumn[f] >= 1 && c.fieldColumn[f] <= kGridColumns && c.fieldRow[f] >= 1 &&
                      c.fieldRow[f] <= kGridRows;
  // 0-based first cell of the run: row 2, column 3 gives kGridColumns + 2.
  const int first = kGridColumns * (c.fieldRow[f] - 1) + c.fieldColumn[f] - 1;
  // Leaving fieldPlaced at 0 lets the check-box step in EndFieldDialog search a free run for the
  // field.
  if (!onGrid || length < 0 || first + length > kCellCount) {
    c.fieldPlaced[f] = 0;
    return;
  }
  c.fieldCellPos[f] = first + 1;
  // The cursor moves to the field's first cell without being lit.
  state.CursorState.cursorCell = first;
  for (int k = first; k < first + length; ++k) {
    Cell& cell = state.cellPanels[k];
    cell.tag = f + 1;
    // Field cells show no text, so any caption typed there is dropped.
    cell.caption.clear();
    cell.colour = CellColour::InfoBk;
  }
}

}  // namespace

uint8_t FieldTableLength(const SetupState& state, int dataSet, int line) {
  return state.DeviceImage[mem::FieldRecord(dataSet, line - 1)];
}

void ClearFieldCells(SetupState& state, int32_t t) {
  for (Cell& cell : state.cellPanels) {
    if (cell.tag != t) continue;
    cell.tag = 0;
    cell.colour = CellColour::BtnFace;
  }
}

void BeginFieldDialog(SetupState& state, FieldDialogState& dialog, int line) {
  DropHeldField(state);
  const jix& c = state.Config;
  const int n = line - 1;
  dialog.column = c.fieldColumn[n];
  dialog.row = c.fieldRow[n];
  const int32_t conversion = c.fieldConversion[n];
  const int32_t type = c.fieldType[n];
  // A stored value outside the list selects nothing (-1), and FieldDialogAccept then leaves the
  // stored value as it was.
  dialog.conversionIndex = conversion >= 0 && conversion < kConversionItemCount ? conversion : -1;
  dialog.typeIndex = type >= 0 && type < kTypeItemCount ? type : -1;
  dialog.offsetText = std::to_string(c.fieldOffset[n]);
  // A negative type leaves the edit's enabled state from the previous opening.
  if (type >= 2)
    dialog.lengthEnabled = false;
  else if (type >= 0)
    dialog.lengthEnabled = true;
  dialog.description = c.fieldDescription[n];
  dialog.Tag = line;
}

void FieldDialogShow(SetupState& state, FieldDialogState& dialog) {
  dialog.DialogLine = dialog.Tag;
  dialog.MaxFieldLength = FieldTableLength(state, state.currentDataSet, dialog.DialogLine);
  dialog.lengthText = std::to_string(state.Config.fieldLength[dialog.DialogLine - 1]);
  // Running the change step cuts a stored length above the limit before the user sees it.
  FieldDialogLengthChange(dialog);
}

void FieldDialogLengthChange(FieldDialogState& dialog) {
  // With a limit of 20, a typed "25" becomes "20".
  if (DecimalOr(dialog.lengthText, 0) > dialog.MaxFieldLength)
    dialog.lengthText = std::to_string(dialog.MaxFieldLength);
}

void FieldDialogCancel(FieldDialogState& dialog) { dialog.Tag = 0; }

void FieldDialogAccept(SetupState& state, FieldDialogState& dialog) {
  const int line = dialog.DialogLine;
  const int f = line - 1;
  jix& c = state.Config;
  // The old run is freed first, so the field's own cells do not stay tagged when it moves.
  ClearFieldCells(state, line);
  const int32_t length = DecimalOr(dialog.lengthText, 0);
  // A length of 0 or less takes the table's limit: "0" with a limit of 12 stores 12.
  c.fieldLength[f] = length > 0 ? length : dialog.MaxFieldLength;
  c.fieldOffset[f] = DecimalOr(dialog.offsetText, 0);
  // A value the lists cannot show selects nothing; it is kept, not lost.
  if (dialog.conversionIndex >= 0) c.fieldConversion[f] = dialog.conversionIndex;
  if (dialog.typeIndex >= 0) c.fieldType[f] = dialog.typeIndex;
  c.fieldColumn[f] = dialog.column;
  c.fieldRow[f] = dialog.row;
  c.fieldDescription[f] = dialog.description;
  // The check box's caption follows the description.
  state.lineControls[kFieldBoxBase + f].caption = dialog.description;
  if (c.fieldPlaced[f] == 1) LayOutAgain(state, f);
  // Only a table limit of 0 can leave the length at 0; Tag 0 then keeps EndFieldDialog from
  // enabling the field.
  if (c.fieldLength[f] == 0) dialog.Tag = 0;
}

void EndFieldDialog(SetupState& state, const FieldDialogState& dialog, int line) {
  if (dialog.Tag > 0) {
    const int n = line - 1;
    SetFieldBoxChecked(state, n, true);
    // SetFieldBoxChecked runs the click only on a change, so the click is run again to place a box
    // that was already ticked.
    FlatCheckBox1Click(state, n);
  }
  // The current data set's cell table is rewritten even after a cancel.
  for (int k = 0; k < kCellCount; ++k) state.Config.cellField[k][state.currentDataSet] = state.cellPanels[k].tag;
}

void CONF1Click(SetupState& state, FieldDialogState& dialog, int line, const std::function<void()>& showModal) {
  BeginFieldDialog(state, dialog, line);
  FieldDialogShow(state, dialog);
  // showModal must return only once the dialog is closed, because EndFieldDialog reads Tag.
  showModal();
  EndFieldDialog(state, dialog, line);
}
