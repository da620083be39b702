#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

// The video signal dialog (unit video) as data. Its values live only in the
// dialog's controls; they reach the unit as one 64-byte VideoBlock.

// Edit1..Edit4: brightness, contrast, chroma, luma.
inline constexpr int kVideoEditCount = 4;
// CheckBox1..CheckBox5: video off, test pattern, colour on, automatic colour,
// automatic PLL.
inline constexpr int kVideoSwitchCount = 5;
inline constexpr int kVideoBlockSize = 64;

using VideoBlock = std::array<uint8_t, kVideoBlockSize>;

// What the controls hold: the edits' texts (Windows-1252) and the ticks.
struct VideoInput {
  std::array<std::string, kVideoEditCount> texts;
  std::array<bool, kVideoSwitchCount> switches{};
  bool operator==(const VideoInput&) const = default;
};

// Values that passed the range check of "------>".
struct VideoSettings {
  std::array<int32_t, kVideoEditCount> values{};
  std::array<bool, kVideoSwitchCount> switches{};
};

// One edit's rule: its range 0..max, its text limit, its spin step and the
// highest number on which "up" still acts.
struct VideoEditRule {
  int32_t max;
  int maxLength;
  int32_t step;
  int32_t upActsTo;
};

inline constexpr std::array<VideoEditRule, kVideoEditCount> kVideoEditRules{{
    {255, 3, 5, 254},
    {255, 3, 5, 254},
    {3750, 4, 20, 3750},
    {4096, 4, 20, 4096},
}};

// The controls when the program starts.
VideoInput InitialVideoInput();

// "R": the defaults, with the automatic PLL switch as it was.
VideoInput ResetVideoInput(const VideoInput& current);

// "------>": every text a whole number within its range, or nothing.
std::optional<VideoSettings> CheckVideoInput(const VideoInput& input);

// The block as it goes to the unit: brightness and contrast one byte each,
// chroma and luma high byte first, the five switches as 1 or 0. The bytes
// after them carry nothing the unit is told to read and go out as zeros.
VideoBlock BuildVideoBlock(const VideoSettings& settings);

enum class SpinDirection { Up, Down };

// A spin button's click on edit 0..3: the new text, or nothing when the
// number lies outside the range the click acts on. The text is read with the
// strict conversion: one that is not a whole number throws EConvertError.
std::optional<std::string> SpinVideoEdit(int edit, SpinDirection direction, const std::string& text);
