/*
 * Converts between grid captions and the unit's character codes through the nine-pair table, which
 * is searched in both directions. It also builds field record type bytes and moves point-of-sale
 * text fields in and out.
 */
#include "model/memory_layout.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// The nine characters the unit keeps at codes of its own: {Windows-1252, unit}.
constexpr std::array<std::pair<uint8_t, uint8_t>, 9> kUnitChars{{
    {0xB0, 0x80},  // °
    {0x80, 0x82},  // €
    {0xE4, 0x83},  // ä
    {0xC4, 0x84},  // Ä
    {0xF6, 0x85},  // ö
    {0xD6, 0x86},  // Ö
    {0xFC, 0x87},  // ü
    {0xDC, 0x88},  // Ü
    {0xDF, 0x89},  // ß
}};

}  // namespace

uint8_t EncodeCellChar(const std::string& caption) {
  // An empty caption is sent as a space, while a code of 0 decodes to an empty cell.
  if (caption.empty()) return 0x20;
  const auto ch = static_cast<uint8_t>(caption[0]);
  for (const auto& [windows, unit] : kUnitChars)
    if (ch == windows) return unit;
  // Only the caption's first byte is sent, so "&&" becomes a single '&'.
  return ch;
}

std::string DecodeCellChar(uint8_t code) {
  if (code == 0) return {};
  // A read-back '&' is doubled, as the grid keeps it.
  if (code == '&') return "&&";
  for (const auto& [windows, unit] : kUnitChars)
    if (code == unit) return std::string(1, static_cast<char>(windows));
  return std::string(1, static_cast<char>(code));
}

uint8_t EncodeTypeByte(uint8_t current, int32_t type, int32_t enabled) {
  if (current == mem::kTypeNoField) return current;
  const auto low = static_cast<uint8_t>(type);
  // A disabled field adds 0x80: type 3 becomes 0x83.
  return enabled == 1 ? low : static_cast<uint8_t>(low + mem::kTypeDisabled);
}

void WriteTildeText(std::span<uint8_t> field, const std::string& text, int32_t length) {
  std::fill(field.begin(), field.end(), 0);
  // A negative length writes nothing and leaves the field all zeros.
  const size_t count = std::min({static_cast<size_t>(std::max(length, 0)), field.size(), text.size()});
  for (size_t i = 0; i < count; ++i) field[i] = text[i] == '~' ? 0 : static_cast<uint8_t>(text[i]);
}

std::string ReadTildeText(std::span<const uint8_t> field, uint8_t length) {
  const size_t count = std::min<size_t>(length, field.size());
  std::string text(count, '\0');
  // Each 0 byte reads back as '~', the reverse of writing.
  for (size_t i = 0; i < count; ++i) text[i] = field[i] == 0 ? '~' : static_cast<char>(field[i]);
  return text;
}
