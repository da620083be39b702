#pragma once

#include <cstdint>
#include <string>

#include "core/wire.h"

namespace unitsim {

// Where a received block was stored.
enum class Area { Image, Settings, ScreenText, Charset, Firmware, Video, Clock, Zones, Scrambler };

// One thing the unit heard, in arrival order.
struct Received {
  enum class Kind {
    Command,          // a known command record; text holds its 14 characters
    UnknownCommand,   // escape + 14 characters that name no command
    Acknowledgement,
    Block,            // data of an exchange: area and index say where it went
    Stray,            // bytes outside any record, dropped
    Abandoned,        // the exchange was given up after a silent spell
  };
  Kind kind = Kind::Stray;
  std::string text{};
  Area area = Area::Image;
  int index = 0;
  // False for a block that came after the unit had stopped (Faults::stopAfterBlocks).
  bool stored = true;
  Bytes bytes{};
  std::int64_t atMs = 0;
};

}  // namespace unitsim
