/*
 * Parses an edit's text as a whole 32-bit decimal number. " 12" and " +7" parse; "12 " and "1e3"
 * give the fallback.
 */
#include "model/decimal_text.h"

#include <charconv>

int32_t DecimalOr(const std::string& text, int32_t otherwise) {
  size_t start = text.find_first_not_of(' ');
  if (start == std::string::npos) return otherwise;
  if (text[start] == '+') ++start;
  int32_t value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data() + start, end, value);
  return error == std::errc() && stop == end ? value : otherwise;
}
