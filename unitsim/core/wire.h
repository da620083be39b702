#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// The unit's side of the serial protocol, written out here on purpose rather
// than shared with the setup tool: a wrong constant on either side then shows
// up as a failed exchange instead of agreeing with itself.
namespace unitsim {

using Bytes = std::vector<std::uint8_t>;

namespace wire {

inline constexpr std::uint8_t kEscape = 0x1B;
inline constexpr std::uint8_t kAcknowledge = 0x06;
inline constexpr std::size_t kRecordSize = 15;  // escape + 14 characters
inline constexpr std::size_t kWordSize = 14;
inline constexpr std::size_t kBlockSize = 64;

inline constexpr std::size_t kImageBlocks = 256;
inline constexpr std::size_t kSettingsBlocks = 2;
inline constexpr std::size_t kTextBlocks = 10;
// The text read-back carries one block more than the unit holds.
inline constexpr std::size_t kTextReadBlocks = 11;
inline constexpr std::size_t kCharsetBlocks = 56;
inline constexpr std::size_t kFirmwareBlocks = 512;

inline constexpr std::size_t kZoneBytes = 210;
inline constexpr std::size_t kScramblerBytes = 8;
inline constexpr std::size_t kScanLineBytes = 352;
inline constexpr std::size_t kScanLines = 280;

enum class Command {
  Program,          // image blocks follow
  ProgramSettings,  // settings blocks follow
  ProgramText,      // screen-text blocks follow
  ReadImage,
  ReadSettings,     // also the info request
  ReadText,
  SetClock,
  Video,
  Charset,
  Firmware,
  Fuses,
  ZonesWrite,
  TimerWrite,
  ZonesRead,
  TimerRead,
  ScanStart,
  ScanLine,
};

struct CommandWord {
  Command command;
  std::string_view word;
};

inline constexpr std::array<CommandWord, 17> kCommandWords = {{
    {Command::Program, "QVX2000PROMxxx"},
    {Command::ProgramSettings, "QVX2000EEPRxxx"},
    {Command::ProgramText, "QVXMASKxxxxxxx"},
    {Command::ReadImage, "PROMREADqvxxxx"},
    {Command::ReadSettings, "EEPROMREADxxxx"},
    {Command::ReadText, "FLASHREADqvxxx"},
    {Command::SetClock, "TIMEQVXxxxxxxx"},
    {Command::Video, "QVXFLASHVIDEOx"},
    {Command::Charset, "QVXFLASHFONTxx"},
    {Command::Firmware, "QVXFLASHFIRMxx"},
    {Command::Fuses, "FUSESETQVXxxxx"},
    {Command::ZonesWrite, "QVXSCRWRITExxx"},
    {Command::TimerWrite, "QVXTIMERWRITEx"},
    {Command::ZonesRead, "QVXSCRREADxxxx"},
    {Command::TimerRead, "QVXTIMERREADxx"},
    {Command::ScanStart, "QVXSCANSTARTxx"},
    {Command::ScanLine, "QVXSCANxxxxxxx"},
}};

std::optional<Command> commandFromWord(std::string_view word);
std::string_view wordOf(Command command);
// The 15 bytes of a command record: escape, then the word.
Bytes record(Command command);
Bytes acknowledgement();

}  // namespace wire
}  // namespace unitsim
