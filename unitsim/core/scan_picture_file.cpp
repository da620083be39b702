/*
 * Loads the picture the unit sends when scanned. Content starting with "P5" always goes to the PGM
 * reader, and anything else must be exactly one raw picture. loadPgm reads width, height and
 * maximum through headerNumber, which shares a read position with it. Every check comes before the
 * single transform that writes the picture, so a rejected file changes nothing.
 */
#include "core/scan_picture_file.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace unitsim {
namespace {

// Reads the header's next number, skipping whitespace and # comments.
std::optional<int> headerNumber(std::span<const std::uint8_t> content, std::size_t& at) {
  // A comment runs up to the newline, and the newline is then skipped as whitespace on the next
  // pass.
  while (at < content.size()) {
    if (content[at] == '#') {
      while (at < content.size() && content[at] != '\n') ++at;
    } else if (std::isspace(content[at])) {
      ++at;
    } else {
      break;
    }
  }
  // Fails at the end of the content or on any non-digit, including a sign.
  if (at >= content.size() || !std::isdigit(content[at])) return std::nullopt;
  int value = 0;
  while (at < content.size() && std::isdigit(content[at]) && value < 100000) value = value * 10 + (content[at++] - '0');
  return value;
}

bool loadPgm(UnitMemory& memory, std::span<const std::uint8_t> content) {
  // Reading starts right after the "P5" magic.
  std::size_t at = 2;
  const auto width = headerNumber(content, at);
  const auto height = headerNumber(content, at);
  const auto maxValue = headerNumber(content, at);
  if (!width || !height || !maxValue) return false;
  if (*width != static_cast<int>(wire::kScanLineBytes) || *height != static_cast<int>(wire::kScanLines)) return false;
  // A maximum of 0 would divide by zero in the scaling below. Maxima above 255 mean two-byte
  // samples, which are not read.
  if (*maxValue < 1 || *maxValue > 255) return false;
  // Exactly one whitespace character ends the header.
  if (at >= content.size() || !std::isspace(content[at])) return false;
  // Only the single whitespace byte is skipped, so a first pixel that happens to equal a
  // whitespace byte still counts as data.
  ++at;
  // The check above ensures at <= size, so the subtraction cannot wrap. Bytes beyond the picture
  // are ignored.
  if (content.size() - at < kScanPictureSize) return false;
  std::transform(content.begin() + at, content.begin() + at + kScanPictureSize, memory.scanPicture.begin(),
                 [max = *maxValue](std::uint8_t v) {
                   // Samples above the maximum are clamped to it. With a maximum of 15, a sample
                   // of 1 becomes 1 * 255 / 15 = 17 and a sample of 15 becomes 255.
                   return static_cast<std::uint8_t>(std::min(v, static_cast<std::uint8_t>(max)) * 255 / max);
                 });
  return true;
}

}  // namespace

bool loadScanPicture(UnitMemory& memory, std::span<const std::uint8_t> content) {
  if (content.size() >= 2 && content[0] == 'P' && content[1] == '5') return loadPgm(memory, content);
  // Raw content has no header, so only its exact length identifies it.
  if (content.size() != kScanPictureSize) return false;
  std::copy(content.begin(), content.end(), memory.scanPicture.begin());
  return true;
}

}  // namespace unitsim
