/*
 * Drives the model functions behind the video dialog. ParseWholeNumber and StrictWholeNumber read
 * typed numbers, and CheckVideoInput turns four texts and five switches into VideoSettings or
 * nothing. BuildVideoBlock lays those settings into the unit's 64-byte block, ResetVideoInput
 * restores the start values, and SpinVideoEdit steps one edit. The cases pin the ranges 0 to 255
 * for the first two edits, 0 to 3750 for the third and 0 to 4096 for the fourth.
 */
#include <gtest/gtest.h>

#include "model/video_settings.h"
#include "model/whole_number.h"

// The video signal dialog's logic without a window: the range check of
// "------>", the block for the unit and the spin buttons' steps.
namespace {

// Starts from the start input, so the switches keep their start values and only the four texts
// change.
VideoInput Texts(const char* brightness, const char* contrast, const char* chroma, const char* luma) {
  VideoInput input = InitialVideoInput();
  input.texts = {brightness, contrast, chroma, luma};
  return input;
}

TEST(WholeNumber, AcceptsDecimalWithLeadingBlanksAndOneSign) {
  struct Case {
    const char* text;
    std::optional<int32_t> value;
  };
  // Leading blanks and one sign are allowed, but not a trailing or inner blank or a hex prefix; a
  // value past the int32 range, such as 2147483648, gives nothing.
  const Case cases[] = {
      {"0", 0},           {"750", 750},        {"  12", 12},     {"+5", 5},
      {"-5", -5},         {"-0", 0},           {"", {}},         {"   ", {}},
      {"abc", {}},        {"12 ", {}},         {"1 2", {}},      {"+-5", {}},
      {"--5", {}},        {"-", {}},           {"0x10", {}},     {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},        {"2147483648", {}}, {"99999999999999999999", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseWholeNumber(c.text), c.value) << '"' << c.text << '"';
}

TEST(WholeNumber, StrictConversionNamesTheTextItRejects) {
  EXPECT_EQ(StrictWholeNumber(" 42"), 42);
  try {
    StrictWholeNumber("1a");
    ADD_FAILURE() << "no error";
  } catch (const EConvertError& error) {
    // The message quotes the rejected text as typed.
    EXPECT_STREQ(error.what(), "'1a' is not a valid integer value");
  }
  EXPECT_THROW(StrictWholeNumber(""), EConvertError);
}

TEST(VideoInputCheck, BothEndsOfEveryRangePassAndNothingBeyond) {
  struct Case {
    VideoInput input;
    bool passes;
  };
  const Case cases[] = {
      {Texts("255", "0", "3750", "4096"), true},
      {Texts("0", "255", "0", "0"), true},
      {Texts("128", "128", "750", "1630"), true},
      {Texts("256", "128", "750", "1630"), false},
      {Texts("-1", "128", "750", "1630"), false},
      {Texts("128", "256", "750", "1630"), false},
      {Texts("128", "-1", "750", "1630"), false},
      {Texts("128", "128", "3751", "1630"), false},
      {Texts("128", "128", "-20", "1630"), false},
      {Texts("128", "128", "750", "4097"), false},
      {Texts("128", "128", "750", ""), false},
      {Texts("", "128", "750", "1630"), false},
      {Texts("abc", "128", "750", "1630"), false},
      {Texts("128", "12x", "750", "1630"), false},
  };
  for (const auto& c : cases) {
    const auto& t = c.input.texts;
    EXPECT_EQ(CheckVideoInput(c.input).has_value(), c.passes) << t[0] << ' ' << t[1] << ' ' << t[2] << ' ' << t[3];
  }
}

TEST(VideoInputCheck, KeepsTheNumbersAndTheSwitches) {
  // A leading blank and a plus sign still pass, giving 7 and 9.
  VideoInput input = Texts(" 7", "+9", "20", "4096");
  input.switches = {true, false, false, true, true};
  const auto settings = CheckVideoInput(input);
  ASSERT_TRUE(settings);
  EXPECT_EQ(settings->values, (std::array<int32_t, 4>{7, 9, 20, 4096}));
  EXPECT_EQ(settings->switches, input.switches);
}

TEST(VideoBlockLayout, ValuesAtTheirOffsetsHighByteFirstAndZerosAfterTheSwitches) {
  VideoSettings settings;
  settings.values = {255, 0, 750, 4096};
  settings.switches = {true, false, true, false, true};
  const VideoBlock block = BuildVideoBlock(settings);
  ASSERT_EQ(block.size(), 64u);
  // The first two values take one byte each at offsets 0 and 1, the last two take two bytes each
  // from offsets 2 and 4, and the five switches follow as 0 or 1 at offsets 6 to 10.
  EXPECT_EQ(block[0], 0xFF);
  EXPECT_EQ(block[1], 0x00);
  EXPECT_EQ(block[2], 0x02);  // 750 = 0x02EE
  EXPECT_EQ(block[3], 0xEE);
  EXPECT_EQ(block[4], 0x10);  // 4096 = 0x1000
  EXPECT_EQ(block[5], 0x00);
  EXPECT_EQ(block[6], 1);
  EXPECT_EQ(block[7], 0);
  EXPECT_EQ(block[8], 1);
  EXPECT_EQ(block[9], 0);
  EXPECT_EQ(block[10], 1);
  for (size_t i = 11; i < 64; ++i) EXPECT_EQ(block[i], 0) << i;
}

TEST(VideoBlockLayout, TheStartValuesAsTheUnitGetsThem) {
  const auto settings = CheckVideoInput(InitialVideoInput());
  ASSERT_TRUE(settings);
  const VideoBlock block = BuildVideoBlock(*settings);
  // The start values 128, 128, 750 and 1630 give 0x02EE and 0x065E for the two-byte fields, and
  // the switches start as off, off, on, on, off.
  const uint8_t head[11] = {128, 128, 0x02, 0xEE, 0x06, 0x5E, 0, 0, 1, 1, 0};
  EXPECT_TRUE(std::equal(head, head + 11, block.begin()));
}

TEST(VideoReset, DefaultsWithTheAutomaticPllAsItWas) {
  for (bool pll : {false, true}) {
    VideoInput changed = Texts("3", "4", "5", "6");
    // Only the fifth switch is kept through a reset; the other four switches and all texts return
    // to the start values.
    changed.switches = {true, true, false, false, pll};
    const VideoInput reset = ResetVideoInput(changed);
    EXPECT_EQ(reset.texts, (std::array<std::string, 4>{"128", "128", "750", "1630"}));
    EXPECT_EQ(reset.switches, (std::array<bool, 5>{false, false, true, true, pll}));
  }
}

TEST(VideoSpin, StepsWithinTheRangeAndActsOnlyWhereTheClickMay) {
  constexpr auto Up = SpinDirection::Up;
  constexpr auto Down = SpinDirection::Down;
  struct Case {
    int edit;
    SpinDirection direction;
    const char* text;
    std::optional<std::string> result;
  };
  // Steps are 5 for edits 0 and 1 and 20 for edits 2 and 3, clamped to the range: 252 up gives 255
  // and 10 down gives 0. Text already outside the range gives nothing. At the top, edits 0 and 1
  // give nothing while edits 2 and 3 give the top again, as 3750 up gives 3750; edit 0 going down
  // from 0 gives nothing.
  const Case cases[] = {
      {0, Down, "3", "0"},      {0, Down, "0", {}},       {0, Up, "252", "255"},   {0, Up, "255", {}},
      {0, Up, "254", "255"},    {0, Up, "0", "5"},        {0, Down, "255", "250"}, {0, Up, "300", {}},
      {0, Down, "300", {}},     {0, Up, "-1", {}},        {1, Up, "128", "133"},   {1, Down, "1", "0"},
      {2, Up, "3740", "3750"},  {2, Up, "3750", "3750"},  {2, Up, "3751", {}},     {2, Down, "750", "730"},
      {2, Down, "3750", "3730"}, {3, Down, "10", "0"},    {3, Up, "4090", "4096"}, {3, Up, "4096", "4096"},
      {3, Down, "4097", {}},    {3, Up, " +20", "40"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SpinVideoEdit(c.edit, c.direction, c.text), c.result)
        << "edit " << c.edit << (c.direction == Up ? " up " : " down ") << c.text;
}

TEST(VideoSpin, ATextThatIsNoWholeNumberIsAConversionError) {
  // Text that is no whole number throws rather than returning nothing, which keeps it apart from a
  // click out of range.
  for (const char* text : {"", "abc", "1.5", "12 "}) {
    EXPECT_THROW(SpinVideoEdit(0, SpinDirection::Up, text), EConvertError) << text;
    EXPECT_THROW(SpinVideoEdit(3, SpinDirection::Down, text), EConvertError) << text;
  }
}

}  // namespace
