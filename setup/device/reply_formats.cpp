/*
 * Formats the clock block sent to the unit and the info reply's fields shown in the dialog. Each
 * value becomes two decimal digits, with a leading 0 below 10.
 */
#include "device/reply_formats.h"

#include <cstdio>

#include "model/memory_layout.h"

namespace {

// Stores value modulo 100 as two ASCII digits; a negative value wraps too, so -1 gives "99".
void PutTwoDigits(uint8_t* at, int value) {
  const int v = ((value % 100) + 100) % 100;
  at[0] = static_cast<uint8_t>('0' + v / 10);
  at[1] = static_cast<uint8_t>('0' + v % 10);
}

// A byte as decimal text, with a leading 0 below 10.
std::string TwoDigitText(uint8_t value) {
  std::string text = std::to_string(value);
  return value < 10 ? "0" + text : text;
}

}  // namespace

// tm_year counts from 1900, so 124 is sent as "24"; the month is 0-based and gets 1 added.
void FillClockBlock(std::span<uint8_t, kBlockSize> block, const std::tm& now) {
  PutTwoDigits(&block[0], now.tm_mday);
  PutTwoDigits(&block[2], now.tm_mon + 1);
  PutTwoDigits(&block[4], now.tm_year);
  PutTwoDigits(&block[6], now.tm_hour);
  PutTwoDigits(&block[8], now.tm_min);
  PutTwoDigits(&block[10], now.tm_sec);
}

std::string InfoConfigName(std::span<const uint8_t, kSettingsBlockSize> settings) {
  std::string name;
  // Stops at the first 0 byte or after kNameMax bytes, whichever comes first.
  for (size_t i = mem::kName; i < mem::kName + mem::kNameMax && settings[i] != 0; ++i)
    name.push_back(static_cast<char>(settings[i]));
  return name;
}

std::string InfoProgrammingDate(std::span<const uint8_t, kSettingsBlockSize> settings) {
  std::string p[5];
  for (int i = 0; i < 5; ++i) p[i] = TwoDigitText(settings[mem::kStampDay + i]);
  char text[64];
  // %2s sets a minimum width and cuts nothing, so a stored byte of 100 or more prints as three
  // digits. Bytes 5, 3, 24, 9, 7 give "05.03.24  09:07".
  std::snprintf(text, sizeof text, "%2s.%2s.%2s  %2s:%2s", p[0].c_str(), p[1].c_str(), p[2].c_str(),
                p[3].c_str(), p[4].c_str());
  return text;
}
