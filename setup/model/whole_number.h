#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

// The text as a whole decimal number: leading blanks and one sign allowed,
// nothing after the digits, within 32 bits. Nothing when it is not one.
std::optional<int32_t> ParseWholeNumber(const std::string& text);

// The error of the strict conversion; its message names the text.
class EConvertError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

// The strict conversion: the number, or EConvertError.
int32_t StrictWholeNumber(const std::string& text);

// The number, or `otherwise` when the text is not one.
int32_t DecimalOr(const std::string& text, int32_t otherwise);
