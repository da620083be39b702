/*
 * Tests the privacy-zone mask. PackZoneBits and UnpackZoneBits convert between a grid of cells and
 * a bit buffer of 6 bytes per row. ClearShownZones empties the columns the view shows and keeps
 * the rest. ZoneCellAt maps a view position of 16-pixel cells to a cell. ZoneEditor masks or
 * clears cells on mouse presses and moves, writing into the grid and painting flag it was built
 * on.
 */
#include <gtest/gtest.h>

#include "model/privacy_zones.h"

namespace {

// Offsets written out: row r starts at byte 6r, column c sits in byte 6r + c / 8
// under the mask 0x80 >> (c % 8).
TEST(ZoneBits, OneMaskedCellPacksToItsByteAndBit) {
  struct Case {
    int row, column;
    size_t byte;
    uint8_t value;
  };
  // Row 34, column 8 is byte 6 * 34 + 1 = 205 under 0x80 >> 0; column 43 is byte 5 under 0x80 >> 3
  // = 0x10.
  const Case cases[] = {{0, 0, 0, 0x80}, {0, 43, 5, 0x10}, {34, 8, 205, 0x80},
                        {0, 47, 5, 0x01}, {1, 7, 6, 0x01},  {34, 44, 209, 0x08}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.row << "," << c.column);
    ZoneGridCells grid{};
    grid[c.row][c.column] = 1;
    ZoneBitsBuffer bits;
    // Filling with 0xEE exposes any byte the packer leaves unwritten, since every byte but the one
    // with the masked cell must become 0.
    bits.fill(0xEE);
    PackZoneBits(grid, bits);
    for (size_t i = 0; i < bits.size(); ++i) EXPECT_EQ(bits[i], i == c.byte ? c.value : 0) << i;
  }
}

TEST(ZoneBits, OnlyOneCountsAsMasked) {
  ZoneGridCells grid{};
  grid[0][0] = 2;
  grid[0][1] = 0xFF;
  grid[0][2] = 1;
  ZoneBitsBuffer bits{};
  PackZoneBits(grid, bits);
  // Cells holding 2 or 0xFF count as unmasked; only column 2 sets its bit, 0x80 >> 2 = 0x20.
  EXPECT_EQ(bits[0], 0x20);
}

TEST(ZoneBits, UnpackSetsAll48ColumnsAndPacksBackUnchanged) {
  ZoneBitsBuffer bits{};
  for (size_t i = 0; i < bits.size(); ++i) bits[i] = static_cast<uint8_t>(i * 37 + 11);
  ZoneGridCells grid;
  // Filling with 7 makes sure unpacking overwrites each cell with 0 or 1.
  for (auto& row : grid) row.fill(7);
  UnpackZoneBits(bits, grid);
  EXPECT_EQ(grid[0][0], (11 >> 7) & 1);
  // Column 47 is the lowest bit of byte 5, which holds 11 + 5 * 37 = 196, so the cell is 0.
  EXPECT_EQ(grid[0][47], (11 + 5 * 37) & 1);
  for (const auto& row : grid)
    for (uint8_t cell : row) EXPECT_LE(cell, 1);
  ZoneBitsBuffer again{};
  PackZoneBits(grid, again);
  EXPECT_EQ(again, bits);
}

TEST(ZoneBits, ClearAllLeavesTheCarriedColumns) {
  ZoneBitsBuffer bits;
  bits.fill(0xFF);
  ZoneGridCells grid{};
  UnpackZoneBits(bits, grid);
  ClearShownZones(grid);
  ZoneBitsBuffer packed{};
  PackZoneBits(grid, packed);
  for (int r = 0; r < 35; ++r) {
    for (int b = 0; b < 5; ++b) EXPECT_EQ(packed[6 * r + b], 0) << r;
    EXPECT_EQ(packed[6 * r + 5], 0x0F) << r;  // columns 44..47 kept, 40..43 cleared
  }
}

TEST(ZoneHitTest, OnlyPositionsInsideTheViewHitACell) {
  struct Case {
    int x, y;
    std::optional<ZoneCell> cell;
  };
  // The view is 44 columns by 35 rows of 16 pixels, 704 by 560, so 703, 559 is row 34, column 43;
  // negative positions miss, even though integer division would truncate -5 to column 0.
  const Case cases[] = {
      {0, 0, ZoneCell{0, 0}},      {15, 15, ZoneCell{0, 0}},   {16, 0, ZoneCell{0, 1}},
      {703, 559, ZoneCell{34, 43}}, {704, 560, std::nullopt},   {704, 0, std::nullopt},
      {0, 560, std::nullopt},      {-5, 0, std::nullopt},      {0, -1, std::nullopt},
      {-15, -15, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ZoneCellAt(c.x, c.y), c.cell) << c.x << "," << c.y;
}

struct ZoneEditing : ::testing::Test {
  ZoneGridCells grid{};
  uint8_t painting = 0;
  ZoneEditor editor{grid, painting};
};

TEST_F(ZoneEditing, PressMasksAndPressingAgainKeepsIt) {
  // 20, 40 is row 2, column 1; a non-clearing press masks the cell and sets painting to 1, and
  // pressing a masked cell keeps it masked instead of toggling it.
  editor.press(20, 40, false);
  EXPECT_EQ(painting, 1);
  EXPECT_EQ(grid[2][1], 1);
  editor.release();
  editor.press(20, 40, false);
  EXPECT_EQ(grid[2][1], 1);
}

TEST_F(ZoneEditing, MovesEditOnlyWhilePaintingAndResumeAfterLeaving) {
  // A move with no press held edits nothing and returns false.
  EXPECT_FALSE(editor.move(0, 0, false));
  EXPECT_EQ(grid[0][0], 0);
  editor.press(0, 0, false);
  editor.move(-5, 0, false);   // left the view: nothing, not column 0 again by truncation
  editor.move(-20, 0, false);  // -20 / 16 would be -1
  editor.move(710, 0, false);
  editor.move(100, 600, false);
  editor.move(32, 0, false);  // back inside with the button still held
  editor.release();
  editor.move(48, 0, false);
  int masked = 0;
  for (const auto& row : grid)
    for (uint8_t cell : row) masked += cell;
  // Only the press cell and x 32 (column 2) are masked: moves outside the view edit nothing, and
  // the move after release is ignored.
  EXPECT_EQ(masked, 2);
  EXPECT_EQ(grid[0][0], 1);
  EXPECT_EQ(grid[0][2], 1);
  EXPECT_EQ(painting, 0);
}

TEST_F(ZoneEditing, ClearingDragWipesEachCellPassed) {
  for (int c = 0; c < 5; ++c) grid[3][c] = 1;
  // A clearing press at 1, 50 wipes row 3, column 0; the moves to x 40 and 70 wipe columns 2 and
  // 4.
  editor.press(1, 50, true);
  editor.move(40, 50, true);
  editor.move(70, 50, true);
  editor.release();
  EXPECT_EQ(grid[3][0], 0);
  EXPECT_EQ(grid[3][1], 1);  // jumped over: a move edits only the cell under it
  EXPECT_EQ(grid[3][2], 0);
  EXPECT_EQ(grid[3][4], 0);
  EXPECT_EQ(grid[3][3], 1);
}

}  // namespace
