#include "core/wire.h"

namespace unitsim::wire {

std::optional<Command> commandFromWord(std::string_view word) {
  for (const auto& entry : kCommandWords) {
    if (entry.word == word) return entry.command;
  }
  return std::nullopt;
}

std::string_view wordOf(Command command) {
  for (const auto& entry : kCommandWords) {
    if (entry.command == command) return entry.word;
  }
  return {};
}

Bytes record(Command command) {
  Bytes bytes{kEscape};
  const auto word = wordOf(command);
  bytes.insert(bytes.end(), word.begin(), word.end());
  return bytes;
}

Bytes acknowledgement() { return {kEscape, kAcknowledge}; }

}  // namespace unitsim::wire
