#pragma once

#include <string>

struct SetupState;

// The PC's local time as programming stamps it into the settings block.
struct StampTime {
  int day = 1;     // 1..31
  int month = 1;   // 1..12
  int year = 0;    // full year; stored modulo 100
  int hour = 0;
  int minute = 0;
};

// Programming's buffer build, one step each. Every value goes in as its low
// 8 bits; bytes these steps do not name keep what the image holds.

// TextMask from the cell captions, cell k to byte k.
void WriteTextMask(SetupState& state);
// Settings bytes 40..58 from Config, PosSettings and PortBytes, the
// configuration name (at most 20 characters, then 0) and the time stamp.
void WriteSettingsBlock(SetupState& state, const std::string& nameToStamp, const StampTime& localTime);
// Net mask into DeviceImage, whatever the marker holds.
void WriteNetMask(SetupState& state);
// Length, type byte, row and column of every field record of all four data
// sets; conversion, offset and the unit's own bytes stay.
void WriteFieldTables(SetupState& state);
void WriteSendData(SetupState& state);
// The point-of-sale extended block, only for a unit whose support flag is 1.
void WritePosExtended(SetupState& state);
