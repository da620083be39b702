#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/faults.h"

namespace unitsim {

// What the command line of qvx-unitsim asks for.
struct ProgramOptions {
  int baud = 0;                // 0 = replies leave at once
  std::string imagePath;       // empty = factory memory
  std::string scanPicturePath; // empty = the built-in test picture
  std::string linkPath;        // empty = no symbolic link to the terminal
  int abandonAfterMs = 2000;
  bool verbose = false;
  bool help = false;
  Faults faults;
};

struct ParsedOptions {
  std::optional<ProgramOptions> options;  // empty when the line is wrong
  std::string error;
};

// The arguments after the program name; "--name value" and "--name=value" both work.
ParsedOptions parseOptions(std::span<const std::string_view> args);
std::string usageText();

}  // namespace unitsim
