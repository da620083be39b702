/*
 * Turns the video dialog's controls into values the unit can take, and works out what the spin
 * buttons do. CheckVideoInput accepts the four texts only when every one parses within its rule's
 * range, and BuildVideoBlock packs the result into the 64-byte block.
 */
#include "model/video_settings.h"

#include <algorithm>

#include "model/whole_number.h"

VideoInput InitialVideoInput() {
  return VideoInput{{"128", "128", "750", "1630"}, {false, false, true, true, false}};
}

VideoInput ResetVideoInput(const VideoInput& current) {
  VideoInput reset = InitialVideoInput();
  // Switch 4 is the automatic PLL, the only control a reset leaves as it was.
  reset.switches[4] = current.switches[4];
  return reset;
}

std::optional<VideoSettings> CheckVideoInput(const VideoInput& input) {
  VideoSettings settings;
  for (int i = 0; i < kVideoEditCount; ++i) {
    const auto value = ParseWholeNumber(input.texts[i]);
    // One bad edit rejects the whole input: chroma "3751" is above its maximum of 3750, and "-1"
    // or "abc" fail in the same way.
    if (!value || *value < 0 || *value > kVideoEditRules[i].max) return std::nullopt;
    settings.values[i] = *value;
  }
  settings.switches = input.switches;
  return settings;
}

VideoBlock BuildVideoBlock(const VideoSettings& settings) {
  const auto& v = settings.values;
  VideoBlock block{};
  block[0] = static_cast<uint8_t>(v[0]);
  block[1] = static_cast<uint8_t>(v[1]);
  // Chroma and luma can exceed one byte, so they go high byte first: luma 1630 (0x65E) becomes
  // 0x06 then 0x5E.
  block[2] = static_cast<uint8_t>(v[2] >> 8);
  block[3] = static_cast<uint8_t>(v[2]);
  block[4] = static_cast<uint8_t>(v[3] >> 8);
  block[5] = static_cast<uint8_t>(v[3]);
  for (int i = 0; i < kVideoSwitchCount; ++i) block[6 + i] = settings.switches[i] ? 1 : 0;
  return block;
}

std::optional<std::string> SpinVideoEdit(int edit, SpinDirection direction, const std::string& text) {
  const VideoEditRule& rule = kVideoEditRules[edit];
  const int32_t n = StrictWholeNumber(text);
  if (direction == SpinDirection::Up) {
    // Up with contrast 254 gives min(259, 255) = 255, and a further click gives nothing because
    // 255 is above upActsTo. Down with 3 gives max(-2, 0) = 0, and down with 0 gives nothing.
    if (n < 0 || n > rule.upActsTo) return std::nullopt;
    return std::to_string(std::min(n + rule.step, rule.max));
  }
  if (n < 1 || n > rule.max) return std::nullopt;
  return std::to_string(std::max(n - rule.step, 0));
}
