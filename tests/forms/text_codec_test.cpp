/*
 * Checks the conversion between single bytes and Unicode in both directions: all 256 byte values
 * round-trip, chosen bytes map to their characters, and characters with no byte become '?'.
 */
#include <gtest/gtest.h>

#include "platform/text_codec.h"

TEST(TextCodec, EveryByteSurvivesTheRoundTrip) {
  std::string all;
  // Holds each byte value once, so a decoded length of 256 shows that no byte was dropped or
  // merged.
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  const QString text = FromAnsi(all);
  ASSERT_EQ(text.size(), 256);
  EXPECT_EQ(ToAnsi(text), all);
}

TEST(TextCodec, MapsTheCodePageCharacters) {
  struct Case {
    unsigned char byte;
    char16_t unicode;
  } cases[] = {
      {0x41, u'A'},    {0x80, 0x20AC}, {0x8A, 0x0160}, {0x96, 0x2013}, {0x9F, 0x0178},
      {0xA0, 0x00A0},  {0xC4, 0x00C4}, {0xD6, 0x00D6}, {0xE4, 0x00E4}, {0xFC, 0x00FC},
      {0xDF, 0x00DF},  {0xFF, 0x00FF},
  };
  for (const Case& c : cases) {
    const std::string byte(1, static_cast<char>(c.byte));
    EXPECT_EQ(FromAnsi(byte), QString(QChar(c.unicode))) << int(c.byte);
    EXPECT_EQ(ToAnsi(QString(QChar(c.unicode))), byte) << int(c.byte);
  }
}

TEST(TextCodec, CharactersOutsideTheCodePageBecomeQuestionMarks) {
  EXPECT_EQ(ToAnsi(QString::fromUtf8("a\u0394b\u4E2D")), "a?b?");
}
