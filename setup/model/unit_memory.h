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

using DeviceImageBuffer = std::array<uint8_t, kDeviceImageSize>;
using SettingsBlockBuffer = std::array<uint8_t, kSettingsBlockSize>;
using TextMaskBuffer = std::array<uint8_t, kTextMaskSize>;
