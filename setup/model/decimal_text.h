#pragma once

#include <cstdint>
#include <string>

// The text of an edit as a whole decimal number, leading blanks and a sign
// allowed; `otherwise` when it is not one or does not fit 32 bits.
int32_t DecimalOr(const std::string& text, int32_t otherwise);
