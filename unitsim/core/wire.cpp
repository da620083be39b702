/*
 * Maps commands to and from their table words by linear search, and builds the escape-prefixed
 * command record and the two-byte acknowledgement.
 */
#include "core/wire.h"

#include <algorithm>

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
  const auto word = wordOf(command);
  // Every byte starts as escape; the word then overwrites all but the first.
  Bytes bytes(word.size() + 1, kEscape);
  std::copy(word.begin(), word.end(), bytes.begin() + 1);
  return bytes;
}

Bytes acknowledgement() { return {kEscape, kAcknowledge}; }

}  // namespace unitsim::wire
