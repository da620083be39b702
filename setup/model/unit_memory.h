#pragma once

#include <array>
#include <cstdint>

// The tool's mirrors of the unit's three memory areas, and the buffers of the
// block transfers. All bytes start at 0.
inline constexpr int kDeviceImageSize = 16384;
inline constexpr int kSettingsBlockSize = 128;
inline constexpr int kTextMaskSize = 640;
inline constexpr int kTransmitBufferSize = 600;
inline constexpr int kCharsetSize = 3584;
inline constexpr int kFirmwareBufferSize = 32768;
inline constexpr int kBlockSize = 64;
// The privacy exchanges: the zone bits (35 rows of 48 cells, 6 bytes a row),
// the scrambler block, and the scan picture's lines of luminance.
inline constexpr int kZoneBitsSize = 210;
inline constexpr int kScramblerBlockSize = 8;
inline constexpr int kScanLines = 280;
inline constexpr int kScanLineSize = 352;

using DeviceImageBuffer = std::array<uint8_t, kDeviceImageSize>;
using SettingsBlockBuffer = std::array<uint8_t, kSettingsBlockSize>;
using TextMaskBuffer = std::array<uint8_t, kTextMaskSize>;
