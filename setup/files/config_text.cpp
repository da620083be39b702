/*
 * Reads and writes the small pieces of the configuration file: the text before Ctrl-Z, lines,
 * separated items, decimal numbers and escaped texts. Escaping and unescaping share Escapable and
 * EscapedByte, so only escapes of bytes a line cannot carry are decoded, and both sides must use
 * the same cellCaption.
 */
#include "files/config_text.h"

#include <algorithm>
#include <limits>

namespace {

constexpr char kCtrlZ = 0x1A;

bool Escapable(uint8_t ch, bool cellCaption) {
  return ch == '\n' || ch == '\r' || ch == kCtrlZ || ch == '&' || (cellCaption && ch == ',');
}

int HexValue(char ch) {
  if (ch >= '0' && ch <= '9') return ch - '0';
  if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
  if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
  return -1;
}

// The byte that "&XY" at text[i] stands for, or -1 when it is no escape.
int EscapedByte(std::string_view text, size_t i, bool cellCaption) {
  // Two characters must follow the '&'; lower-case hex is read too. "&41" stays literal, as 'A' is
  // not escapable, and "&2C" decodes only in cell captions.
  if (text[i] != '&' || i + 2 >= text.size()) return -1;
  const int high = HexValue(text[i + 1]);
  const int low = HexValue(text[i + 2]);
  if (high < 0 || low < 0) return -1;
  const int byte = high * 16 + low;
  return Escapable(static_cast<uint8_t>(byte), cellCaption) ? byte : -1;
}

bool IsSpace(char ch) { return ch == ' ' || (ch >= '\t' && ch <= '\r'); }

}  // namespace

std::string_view ConfigFileText(std::string_view bytes) { return bytes.substr(0, bytes.find(kCtrlZ)); }

std::vector<std::string_view> SplitConfigLines(std::string_view bytes) {
  bytes = ConfigFileText(bytes);
  std::vector<std::string_view> lines;
  // A final LF adds no empty line: "a\n\n" gives "a" and "", while "a\n" gives only "a".
  while (!bytes.empty()) {
    const size_t lf = bytes.find('\n');
    std::string_view line = bytes.substr(0, lf);
    if (lf != std::string_view::npos && !line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (lf == std::string_view::npos) break;
    bytes.remove_prefix(lf + 1);
  }
  return lines;
}

std::vector<std::string_view> SplitItems(std::string_view line, char separator, size_t items) {
  std::vector<std::string_view> pieces;
  while (pieces.size() + 1 < items) {
    const size_t cut = line.find(separator);
    if (cut == std::string_view::npos) break;
    pieces.push_back(line.substr(0, cut));
    line.remove_prefix(cut + 1);
  }
  // items 0 gives no pieces; with items 3, "1,2,3,4" gives "1", "2" and "3,4".
  if (items > 0) pieces.push_back(line);
  return pieces;
}

int32_t ParseConfigNumber(std::string_view piece) {
  size_t i = 0;
  while (i < piece.size() && IsSpace(piece[i])) ++i;
  bool negative = false;
  if (i < piece.size() && (piece[i] == '+' || piece[i] == '-')) negative = piece[i++] == '-';
  constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
  constexpr int64_t kMin = std::numeric_limits<int32_t>::min();
  int64_t value = 0;
  for (; i < piece.size() && piece[i] >= '0' && piece[i] <= '9'; ++i)
    value = std::min<int64_t>(value * 10 + (piece[i] - '0'), kMax + 1);
  if (negative) return static_cast<int32_t>(std::max(-value, kMin));
  return static_cast<int32_t>(std::min(value, kMax));
}

std::string EscapeConfigText(std::string_view text, bool cellCaption) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const auto ch = static_cast<uint8_t>(text[i]);
    // A literal '&' is escaped only where it would otherwise decode: "&0A" is written "&260A",
    // which reads back as '&' and "0A".
    const bool escape = ch == '&' ? EscapedByte(text, i, cellCaption) >= 0 : Escapable(ch, cellCaption);
    if (!escape) {
      out += text[i];
      continue;
    }
    out += '&';
    out += kHex[ch >> 4];
    out += kHex[ch & 0xF];
  }
  return out;
}

std::string UnescapeConfigText(std::string_view text, bool cellCaption) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const int byte = EscapedByte(text, i, cellCaption);
    if (byte < 0) {
      out += text[i];
      continue;
    }
    out += static_cast<char>(byte);
    // With the loop's own step this passes the '&' and both digits.
    i += 2;
  }
  return out;
}
