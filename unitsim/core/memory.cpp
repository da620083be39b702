/*
 * Sets and reads named places in the unit's memory image and settings block, and builds the
 * factory memory. Every accessor writes at a fixed offset. Data-set and field-line indexes are
 * range-checked before any byte is written, so a bad index throws and changes nothing. An image
 * file is the image array followed by the settings array. loadImageFile and imageFileBytes mirror
 * each other, so saving and then loading gives the same memory back.
 */
#include "core/memory.h"

#include <algorithm>
#include <stdexcept>

namespace unitsim {
namespace {

constexpr std::size_t kDataSetFlags = 0x1B30;
constexpr std::size_t kNetMaskMarker = 0x1B38;
constexpr std::uint8_t kNetMaskPresent = 0x96;
constexpr std::size_t kNetMask = 0x1B39;
constexpr std::size_t kFieldTables = 0x1C52;
// Each data set's field table starts 0x100 bytes after the previous one, and 16 records of 8 bytes
// fill 128 of them. For example, fieldOffset(2, 3) = 0x1C52 + 0x200 + 3 * 8 = 0x1E6A.
constexpr std::size_t kFieldTableStride = 0x100;
constexpr int kDataSets = 4;
constexpr int kFieldLines = 16;
constexpr std::size_t kPosExtendedSupport = 0x3E1F;

constexpr std::size_t kConfigName = 0x10;
constexpr std::size_t kConfigNameMax = 20;
constexpr std::size_t kProgrammingDate = 0x30;

void checkDataSet(int dataSet) {
  // Valid data sets are 0..3. Every setter that takes a data set calls this before writing
  // anything.
  if (dataSet < 0 || dataSet >= kDataSets) throw std::out_of_range("data set");
}

std::size_t fieldOffset(int dataSet, int line) {
  checkDataSet(dataSet);
  if (line < 0 || line >= kFieldLines) throw std::out_of_range("field line");
  return kFieldTables + kFieldTableStride * dataSet + sizeof(FieldRecord) * line;
}

// Writes only the listed bytes. The rest keep their value, which is zero in a freshly made
// UnitMemory.
void fillFactorySettings(std::array<std::uint8_t, kSettingsSize>& settings) {
  settings[0x40] = 'N';
  settings[0x43] = 5;  // hold time of the data, seconds
  settings[0x44] = 3;  // relay hold time, seconds
  settings[0x46] = 8;  // 57600 baud
  settings[0x47] = 1;  // date column; row 0 = no date field
  settings[0x49] = 1;  // time column; row 0 = no time field
  settings[0x4B] = 1;
  // The four address bytes go to settings offsets 0x53..0x56.
  const std::array<std::uint8_t, 4> address{192, 168, 0, 10};
  std::copy(address.begin(), address.end(), settings.begin() + 0x53);
  settings[0x57] = 0;   // port 80 in base-100 digits
  settings[0x58] = 80;
}

void fillTestPicture(Bytes& picture) {
  for (std::size_t y = 0; y < wire::kScanLines; ++y) {
    const bool band = (y / 35) % 2 == 1;
    for (std::size_t x = 0; x < wire::kScanLineBytes; ++x) {
      const auto ramp = static_cast<std::uint8_t>(x * 255 / (wire::kScanLineBytes - 1));
      picture[y * wire::kScanLineBytes + x] = band ? static_cast<std::uint8_t>(255 - ramp) : ramp;
    }
  }
}

}  // namespace

void setDataSetOffered(UnitMemory& memory, int dataSet, bool offered) {
  checkDataSet(dataSet);
  // Stores one byte per data set, 1 when offered and 0 when not.
  memory.image[kDataSetFlags + dataSet] = offered ? 1 : 0;
}

void setNetMask(UnitMemory& memory, const NetMask& mask) {
  // Sets the marker byte as well as the four mask bytes. clearNetMaskMarker undoes only the marker
  // and leaves the mask bytes in place.
  memory.image[kNetMaskMarker] = kNetMaskPresent;
  std::copy(mask.begin(), mask.end(), memory.image.begin() + kNetMask);
}

void clearNetMaskMarker(UnitMemory& memory) { memory.image[kNetMaskMarker] = 0; }

void setFieldRecord(UnitMemory& memory, int dataSet, int line, const FieldRecord& record) {
  std::copy(record.begin(), record.end(), memory.image.begin() + fieldOffset(dataSet, line));
}

FieldRecord fieldRecord(const UnitMemory& memory, int dataSet, int line) {
  FieldRecord record{};
  const auto start = memory.image.begin() + fieldOffset(dataSet, line);
  std::copy(start, start + record.size(), record.begin());
  return record;
}

void setPosExtendedSupport(UnitMemory& memory, bool supported) {
  memory.image[kPosExtendedSupport] = supported ? 1 : 0;
}

void setConfigName(UnitMemory& memory, std::string_view name) {
  // Longer names are cut to 20 characters. The 0 byte goes right after the copied characters, at
  // offset 0x24 at most. Bytes after it keep their old values.
  const std::size_t length = std::min(name.size(), kConfigNameMax);
  std::copy_n(name.begin(), length, memory.settings.begin() + kConfigName);
  memory.settings[kConfigName + length] = 0;
}

void setProgrammingDate(UnitMemory& memory, int day, int month, int year, int hour, int minute) {
  const std::array<int, 5> values{day, month, year, hour, minute};
  for (std::size_t i = 0; i < values.size(); ++i) {
    // Each value is stored as one byte, so numbers above 255 wrap modulo 256.
    memory.settings[kProgrammingDate + i] = static_cast<std::uint8_t>(values[i]);
  }
}

UnitMemory factoryMemory() {
  UnitMemory memory;
  // Every data set is marked as offered, and each of its 16 lines gets the same disabled record
  // except for the row.
  for (int dataSet = 0; dataSet < kDataSets; ++dataSet) {
    setDataSetOffered(memory, dataSet, true);
    for (int line = 0; line < kFieldLines; ++line) {
      // length 20, conversion 0, offset 0, disabled field of type 0, row, column 1
      const auto row = static_cast<std::uint8_t>(line + 1);
      setFieldRecord(memory, dataSet, line, {20, 0, 0, 0x80, row, 1, 0, 0});
    }
  }
  setNetMask(memory, {255, 255, 255, 0});
  setPosExtendedSupport(memory, true);
  memory.image[0x1B01] = '0';  // send-data baud code: first entry of the list
  fillFactorySettings(memory.settings);
  memory.screenText.fill(' ');
  fillTestPicture(memory.scanPicture);
  return memory;
}

bool loadImageFile(UnitMemory& memory, std::span<const std::uint8_t> content) {
  // The size is checked before any copy, so content of the wrong size leaves both arrays
  // untouched.
  if (content.size() != kImageFileSize) return false;
  std::copy_n(content.begin(), kImageSize, memory.image.begin());
  std::copy_n(content.begin() + kImageSize, kSettingsSize, memory.settings.begin());
  return true;
}

Bytes imageFileBytes(const UnitMemory& memory) {
  Bytes bytes(memory.image.begin(), memory.image.end());
  bytes.insert(bytes.end(), memory.settings.begin(), memory.settings.end());
  return bytes;
}

}  // namespace unitsim
