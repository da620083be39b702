/*
 * Turns the unit's luminance picture into a 24-bit BGR bitmap, using lookup tables that are built
 * on first use. Each pixel takes Y from its own byte, and U and V from the single chroma byte of
 * its pair. Each channel sum is shifted down by 8 and then clamped to a byte.
 */
#include "model/scan_picture.h"

namespace {

constexpr int kClampCentre = 1024;

const std::array<uint8_t, 2 * kClampCentre>& ClampTable() {
  static const auto table = [] {
    std::array<uint8_t, 2 * kClampCentre> t{};
    for (int i = 0; i < 2 * kClampCentre; ++i) {
      const int n = i - kClampCentre;
      t[i] = static_cast<uint8_t>(n < 0 ? 0 : n > 255 ? 255 : n);
    }
    return t;
  }();
  return table;
}

}  // namespace

const YuvTables& BuildYuvTables() {
  static const YuvTables tables = [] {
    YuvTables t{};
    for (int i = 0; i < 256; ++i) {
      // Y 16 gives 128, which shifts to 0 (black); Y 235 gives 65390, which shifts to 255.
      t.Y[i] = 298 * i - 4640;
      t.U_B[i] = 516 * (i - 128);
      t.U_G[i] = 100 * (i - 128);
      t.V_R[i] = 409 * (i - 128);
      t.V_G[i] = 208 * (i - 128);
    }
    return t;
  }();
  return tables;
}

// Every sum the conversion forms, shifted, lies in -277..534: well inside.
uint8_t ClampYuv(int32_t n) { return ClampTable()[n + kClampCentre]; }

void ConvertScanPicture(const ScanPictureBuffer& picture, const ChromaPlaneBuffer& chroma,
                        std::span<uint8_t, kScanBitmapBytes> bgr) {
  const YuvTables& t = BuildYuvTables();
  uint8_t* out = bgr.data();
  for (int n = 0; n < kScanLines; ++n) {
    for (int k = 0; k < kScanLineSize / 2; ++k) {
      // Chroma 128 makes every U and V term 0, which leaves pure grey.
      const uint8_t u = chroma[0][k];
      const uint8_t v = u;
      for (int x = 2 * k; x <= 2 * k + 1; ++x) {
        const int32_t y = t.Y[picture[n][x]];
        // >> on a negative int is arithmetic (C++20): it rounds towards minus infinity.
        *out++ = ClampYuv((y + t.U_B[u]) >> 8);
        *out++ = ClampYuv((y - t.U_G[u] - t.V_G[v]) >> 8);
        *out++ = ClampYuv((y + t.V_R[v]) >> 8);
      }
    }
  }
}
