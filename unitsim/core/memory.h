#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "core/wire.h"

namespace unitsim {

inline constexpr std::size_t kImageSize = wire::kImageBlocks * wire::kBlockSize;
inline constexpr std::size_t kSettingsSize = wire::kSettingsBlocks * wire::kBlockSize;
inline constexpr std::size_t kScreenTextSize = wire::kTextBlocks * wire::kBlockSize;
inline constexpr std::size_t kCharsetSize = wire::kCharsetBlocks * wire::kBlockSize;
inline constexpr std::size_t kFirmwareSize = wire::kFirmwareBlocks * wire::kBlockSize;
inline constexpr std::size_t kScanPictureSize = wire::kScanLines * wire::kScanLineBytes;
// An image file: the memory image, then the settings block, no header.
inline constexpr std::size_t kImageFileSize = kImageSize + kSettingsSize;

// Date and time as the last clock block set them.
struct UnitClock {
  int day = 0;
  int month = 0;
  int year = 0;  // two digits
  int hour = 0;
  int minute = 0;
  int second = 0;
  bool operator==(const UnitClock&) const = default;
};

struct UnitMemory {
  std::array<std::uint8_t, kImageSize> image{};
  std::array<std::uint8_t, kSettingsSize> settings{};
  std::array<std::uint8_t, kScreenTextSize> screenText{};
  std::array<std::uint8_t, wire::kZoneBytes> zones{};
  std::array<std::uint8_t, wire::kScramblerBytes> scrambler{};
  Bytes scanPicture = Bytes(kScanPictureSize);
  std::array<std::uint8_t, wire::kBlockSize> videoBlock{};
  std::array<std::uint8_t, wire::kBlockSize> clockBlock{};
  // Unset until a clock block with six two-digit numbers arrives.
  std::optional<UnitClock> clock;
  Bytes charset = Bytes(kCharsetSize);
  Bytes firmware = Bytes(kFirmwareSize);
};

using FieldRecord = std::array<std::uint8_t, 8>;
using NetMask = std::array<std::uint8_t, 4>;

// Places in the memory image and the settings block that tests and the
// factory content need to reach by name. Out-of-range indexes throw
// std::out_of_range.
void setDataSetOffered(UnitMemory& memory, int dataSet, bool offered);
void setNetMask(UnitMemory& memory, const NetMask& mask);  // with its marker
void clearNetMaskMarker(UnitMemory& memory);
void setFieldRecord(UnitMemory& memory, int dataSet, int line, const FieldRecord& record);
FieldRecord fieldRecord(const UnitMemory& memory, int dataSet, int line);
void setPosExtendedSupport(UnitMemory& memory, bool supported);
// Stores at most 20 characters followed by a 0 byte.
void setConfigName(UnitMemory& memory, std::string_view name);
void setProgrammingDate(UnitMemory& memory, int day, int month, int year, int hour, int minute);

// A plausible fresh unit: four data sets, a net mask, point-of-sale extended
// support, a disabled field on every line, a blank screen and a test picture.
UnitMemory factoryMemory();

// False, leaving the memory untouched, unless the content is exactly one image file.
bool loadImageFile(UnitMemory& memory, std::span<const std::uint8_t> content);
Bytes imageFileBytes(const UnitMemory& memory);

}  // namespace unitsim
