#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "model/unit_memory.h"

// The privacy zones: 35 rows of 48 cells over the unit's scan picture. The
// picture (352 x 280, shown doubled) covers columns 0..43; columns 44..47
// lie beyond its right edge and only travel to the unit and back.
inline constexpr int kZoneRows = 35;
inline constexpr int kZoneColumns = 48;
inline constexpr int kShownZoneColumns = 44;
inline constexpr int kZoneBytesPerRow = kZoneColumns / 8;
static_assert(kZoneRows * kZoneBytesPerRow == kZoneBitsSize);
// One cell is 16 x 16 view pixels; the view is 704 x 560.
inline constexpr int kZoneCellPixels = 16;
inline constexpr int kZoneViewWidth = kShownZoneColumns * kZoneCellPixels;
inline constexpr int kZoneViewHeight = kZoneRows * kZoneCellPixels;

// A cell holding 1 is masked; every other value counts as not masked.
using ZoneGridCells = std::array<std::array<uint8_t, kZoneColumns>, kZoneRows>;
// The wire form: 6 bytes a row, the leftmost cell of each byte in its top bit.
using ZoneBitsBuffer = std::array<uint8_t, kZoneBitsSize>;

struct ZoneCell {
  int row = 0;
  int column = 0;
  bool operator==(const ZoneCell&) const = default;
};

// All 48 columns, both ways.
void PackZoneBits(const ZoneGridCells& grid, ZoneBitsBuffer& bits);
void UnpackZoneBits(const ZoneBitsBuffer& bits, ZoneGridCells& grid);

inline bool IsMasked(const ZoneGridCells& grid, int row, int column) { return grid[row][column] == 1; }

// The shown cell under a view position, none outside 0..703 / 0..559. The
// range is checked before dividing: -5 / 16 is 0 in C++.
std::optional<ZoneCell> ZoneCellAt(int x, int y);

// The 44 shown columns only; the carried columns keep their values.
void ClearShownZones(ZoneGridCells& grid);

// Mouse editing: a press (any button) starts painting and edits the cell under
// the pointer, a move edits only while painting, a release ends it. `clearing`
// is the down state of "löschen". Each returns the cell it edited, if any.
struct ZoneEditor {
  ZoneGridCells& grid;
  uint8_t& zonePainting;

  std::optional<ZoneCell> press(int x, int y, bool clearing);
  std::optional<ZoneCell> move(int x, int y, bool clearing);
  void release();

 private:
  std::optional<ZoneCell> editAt(int x, int y, bool clearing);
};
