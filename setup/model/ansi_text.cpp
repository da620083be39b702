/*
 * Converts between Windows-1252 bytes and Unicode, and between Windows-1252 paths and the UTF-8
 * names the file system uses. Only bytes 0x80..0x9F need the table; every other byte is its own
 * code point. NativePath sends each byte through AnsiToUnicode and AppendUtf8, and AnsiFromNative
 * decodes UTF-8 and maps each code point back through UnicodeToAnsi.
 */
#include "model/ansi_text.h"

#include <array>

namespace {

// Code points of the bytes 0x80..0x9F; the rest of the code page equals Latin-1.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Writes at most three bytes, which is enough for every code point AnsiToUnicode yields; 0x20AC
// becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

}  // namespace

char32_t AnsiToUnicode(unsigned char byte) {
  if (byte >= 0x80 && byte <= 0x9F) return kHighControls[byte - 0x80];
  return byte;
}

int UnicodeToAnsi(char32_t c) {
  // Code points for the 0x80..0x9F bytes are found by searching the table by value; 0x81 is found
  // at index 1 and gives byte 0x81.
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
  for (size_t i = 0; i < kHighControls.size(); ++i)
    if (kHighControls[i] == c) return static_cast<int>(0x80 + i);
  return -1;
}

std::filesystem::path NativePath(std::string_view ansiPath) {
  std::string utf8;
  utf8.reserve(ansiPath.size());
  for (char byte : ansiPath) AppendUtf8(utf8, AnsiToUnicode(static_cast<unsigned char>(byte)));
  return std::filesystem::path(utf8);
}

std::string AnsiFromNative(const std::filesystem::path& nativePath) {
  const std::string utf8 = nativePath.string();
  std::string ansi;
  ansi.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    // Four-byte sequences decode to code points above 0xFFFF, which UnicodeToAnsi rejects, so each
    // shows as a single "?".
    const size_t length = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : (lead & 0xF8) == 0xF0 ? 4 : 0;
    char32_t c = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
    bool valid = length > 0 && i + length <= utf8.size();
    for (size_t k = 1; valid && k < length; ++k) {
      const auto next = static_cast<unsigned char>(utf8[i + k]);
      valid = (next & 0xC0) == 0x80;
      c = (c << 6) | (next & 0x3F);
    }
    const int byte = valid ? UnicodeToAnsi(c) : -1;
    ansi.push_back(byte < 0 ? '?' : static_cast<char>(byte));
    // A broken sequence moves on by only one byte, so each stray byte becomes its own "?".
    i += valid ? length : 1;
  }
  return ansi;
}
