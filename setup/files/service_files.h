#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/unit_memory.h"

struct SetupState;

// The character set file (.zsz): exactly 3584 raw bytes. Fills `buffer` and
// returns true only when the whole file was read; otherwise the buffer keeps
// the character set loaded before.
bool LoadCharsetFile(const std::string& path, std::array<uint8_t, kCharsetSize>& buffer);

// The firmware file (.ldr): fewer than 32768 raw bytes, the rest of the buffer
// zero. Once the file is open the buffer is zeroed; it takes the file's bytes
// and true is returned only when the file is short enough and read whole.
bool LoadFirmwareFile(const std::string& path, std::array<uint8_t, kFirmwareBufferSize>& buffer);

// "&Zeichensatz laden" and "&Firmware" before the upload: the file dialog in
// StartDirectory, then the chosen file into CharsetBuffer or FirmwareBuffer
// as above. False, silently, when the user cancels or the file will not do.
bool ChooseCharsetFile(SetupState& state);
bool ChooseFirmwareFile(SetupState& state);
