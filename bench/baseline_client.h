#pragma once

#include <cstdint>
#include <span>
#include <string>

// The least a client can do on this link: the tool's side of programming and
// read-back over plain POSIX calls, with no event loop, no windows and no
// buffering of its own. It sends the same records and blocks in the same
// order, keeps the same protocol waits (the drain before the first record,
// the second after programming's last acknowledgement), and writes the next
// item the moment the awaited reply has been read. Returns the time from
// opening the port to closing it in milliseconds, or a negative value when
// the unit did not answer.
//
// The phases, when asked for: from the start to the first record written,
// from there to the last reply read, and from that reply to the end.
struct BaselinePhases {
  double startMs = 0, exchangeMs = 0, endMs = 0;
};

struct BaselineProgramData {
  std::span<const uint8_t> image;     // 256 blocks
  std::span<const uint8_t> settings;  // 2 blocks
  std::span<const uint8_t> text;      // 10 blocks
};

double BaselineProgram(const std::string& portPath, const BaselineProgramData& data, BaselinePhases* phases = nullptr);
double BaselineReadBack(const std::string& portPath, BaselinePhases* phases = nullptr);

// The same sequences through QSerialPort and Qt's event loop, with nothing
// else in that loop and no windows: what Qt and its serial class cost by
// themselves on this machine, the floor under the tool's own figures.
double QtFloorProgram(const std::string& portPath, const BaselineProgramData& data, BaselinePhases* phases = nullptr);
double QtFloorReadBack(const std::string& portPath, BaselinePhases* phases = nullptr);
