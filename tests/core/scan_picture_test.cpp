/*
 * Tests ConvertScanPicture, which turns a 352 by 280 luminance picture and a chroma plane into BGR
 * bytes. It sums lookup-table entries from BuildYuvTables, shifts them right by 8 and clamps them
 * to 0 to 255 with ClampYuv.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/scan_picture.h"

namespace {

struct Conversion : ::testing::Test {
  // Chroma starts at 128 in the constructor, the value that gives grey output in the tests below.
  std::unique_ptr<ScanPictureBuffer> picture = std::make_unique<ScanPictureBuffer>();
  std::unique_ptr<ChromaPlaneBuffer> chroma = std::make_unique<ChromaPlaneBuffer>();
  // 0xAA fills the output so that any byte the conversion skips would stand out.
  std::vector<uint8_t> bgr = std::vector<uint8_t>(352 * 280 * 3, 0xAA);

  Conversion() {
    for (auto& line : *chroma) line.fill(128);
  }
  void convert() { ConvertScanPicture(*picture, *chroma, std::span<uint8_t, 352 * 280 * 3>(bgr.data(), bgr.size())); }
  // Blue, green, red of pixel (x, y); lines of 352 * 3 bytes, no padding.
  std::array<uint8_t, 3> pixel(int x, int y) const {
    const size_t at = (static_cast<size_t>(y) * 352 + x) * 3;
    return {bgr[at], bgr[at + 1], bgr[at + 2]};
  }
};

TEST_F(Conversion, NeutralChromaGivesTheStudioRangeGreyLevels) {
  struct Case {
    uint8_t y, grey;
  };
  // Luminance is treated as studio range: 16 and below give 0, 235 and above give 255, and 128
  // gives 33504 >> 8 = 130.
  const Case cases[] = {{0, 0}, {10, 0}, {16, 0}, {17, 1}, {128, 130}, {200, 214}, {234, 254}, {235, 255}, {255, 255}};
  // Each case sits in its own line and column, pixel (2i, i), so the cases cannot overwrite one
  // another.
  for (size_t i = 0; i < std::size(cases); ++i) (*picture)[i][2 * i] = cases[i].y;
  convert();
  for (size_t i = 0; i < std::size(cases); ++i) {
    const uint8_t g = cases[i].grey;
    EXPECT_EQ(pixel(static_cast<int>(2 * i), static_cast<int>(i)), (std::array<uint8_t, 3>{g, g, g}))
        << "luminance " << int(cases[i].y);
  }
}

TEST_F(Conversion, BlackBeforeAnyScan) {
  convert();
  // All-zero luminance with neutral chroma clamps to 0 in every byte, overwriting the whole fill.
  for (uint8_t b : bgr) ASSERT_EQ(b, 0);
}

// Chroma byte k of line 0 serves pixels 2k and 2k + 1 of every line as U and V.
TEST_F(Conversion, ChromaBytePairsPixelsAndFeedsEveryLine) {
  for (auto& line : *picture) line.fill(128);
  (*chroma)[0][3] = 160;
  (*chroma)[1][4] = 0;  // only line 0 of the plane is read
  convert();
  // Y 128 gives 33504; U = V = 160: blue (33504 + 516 * 32) >> 8 = 195,
  // green (33504 - 100 * 32 - 208 * 32) >> 8 = 92, red (33504 + 409 * 32) >> 8 = 182.
  const std::array<uint8_t, 3> tinted{195, 92, 182};
  for (int line : {0, 139, 279}) {
    EXPECT_EQ(pixel(6, line), tinted);
    EXPECT_EQ(pixel(7, line), tinted);
    EXPECT_EQ(pixel(5, line), (std::array<uint8_t, 3>{130, 130, 130}));
    EXPECT_EQ(pixel(8, line), (std::array<uint8_t, 3>{130, 130, 130}));
  }
}

TEST(YuvTables, EntriesAndClamp) {
  const YuvTables& t = BuildYuvTables();
  // The table values stay scaled by 256 until the shift: Y[16] is 128, giving 0, and Y[0] gives
  // -19, which ClampYuv turns into 0.
  EXPECT_EQ(t.Y[0], -4640);
  EXPECT_EQ(t.Y[16], 128);
  EXPECT_EQ(t.U_B[0], -66048);
  EXPECT_EQ(t.V_R[255], 409 * 127);
  EXPECT_EQ(t.U_G[128], 0);
  EXPECT_EQ(t.V_G[0], -208 * 128);
  EXPECT_EQ(-4640 >> 8, -19);  // arithmetic shift: towards minus infinity
  EXPECT_EQ(ClampYuv(-1023), 0);
  EXPECT_EQ(ClampYuv(-1), 0);
  EXPECT_EQ(ClampYuv(0), 0);
  EXPECT_EQ(ClampYuv(200), 200);
  EXPECT_EQ(ClampYuv(256), 255);
  EXPECT_EQ(ClampYuv(1023), 255);
}

}  // namespace
