/*
 * Reads decimal text in three ways that all rest on ParseWholeNumber: as an optional value, as a
 * value or an EConvertError, and as a value or a given fallback.
 */
#include "model/whole_number.h"

#include <cctype>
#include <charconv>

std::optional<int32_t> ParseWholeNumber(const std::string& text) {
  size_t start = text.find_first_not_of(' ');
  if (start == std::string::npos) return std::nullopt;
  const bool negative = text[start] == '-';
  if (negative || text[start] == '+') ++start;
  // from_chars would take a second sign; only digits may follow the first.
  if (start == text.size() || !std::isdigit(static_cast<unsigned char>(text[start]))) return std::nullopt;
  // The digits are read into 64 bits, so "-2147483648" fits before the 32-bit check. A run of
  // digits too long even for int64 makes from_chars report an error.
  int64_t magnitude = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data() + start, end, magnitude);
  // Anything after the digits is rejected, so "12 " and "12a" give nothing.
  if (error != std::errc() || stop != end) return std::nullopt;
  const int64_t value = negative ? -magnitude : magnitude;
  if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return static_cast<int32_t>(value);
}

int32_t StrictWholeNumber(const std::string& text) {
  if (const auto value = ParseWholeNumber(text)) return *value;
  throw EConvertError("'" + text + "' is not a valid integer value");
}

int32_t DecimalOr(const std::string& text, int32_t otherwise) {
  return ParseWholeNumber(text).value_or(otherwise);
}
