#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// A command to the unit: ESC and a 14-character word padded with 'x'. There is
// no length, checksum or sequence number anywhere in the protocol.
inline constexpr size_t kCommandRecordSize = 15;
using CommandRecord = std::array<uint8_t, kCommandRecordSize>;

constexpr CommandRecord MakeCommandRecord(std::string_view word) {
  CommandRecord record{};
  record[0] = 0x1B;
  for (size_t i = 0; i < kCommandRecordSize - 1; ++i)
    record[i + 1] = i < word.size() ? static_cast<uint8_t>(word[i]) : uint8_t{'x'};
  return record;
}

// The main unit's records, by their place in the table.
enum CommandIndex {
  cmdProgram = 0,         // "QVX2000PROMxxx"
  cmdProgramSettings = 1, // "QVX2000EEPRxxx"
  cmdReadSettings = 2,    // "EEPROMREADxxxx", during a read-back
  cmdProgramText = 3,     // "QVXMASKxxxxxxx"
  cmdReadText = 4,        // "FLASHREADqvxxx"
  cmdScanLine = 5,        // "QVXSCANxxxxxxx"
  cmdTimerWrite = 6,      // "QVXTIMERWRITEx"
  cmdTimerRead = 7,       // "QVXTIMERREADxx"
  cmdInfo = 8,            // "EEPROMREADxxxx", the info request
  cmdReadImage = 9,       // "PROMREADqvxxxx"
  cmdFuses = 10,          // "FUSESETQVXxxxx"
  cmdCharset = 11,        // "QVXFLASHFONTxx"
  cmdVideo = 12,          // "QVXFLASHVIDEOx"
  cmdFirmware = 13,       // "QVXFLASHFIRMxx"
  cmdClock = 14,          // "TIMEQVXxxxxxxx"
  kCommandCount
};

extern const std::array<CommandRecord, kCommandCount> CommandTable;

// The privacy window's own records.
extern const CommandRecord ZoneWriteRecord;  // "QVXSCRWRITExxx"
extern const CommandRecord ZoneReadRecord;   // "QVXSCRREADxxxx"
extern const CommandRecord ScanStartRecord;  // "QVXSCANSTARTxx"

// Sent by the unit for every record or block it accepts, and by the tool for
// every block it receives in the read-back and the info exchange.
inline constexpr std::array<uint8_t, 2> Acknowledgement{0x1B, 0x06};
