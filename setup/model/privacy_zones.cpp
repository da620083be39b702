/*
 * Converts the zone grid to and from its packed wire form, and edits it from view positions.
 * ZoneEditor works through references to a grid and a painting flag held elsewhere, so its state
 * outlives each editor object. A move edits nothing until a press has set the flag.
 */
#include "model/privacy_zones.h"

void PackZoneBits(const ZoneGridCells& grid, ZoneBitsBuffer& bits) {
  for (int r = 0; r < kZoneRows; ++r) {
    for (int b = 0; b < kZoneBytesPerRow; ++b) {
      uint8_t packed = 0;
      for (int k = 0; k < 8; ++k)
        if (IsMasked(grid, r, 8 * b + k)) packed |= static_cast<uint8_t>(0x80 >> k);
      bits[kZoneBytesPerRow * r + b] = packed;
    }
  }
}

void UnpackZoneBits(const ZoneBitsBuffer& bits, ZoneGridCells& grid) {
  for (int r = 0; r < kZoneRows; ++r)
    for (int b = 0; b < kZoneBytesPerRow; ++b)
      for (int k = 0; k < 8; ++k)
        grid[r][8 * b + k] = (bits[kZoneBytesPerRow * r + b] >> (7 - k)) & 1;
}

std::optional<ZoneCell> ZoneCellAt(int x, int y) {
  if (x < 0 || x >= kZoneViewWidth || y < 0 || y >= kZoneViewHeight) return std::nullopt;
  return ZoneCell{y / kZoneCellPixels, x / kZoneCellPixels};
}

void ClearShownZones(ZoneGridCells& grid) {
  for (auto& row : grid)
    for (int c = 0; c < kShownZoneColumns; ++c) row[c] = 0;
}

std::optional<ZoneCell> ZoneEditor::press(int x, int y, bool clearing) {
  zonePainting = 1;
  return editAt(x, y, clearing);
}

std::optional<ZoneCell> ZoneEditor::move(int x, int y, bool clearing) {
  if (zonePainting != 1) return std::nullopt;
  return editAt(x, y, clearing);
}

void ZoneEditor::release() { zonePainting = 0; }

std::optional<ZoneCell> ZoneEditor::editAt(int x, int y, bool clearing) {
  const auto cell = ZoneCellAt(x, y);
  if (cell) grid[cell->row][cell->column] = clearing ? 0 : 1;
  return cell;
}
