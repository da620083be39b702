#pragma once

#include <cstdint>
#include <ctime>
#include <span>
#include <string>

#include "model/unit_memory.h"

// ClockBlock: day, month, year modulo 100, hour, minute, second as two ASCII
// digits each in bytes 0..11; bytes 12..63 keep what the buffer held.
void FillClockBlock(std::span<uint8_t, kBlockSize> block, const std::tm& now);

// The info reply's two blocks as the dialog shows them: the stored
// configuration name (from byte 16 up to a 0 byte, at most 20 bytes) and the
// programming date and time from bytes 48..52 as "dd.mm.yy  hh:mm".
std::string InfoConfigName(std::span<const uint8_t, kSettingsBlockSize> settings);
std::string InfoProgrammingDate(std::span<const uint8_t, kSettingsBlockSize> settings);
