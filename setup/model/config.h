#pragma once

#include <array>
#include <cstdint>
#include <string>

// Field index f: 0..15 are the data fields of screen lines 1..16, 16 the date
// field, 17 the time field. Arrays of 18 cover every field, arrays of 16 only
// the data fields. Two-dimensional arrays are [field][data set] and
// [cell][data set], so the four data sets of one field lie side by side.
inline constexpr int kFieldCount = 18;
inline constexpr int kDataFieldCount = 16;
inline constexpr int kDateField = 16;
inline constexpr int kTimeField = 17;
inline constexpr int kDataSetCount = 4;
inline constexpr int kCellCount = 640;
inline constexpr int kGridRows = 16;
inline constexpr int kGridColumns = 40;
inline constexpr int kKeywordCount = 10;

template <typename T, int N> using Arr = std::array<T, N>;
template <typename T, int N, int M> using Arr2 = std::array<std::array<T, M>, N>;

// The whole editable configuration of the unit. Members in the order of the
// configuration record; every number is a 32-bit signed integer and every text
// Windows-1252 bytes. A value-initialised record is the "all zero" state that
// exists before the main window sets the defaults.
struct jix {
  std::string binName;

  // EditorFields: the data set being edited
  Arr<int32_t, kFieldCount> fieldEnabled{};
  Arr<int32_t, kFieldCount> fieldPlaced{};
  Arr<int32_t, kFieldCount> fieldLength{};
  Arr<int32_t, kDataFieldCount> fieldOffset{};
  Arr<int32_t, kDataFieldCount> fieldConversion{};
  Arr<int32_t, kFieldCount> fieldType{};
  Arr<int32_t, kFieldCount> fieldColumn{};
  Arr<int32_t, kFieldCount> fieldRow{};
  Arr<int32_t, kFieldCount> fieldCellPos{};
  Arr<std::string, kDataFieldCount> fieldDescription{};

  // DataSetFields: the same per data set
  Arr2<int32_t, kFieldCount, kDataSetCount> setFieldEnabled{};
  Arr2<int32_t, kFieldCount, kDataSetCount> setFieldPlaced{};
  Arr2<int32_t, kFieldCount, kDataSetCount> setFieldLength{};
  Arr2<int32_t, kDataFieldCount, kDataSetCount> setFieldOffset{};
  Arr2<int32_t, kDataFieldCount, kDataSetCount> setFieldConversion{};
  Arr2<int32_t, kFieldCount, kDataSetCount> setFieldType{};
  Arr2<int32_t, kFieldCount, kDataSetCount> setFieldColumn{};
  Arr2<int32_t, kFieldCount, kDataSetCount> setFieldRow{};
  Arr2<int32_t, kFieldCount, kDataSetCount> setFieldCellPos{};
  Arr2<std::string, kDataFieldCount, kDataSetCount> setFieldDescription{};
  Arr<int32_t, kDataSetCount> dataSetEnabled{};
  Arr2<int32_t, kCellCount, kDataSetCount> cellField{};
  int32_t dstOff = 0;

  // HoldTimes
  int32_t holdTimeData = 0;
  int32_t holdTimeRelay = 0;

  // DeviceInterface: the unit's own serial port, not the PC's
  int32_t handshakeIndex = 0;
  int32_t dataFormatIndex = 0;
  int32_t baudIndex = 0;

  // NetworkSettings
  Arr<int32_t, 4> ipAddress{};
  Arr<int32_t, 4> netMask{};
  int32_t ipPort = 0;
  int32_t reserved1 = 0;
  int32_t reserved2 = 0;

  // SendDataSettings
  int32_t sendEnabled = 0;
  int32_t sendBaudCode = 0;
  int32_t sendBefore = 0;
  int32_t sendAfter = 0;

  // PosExtendedSettings
  int32_t posLimit40 = 0;
  int32_t posStartLength = 0;
  std::string posStartText;
  int32_t posShowHeader = 0;
  int32_t posEndLength = 0;
  std::string posEndText;
  Arr<int32_t, kKeywordCount> posKeywordLength{};
  Arr<std::string, kKeywordCount> posKeywordText{};
  Arr<int32_t, kKeywordCount> posKeywordAction{};
  int32_t posMaxSpaces = 0;
  int32_t posSpaceMode = 0;

  bool operator==(const jix&) const = default;
};

// The seven point-of-sale display bytes kept beside the record. They start
// with the values below; firstLine and transparency start outside their ranges.
struct PosSettingsRecord {
  uint8_t tillNumber = 1;
  uint8_t firstLine = 0;
  uint8_t lineCount = 1;
  uint8_t lineDirection = 1;
  uint8_t background = 0;
  uint8_t transparency = 0;
  uint8_t colour = 0;

  bool operator==(const PosSettingsRecord&) const = default;
};

// The defaults the main window's constructor gives the record. Members it does
// not name (dataSetEnabled, reserved2, the send-data and point-of-sale extended
// settings) keep what they hold.
void SetConfigDefaults(jix& config);
