#pragma once

struct SetupState;

// Turning the unit's memory (DeviceImage, SettingsBlock, TextMask) into the
// configuration. A byte that fails its range check is ignored: the member
// keeps what it had.

// Settings bytes 41..4A: summer time, the unit's serial port, hold times, the
// date and time positions.
void DecodeUnitSettings(SetupState& state);
// With the net-mask marker: the net mask, and the network dialog's net-mask
// row shown; without it: the row hidden and the net mask left alone.
void ApplyNetMaskMarker(SetupState& state);
// Data-set flags (and the data-set buttons' enabled state) and the four field
// tables into DataSetFields; placement and descriptions are not touched.
void DecodeFieldTables(SetupState& state);
// The lowest data set the unit offers becomes the current one, its data
// fields go into the editor and the line controls follow them.
void SelectOfferedDataSet(SetupState& state);
// The send-data settings from image bytes 1B00..1B03, taken as they are; a
// read-back runs it before DecodeDeviceImage.
void DecodeSendData(SetupState& state);
// The whole decoding at the end of a read-back.
void DecodeDeviceImage(SetupState& state);
// The point-of-sale extended block; run only for units that support it.
void DecodePosExtended(SetupState& state);
