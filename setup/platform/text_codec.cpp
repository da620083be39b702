/*
 * Converts between Windows-1252 byte strings and QString through AnsiToUnicode and UnicodeToAnsi,
 * one unit at a time, so every result that is returned has exactly as many units as its input.
 */
#include "platform/text_codec.h"

#include "model/ansi_text.h"

QString FromAnsi(const std::string& text) {
  QString result;
  result.reserve(static_cast<qsizetype>(text.size()));
  for (char c : text) result.append(QChar(static_cast<char16_t>(AnsiToUnicode(static_cast<unsigned char>(c)))));
  return result;
}

std::string ToAnsi(const QString& text) {
  std::string result;
  result.reserve(static_cast<size_t>(text.size()));
  for (QChar c : text) {
    // A negative result marks a character the code page cannot hold.
    const int byte = UnicodeToAnsi(c.unicode());
    result.push_back(byte < 0 ? '?' : static_cast<char>(byte));
  }
  return result;
}

std::optional<std::string> ToAnsiExact(const QString& text) {
  std::string result;
  result.reserve(static_cast<size_t>(text.size()));
  for (QChar c : text) {
    const int byte = UnicodeToAnsi(c.unicode());
    if (byte < 0) return std::nullopt;
    result.push_back(static_cast<char>(byte));
  }
  return result;
}
