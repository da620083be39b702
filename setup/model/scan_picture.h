#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "model/unit_memory.h"

// The still picture the unit takes of its video signal: luminance only,
// 280 lines of 352 bytes, line 0 at the top. All 0 (black) at start.
inline constexpr int kChromaLines = 140;
using ScanPictureBuffer = std::array<std::array<uint8_t, kScanLineSize>, kScanLines>;
// The conversion reads the first 176 bytes of line 0: byte k serves the pixel
// pair 2k, 2k + 1 of every line, as both U and V. The window fills it with 128.
using ChromaPlaneBuffer = std::array<std::array<uint8_t, kScanLineSize>, kChromaLines>;

// 24 bits a pixel, stored blue, green, red, line 0 first, no padding.
inline constexpr int kScanBitmapBytes = kScanLines * kScanLineSize * 3;

// The integer ITU-R BT.601 conversion (studio range) as lookup tables.
struct YuvTables {
  std::array<int32_t, 256> Y;    // 298 * i - 4640
  std::array<int32_t, 256> U_B;  // 516 * (i - 128)
  std::array<int32_t, 256> U_G;  // 100 * (i - 128)
  std::array<int32_t, 256> V_R;  // 409 * (i - 128)
  std::array<int32_t, 256> V_G;  // 208 * (i - 128)
};

// The tables never change, so they are built once.
const YuvTables& BuildYuvTables();
// A byte for n in -1023..1023: 0 below 0, 255 above 255.
uint8_t ClampYuv(int32_t n);

void ConvertScanPicture(const ScanPictureBuffer& picture, const ChromaPlaneBuffer& chroma,
                        std::span<uint8_t, kScanBitmapBytes> bgr);
