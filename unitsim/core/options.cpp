/*
 * Turns command-line arguments into ProgramOptions. Each option that takes a value maps, in one
 * static table, to a setter closure. The closure is built from a member pointer, parses the text,
 * and stores the result only when parsing succeeds. parseOptions walks the arguments in order. It
 * handles the two flags itself, splits "--name=value" forms, and otherwise takes the next argument
 * as the value. The first unknown name, missing value or bad value stops parsing with an error and
 * no options. When an option repeats, the last value wins.
 */
#include "core/options.h"

#include <charconv>
#include <functional>
#include <map>

namespace unitsim {
namespace {

// Accepts only a whole non-negative decimal int. "12ms" fails because parsing stops before the
// end. "-5" parses but is rejected as negative. A number too large for int makes from_chars report
// an error, and empty text fails.
std::optional<int> parseCount(std::string_view text) {
  int value = 0;
  const auto* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || at != end || value < 0) return std::nullopt;
  return value;
}

// Pairs of hexadecimal digits, e.g. "1b15".
std::optional<Bytes> parseHex(std::string_view text) {
  // Odd lengths are rejected up front. Each pair of digits is then parsed on its own in base 16,
  // so "1b15" gives {0x1B, 0x15} and a pair such as "1g" fails. Empty text yields no bytes and
  // counts as success.
  if (text.size() % 2 != 0) return std::nullopt;
  Bytes bytes;
  for (std::size_t i = 0; i < text.size(); i += 2) {
    std::uint8_t value = 0;
    const auto* end = text.data() + i + 2;
    const auto [at, error] = std::from_chars(text.data() + i, end, value, 16);
    if (error != std::errc() || at != end) return std::nullopt;
    bytes.push_back(value);
  }
  return bytes;
}

using Setter = std::function<bool(ProgramOptions&, std::string_view)>;

// The returned setter writes the chosen int member only when the text parses, and reports success
// or failure to parseOptions.
Setter count(int ProgramOptions::*member) {
  return [member](ProgramOptions& options, std::string_view text) {
    const auto value = parseCount(text);
    if (value) options.*member = *value;
    return value.has_value();
  };
}

Setter faultCount(int Faults::*member) {
  return [member](ProgramOptions& options, std::string_view text) {
    const auto value = parseCount(text);
    if (value) options.faults.*member = *value;
    return value.has_value();
  };
}

// Replaces the whole byte list, so "--extra=" with an empty value sets no extra bytes.
Setter faultBytes(Bytes Faults::*member) {
  return [member](ProgramOptions& options, std::string_view text) {
    const auto value = parseHex(text);
    if (value) options.faults.*member = *value;
    return value.has_value();
  };
}

// Stores even an empty value, but reports failure. parseOptions then returns an error and drops
// the options, so the empty string is never used.
Setter text(std::string ProgramOptions::*member) {
  return [member](ProgramOptions& options, std::string_view value) {
    options.*member = std::string(value);
    return !value.empty();
  };
}

const std::map<std::string_view, Setter>& valueOptions() {
  // Built once, on first use. The keys are views of string literals, so they stay valid for the
  // life of the program.
  static const std::map<std::string_view, Setter> options{
      {"--baud", count(&ProgramOptions::baud)},
      {"--image", text(&ProgramOptions::imagePath)},
      {"--link", text(&ProgramOptions::linkPath)},
      {"--scan-picture", text(&ProgramOptions::scanPicturePath)},
      {"--abandon-after", count(&ProgramOptions::abandonAfterMs)},
      {"--silent-at", faultCount(&Faults::silentAtStep)},
      {"--wrong-reply-at", faultCount(&Faults::wrongReplyAtStep)},
      {"--wrong-reply", faultBytes(&Faults::wrongReply)},
      {"--late-at", faultCount(&Faults::lateReplyAtStep)},
      {"--late-ms", faultCount(&Faults::lateReplyMs)},
      {"--delay", faultCount(&Faults::delayMs)},
      {"--split",
       [](ProgramOptions& options, std::string_view value) {
         const auto size = parseCount(value);
         if (size) options.faults.splitSize = static_cast<std::size_t>(*size);
         return size.has_value();
       }},
      {"--split-gap", faultCount(&Faults::splitGapMs)},
      {"--extra", faultBytes(&Faults::extraBytes)},
      {"--stop-after", faultCount(&Faults::stopAfterBlocks)},
  };
  return options;
}

}  // namespace

ParsedOptions parseOptions(std::span<const std::string_view> args) {
  ProgramOptions options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string_view name = args[i];
    // The flags only match exactly, so "--verbose=1" falls through. It is then split to
    // "--verbose", which is not in the table, and is reported as unknown.
    if (name == "--verbose") {
      options.verbose = true;
      continue;
    }
    if (name == "--help" || name == "-h") {
      options.help = true;
      continue;
    }
    std::optional<std::string_view> value;
    // Splits at the first '=', so the value may itself contain '='. For example, "--link=/a=b"
    // sets the path "/a=b".
    if (const auto equals = name.find('='); equals != std::string_view::npos) {
      value = name.substr(equals + 1);
      name = name.substr(0, equals);
    }
    const auto setter = valueOptions().find(name);
    if (setter == valueOptions().end()) return {std::nullopt, "unknown option " + std::string(name)};
    if (!value) {
      if (i + 1 == args.size()) return {std::nullopt, std::string(name) + " needs a value"};
      // The next argument is taken as the value even when it looks like an option. For example,
      // "--image --verbose" sets imagePath to "--verbose".
      value = args[++i];
    }
    // The first bad value ends parsing. Options set earlier in the walk are thrown away with the
    // rest.
    if (!setter->second(options, *value)) {
      return {std::nullopt, "bad value for " + std::string(name) + ": " + std::string(*value)};
    }
  }
  return {options, {}};
}

std::string usageText() {
  return "usage: qvx-unitsim [options]\n"
         "Serves a simulated display unit on a new pseudo-terminal and prints its path.\n"
         "  --baud N             pace replies at N baud, 10 bits per byte (0 = no pacing)\n"
         "  --image FILE         load memory and settings from a 16512-byte image file\n"
         "  --scan-picture FILE  send this picture when scanned: 98560 raw luminance bytes\n"
         "                       (280 lines of 352) or a 352 x 280 binary PGM\n"
         "  --link PATH          also make PATH a symbolic link to the terminal\n"
         "  --abandon-after MS   give up an exchange after MS of silence (0 = never; 2000)\n"
         "  --silent-at STEP     send no reply at reply number STEP\n"
         "  --wrong-reply-at STEP  send the wrong reply in place of reply number STEP\n"
         "  --wrong-reply HEX    the wrong reply (default 1b15)\n"
         "  --late-at STEP       send reply number STEP late\n"
         "  --late-ms MS         how late (default 2500)\n"
         "  --delay MS           wait MS before every reply\n"
         "  --split N            send replies in pieces of N bytes\n"
         "  --split-gap MS       time between the pieces\n"
         "  --extra HEX          bytes sent behind every reply\n"
         "  --stop-after N       fall silent after N blocks of an exchange\n"
         "  --verbose            report the commands received on standard error\n";
}

}  // namespace unitsim
