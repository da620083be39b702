#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/config.h"

// The colour of a cell is state that the editing steps test, not decoration.
enum class CellColour : uint8_t {
  BtnFace,  // free cell, or a highlight removed
  White,    // the text cursor
  InfoBk,   // a cell of a placed field
  Lime,     // a cell of the field being dragged
  Red,      // a cell of a field just placed by the free-run search
};

// One of the 640 character cells. The caption is one Windows-1252 character,
// empty for an empty cell; an ampersand is kept as "&&".
struct Cell {
  std::string caption;
  int32_t tag = 0;  // field number 1..18, 0 = free
  CellColour colour = CellColour::BtnFace;
  std::string hint;
  bool showHint = false;

  bool operator==(const Cell&) const = default;
};

using CellGrid = std::array<Cell, kCellCount>;

// The 38 per-line controls of the main window as data: CONF1..CONF16 (0..15),
// FlatCheckBox1..FlatCheckBox18 (16..33), SpeedButton1..SpeedButton4 (34..37).
inline constexpr int kLineButtonBase = 0;
inline constexpr int kFieldBoxBase = 16;
inline constexpr int kDataSetButtonBase = 34;
inline constexpr int kLineControlCount = 38;

struct LineControl {
  bool enabled = true;
  bool checked = false;  // check boxes: ticked; data-set buttons: down
  std::string caption;

  bool operator==(const LineControl&) const = default;
};

using LineControls = std::array<LineControl, kLineControlCount>;

inline constexpr int32_t kNoCursor = 999;

struct CursorStateRecord {
  int32_t cursorCell = kNoCursor;
  int32_t cursorColumn = 0;
  int32_t cursorRow = 0;
  uint8_t dragActive = 0;
  uint8_t imageLoaded = 0;
};

struct DragStateRecord {
  int32_t targetColumn = 0;
  int32_t targetRow = 0;
  int32_t previousColumn = 0;
  int32_t previousRow = 0;
  int32_t dragField = 0;
  int32_t grabOffset = 0;
  int32_t dragLength = 0;
};

// The value labels and captions of the main window that the model sets.
struct MainLabels {
  std::string Label19;  // handshake
  std::string Label21;  // data format
  std::string Label23;  // baud rate
  std::string Label32;  // IP address
  std::string Label34;  // port
  std::string Label25;  // hold time, data
  std::string Label28;  // hold time, relay
  std::string GroupBox3Caption;
};
