#pragma once

#include <cstdint>
#include <functional>
#include <string>

struct SetupState;

// The field dialog (unit felder) as data: its own state and what its controls
// hold. The dialog window shows these values and hands user input back here.
struct FieldDialogState {
  int32_t Tag = 0;            // the line 1..16 while open; 0 after cancel or an accepted length 0
  int32_t DialogLine = 0;     // the line shown, taken from Tag when shown
  uint8_t MaxFieldLength = 0; // the length limit from the unit's field table

  std::string lengthText;       // FlatEdit1
  bool lengthEnabled = true;    // FlatEdit1 enabled; kept between openings for type -1
  std::string offsetText;       // FlatEdit2, always disabled
  int32_t conversionIndex = -1; // FlatComboBox1 selection, -1 none
  int32_t typeIndex = -1;       // FlatComboBox2 selection, -1 none
  std::string description;      // FlatEdit3
  int32_t column = 0;           // Label2, 1-based column of the first cell
  int32_t row = 0;              // Label4, 1-based row of the first cell
};

inline constexpr int kConversionItemCount = 5;
inline constexpr int kTypeItemCount = 12;

// CONF1..CONF16 (line 1..16): fills the dialog from the editor, runs its
// OnShow step, hands it to showModal (which returns once the dialog has been
// accepted, cancelled or closed), then enables and places the field after an accept and
// rewrites the current data set's cell table from the grid.
void CONF1Click(SetupState& state, FieldDialogState& dialog, int line,
                const std::function<void()>& showModal);

// The steps of CONF1Click before and after the dialog is shown.
void BeginFieldDialog(SetupState& state, FieldDialogState& dialog, int line);
void EndFieldDialog(SetupState& state, const FieldDialogState& dialog, int line);

// OnShow: takes the line from Tag, reads the length limit from the memory
// image and shows the field's length, cut to the limit.
void FieldDialogShow(SetupState& state, FieldDialogState& dialog);

// OnChange of the length edit: a length above the limit is cut to it.
void FieldDialogLengthChange(FieldDialogState& dialog);

// "abbrechen"
void FieldDialogCancel(FieldDialogState& dialog);

// "übernehmen": stores the values and lays a placed field out again.
void FieldDialogAccept(SetupState& state, FieldDialogState& dialog);

// Frees every cell carrying field number t; captions stay.
void ClearFieldCells(SetupState& state, int32_t t);

// The length byte of line 1..16's record in data set 0..3's field table.
uint8_t FieldTableLength(const SetupState& state, int dataSet, int line);
