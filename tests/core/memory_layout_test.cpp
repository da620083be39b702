/*
 * Checks how the setup state is turned into unit bytes. Single captions map to the unit's
 * character codes and back, and the field type byte and tilde texts in fixed fields are encoded.
 * The writers fill the device image, settings block and text mask from the jix configuration and
 * the cell panels. Most writer tests prefill bytes around the written area to show that nothing
 * outside it changes.
 */
#include <gtest/gtest.h>

#include "model/memory_layout.h"
#include "model/memory_write.h"
#include "model/port_bytes.h"
#include "model/setup_state.h"

namespace {

TEST(CellChars, EncodeAndDecode) {
  const struct {
    std::string caption;
    uint8_t code;
    std::string back;  // the caption the code decodes to
  } cases[] = {
      {"\xB0", 0x80, "\xB0"},  // °
      {"\x80", 0x82, "\x80"},  // €
      {"\xE4", 0x83, "\xE4"},  // ä
      {"\xC4", 0x84, "\xC4"},  // Ä
      {"\xF6", 0x85, "\xF6"},  // ö
      {"\xD6", 0x86, "\xD6"},  // Ö
      {"\xFC", 0x87, "\xFC"},  // ü
      {"\xDC", 0x88, "\xDC"},  // Ü
      {"\xDF", 0x89, "\xDF"},  // ß
      {"&&", 0x26, "&&"},
      {"A", 0x41, "A"},
      {" ", 0x20, " "},
      {"\x81", 0x81, "\x81"},
      {"\x83", 0x83, "\xE4"},  // a code the unit uses for ä goes out unchanged
      {"\x89", 0x89, "\xDF"},
  };
  // Encoding takes the caption's first character, moves the nine listed characters to their unit
  // codes, and reads "&&" as one ampersand. Decoding turns a moved code back, so 0x83 typed as is
  // goes out as 0x83 yet reads back as the moved character.
  for (const auto& c : cases) {
    EXPECT_EQ(EncodeCellChar(c.caption), c.code) << c.caption;
    EXPECT_EQ(DecodeCellChar(c.code), c.back) << int(c.code);
  }
  // An empty caption encodes as a blank, 0x20, and code 0 decodes to an empty caption.
  EXPECT_EQ(EncodeCellChar(""), 0x20);
  EXPECT_EQ(DecodeCellChar(0), "");
}

TEST(CellChars, EveryUnitCodeAndEveryFirstCharacter) {
  // {Windows-1252, unit} of the nine characters the unit keeps elsewhere.
  const std::pair<int, int> moved[] = {{0xB0, 0x80}, {0x80, 0x82}, {0xE4, 0x83}, {0xC4, 0x84}, {0xF6, 0x85},
                                       {0xD6, 0x86}, {0xFC, 0x87}, {0xDC, 0x88}, {0xDF, 0x89}};
  // Every code except the moved ones is its own caption; 0 decodes to nothing and 0x26 to "&&".
  // Code 0x80 shows the two directions differ: it decodes to 0xB0 but encodes to 0x82 when typed.
  // A typed NUL encodes to 0, while an empty caption gives 0x20.
  for (int code = 0; code < 256; ++code) {
    std::string caption(1, static_cast<char>(code));
    int unit = code;
    for (const auto& [windows, own] : moved) {
      if (code == own) caption = std::string(1, static_cast<char>(windows));
      if (code == windows) unit = own;
    }
    if (code == 0) caption.clear();
    if (code == 0x26) caption = "&&";
    EXPECT_EQ(DecodeCellChar(static_cast<uint8_t>(code)), caption) << code;
    const std::string typed(1, static_cast<char>(code));
    EXPECT_EQ(EncodeCellChar(typed), unit) << code;
    EXPECT_EQ(EncodeCellChar(typed + "x"), unit) << code;  // only the first character counts
  }
}

TEST(TypeByte, ProgrammingKeepsNoFieldAndFollowsTheField) {
  const struct {
    uint8_t current;
    int type, enabled;
    uint8_t expected;
  } cases[] = {
      {0x00, 3, 0, 0x83}, {0x83, 3, 1, 0x03}, {0xFF, 3, 1, 0xFF}, {0xFF, -1, 0, 0xFF},
      {0x00, 30, 0, 0x9E}, {0x05, 0, 1, 0x00}, {0x9F, 2, 0, 0x82},
  };
  // A current byte of 0xFF means no field and is kept. Otherwise the result is the type, plus 0x80
  // when enabled is 0, and the current byte's other bits are dropped: 0x9F with type 2 gives 0x82.
  for (const auto& c : cases)
    EXPECT_EQ(EncodeTypeByte(c.current, c.type, c.enabled), c.expected) << int(c.current) << " " << c.type;
}

TEST(TildeText, WriteAndRead) {
  const struct {
    std::string text;
    int length;
    std::vector<uint8_t> field;  // the 6-byte field after writing
    std::string readBack;
  } cases[] = {
      {"ab~c", 4, {0x61, 0x62, 0, 0x63, 0, 0}, "ab~c"},
      {"abcdefgh", 9, {'a', 'b', 'c', 'd', 'e', 'f'}, "abcdef"},  // length above the field
      {"ab", 5, {'a', 'b', 0, 0, 0, 0}, "ab~~~"},                 // length above the text
      {"abc", -3, {0, 0, 0, 0, 0, 0}, "~~~~~~"},  // length byte 253: the field only
      {"abc", 2, {'a', 'b', 0, 0, 0, 0}, "ab"},
  };
  // The writer clears the whole 6-byte field, then copies the text up to the length, capped at the
  // field, writing each ~ as 0; a negative length copies nothing. Reading takes length bytes,
  // capped at 6, and turns each 0 back into ~. So "ab" with length 5 reads back as "ab~~~".
  for (const auto& c : cases) {
    std::vector<uint8_t> buffer(8, 0xEE);  // guard bytes on both sides
    WriteTildeText(std::span(buffer).subspan(1, 6), c.text, c.length);
    EXPECT_EQ(buffer[0], 0xEE);
    EXPECT_EQ(buffer[7], 0xEE);
    EXPECT_EQ(std::vector<uint8_t>(buffer.begin() + 1, buffer.begin() + 7), c.field) << c.text;
    const uint8_t lengthByte = static_cast<uint8_t>(c.length);
    EXPECT_EQ(ReadTildeText(std::span<const uint8_t>(buffer).subspan(1, 6), lengthByte), c.readBack) << c.text;
  }
}

struct ProgrammingFixture : ::testing::Test {
  SetupState s;
  uint8_t& D(int offset) { return s.DeviceImage[offset]; }
  uint8_t& S(int offset) { return s.SettingsBlock[offset]; }
};

TEST_F(ProgrammingFixture, FieldTablesWriteLengthTypeRowColumnOnly) {
  jix& c = s.Config;
  for (int d = 0; d < 4; ++d)
    for (int f = 0; f < 16; ++f) {
      // Records lie 0x100 apart per data set and 8 bytes apart per field, so 16 fields fill only
      // the first 0x80 bytes of each stride.
      const int rec = 0x1C52 + 0x100 * d + 8 * f;
      for (int b = 0; b < 8; ++b) D(rec + b) = 0x40 + b;
      c.setFieldLength[f][d] = 10 + f;
      c.setFieldType[f][d] = d;
      c.setFieldEnabled[f][d] = f % 2;
      c.setFieldRow[f][d] = 1 + f;
      c.setFieldColumn[f][d] = 257 + d;  // low 8 bits
    }
  D(0x1E52 + 8 * 5 + 3) = 0xFF;  // data set 2, line 6 has no field
  D(0x1C52 + 0x80) = 0x77;       // the stride's other half is the unit's
  WriteFieldTables(s);
  for (int d = 0; d < 4; ++d)
    for (int f = 0; f < 16; ++f) {
      const int rec = 0x1C52 + 0x100 * d + 8 * f;
      EXPECT_EQ(D(rec + 0), 10 + f);
      EXPECT_EQ(D(rec + 1), 0x41);
      EXPECT_EQ(D(rec + 2), 0x42);
      // Odd f is enabled and keeps type d, even f gets 0x80 added, and the 0xFF record stays 0xFF.
      const uint8_t type = (d == 2 && f == 5) ? 0xFF : (f % 2 ? d : d + 0x80);
      EXPECT_EQ(D(rec + 3), type) << d << " " << f;
      EXPECT_EQ(D(rec + 4), 1 + f);
      // Column 257 + d keeps only its low byte, 1 + d.
      EXPECT_EQ(D(rec + 5), 1 + d);
      EXPECT_EQ(D(rec + 6), 0x46);
      EXPECT_EQ(D(rec + 7), 0x47);
    }
  EXPECT_EQ(D(0x1C52 + 0x80), 0x77);
}

TEST_F(ProgrammingFixture, SettingsBlockBytes) {
  jix& c = s.Config;
  S(0x00) = 0xAA;
  S(0x35) = 0xBB;
  S(0x59) = 0xCC;
  S(0x25) = 0xDD;
  c.dstOff = 1;
  c.handshakeIndex = 1;
  c.holdTimeData = 7;
  c.holdTimeRelay = 300;  // low 8 bits: 44
  c.dataFormatIndex = 4;
  c.baudIndex = 9;
  c.fieldColumn[16] = 10;
  c.fieldRow[16] = 3;
  c.fieldColumn[17] = 31;
  c.fieldRow[17] = 16;
  c.ipAddress = {192, 168, 0, 1};
  c.ipPort = 1234;
  EncodePortBytes(s, c.ipPort);
  s.PosSettings = {.tillNumber = 11, .firstLine = 12, .lineCount = 13, .lineDirection = 14,
                   .background = 15, .transparency = 16, .colour = 17};
  WriteSettingsBlock(s, "name.qvx", StampTime{3, 2, 2011, 9, 5});

  // Bytes 0x41 to 0x56 follow the configuration and POS settings. The port 1234 appears as 12 and
  // 34 at 0x57 and 0x58, and the stamp's 2011 shows as 11 at 0x32. The name fills 0x10 onward with
  // a 0 after it, and the four prefilled bytes must survive.
  const std::pair<int, int> expected[] = {
      {0x40, 0x4E}, {0x41, 1},    {0x42, 1},    {0x43, 7},    {0x44, 44},   {0x45, 4},   {0x46, 9},
      {0x47, 10},   {0x48, 3},    {0x49, 31},   {0x4A, 16},   {0x4B, 1},    {0x4C, 11},  {0x4D, 14},
      {0x4E, 12},   {0x4F, 13},   {0x50, 15},   {0x51, 16},   {0x52, 17},   {0x53, 192}, {0x54, 168},
      {0x55, 0},    {0x56, 1},    {0x57, 12},   {0x58, 34},   {0x30, 3},    {0x31, 2},   {0x32, 11},
      {0x33, 9},    {0x34, 5},    {0x10, 'n'},  {0x17, 'x'},  {0x18, 0},    {0x00, 0xAA}, {0x35, 0xBB},
      {0x59, 0xCC}, {0x25, 0xDD},
  };
  for (const auto& [offset, value] : expected) EXPECT_EQ(S(offset), value) << std::hex << offset;
}

TEST_F(ProgrammingFixture, NameFieldCutToTwentyCharacters) {
  for (int i = 0x10; i < 0x30; ++i) S(i) = 0xEE;
  WriteSettingsBlock(s, "abcdefghijklmnopqrstuvwxy", StampTime{});
  // Only 20 bytes are copied, a 0 follows at 0x24, and 0x25, outside the field, is untouched.
  EXPECT_EQ(std::string(reinterpret_cast<char*>(&S(0x10)), 20), "abcdefghijklmnopqrst");
  EXPECT_EQ(S(0x24), 0);
  EXPECT_EQ(S(0x25), 0xEE);
  // An empty name writes just the terminating 0 at 0x10; the rest of the old name stays.
  WriteSettingsBlock(s, "", StampTime{});
  EXPECT_EQ(S(0x10), 0);
  EXPECT_EQ(S(0x11), 'b');
}

TEST_F(ProgrammingFixture, NetMaskAndSendDataGoIntoTheImage) {
  s.Config.netMask = {255, 255, 254, 0};
  s.Config.sendEnabled = 1;
  s.Config.sendBaudCode = '5';
  s.Config.sendBefore = 2;
  s.Config.sendAfter = 3;
  D(0x1B38) = 0;  // written whatever the marker holds
  WriteNetMask(s);
  WriteSendData(s);
  EXPECT_EQ(D(0x1B39), 255);
  EXPECT_EQ(D(0x1B3B), 254);
  EXPECT_EQ(D(0x1B3C), 0);
  EXPECT_EQ(D(0x1B38), 0);
  // The send data fills 0x1B00 to 0x1B03 in the order enabled, baud code, before, after.
  EXPECT_EQ(D(0x1B00), 1);
  EXPECT_EQ(D(0x1B01), '5');
  EXPECT_EQ(D(0x1B02), 2);
  EXPECT_EQ(D(0x1B03), 3);
}

TEST_F(ProgrammingFixture, TextMaskFromCaptions) {
  s.cellPanels[0].caption = "A";
  s.cellPanels[41].caption = "\xE4";
  s.cellPanels[639].caption = "&&";
  WriteTextMask(s);
  EXPECT_EQ(s.TextMask[0], 0x41);
  // A panel with no caption becomes a blank, 0x20.
  EXPECT_EQ(s.TextMask[1], 0x20);
  EXPECT_EQ(s.TextMask[41], 0x83);
  EXPECT_EQ(s.TextMask[639], 0x26);
}

TEST_F(ProgrammingFixture, PosExtendedOnlyForSupportingUnits) {
  jix& c = s.Config;
  c.posStartText = "ab~c";
  c.posStartLength = 4;
  c.posEndText = std::string(40, 'E');
  c.posEndLength = 40;  // above its field
  c.posKeywordText[9] = "key";
  c.posKeywordLength[9] = 200;  // above its text
  c.posKeywordAction[9] = 7;
  c.posLimit40 = 1;
  c.posShowHeader = 1;
  c.posMaxSpaces = 20;
  c.posSpaceMode = 1;
  for (int i = 0x3E00; i < 0x3EE0; ++i) D(i) = 0x55;
  // With the byte at 0x3E1F at 0, the whole area from 0x3E00 to 0x3EDF is left alone.
  D(0x3E1F) = 0;
  WritePosExtended(s);
  for (int i = 0x3E00; i < 0x3EE0; ++i) {
    if (i == 0x3E1F) continue;
    ASSERT_EQ(D(i), 0x55) << std::hex << i;
  }

  D(0x3E1F) = 1;
  // With that byte at 1 the area is written, but 0x3EE0, just past keyword 9's record, must stay.
  D(0x3EE0) = 0x66;
  WritePosExtended(s);
  EXPECT_EQ(D(0x3E00), 4);
  EXPECT_EQ(D(0x3E01), 'a');
  EXPECT_EQ(D(0x3E03), 0);
  EXPECT_EQ(D(0x3E04), 'c');
  EXPECT_EQ(D(0x3E05), 0);
  EXPECT_EQ(D(0x3E1C), 0);
  EXPECT_EQ(D(0x3E1D), 1);
  EXPECT_EQ(D(0x3E1E), 1);
  EXPECT_EQ(D(0x3E1F), 1);
  // The length byte keeps 40, although the end text's field holds only the 28 bytes from 0x3E21 to
  // 0x3E3C.
  EXPECT_EQ(D(0x3E20), 40);
  EXPECT_EQ(D(0x3E21), 'E');
  EXPECT_EQ(D(0x3E3C), 'E');
  EXPECT_EQ(D(0x3E3D), 0x55);  // not the end text's
  EXPECT_EQ(D(0x3E3E), 20);
  EXPECT_EQ(D(0x3E3F), 1);
  const int kw9 = 0x3E40 + 0x10 * 9;
  // Keyword 9's record at 0x3ED0 holds length 200 in its first byte, the text after it, zeros up
  // to byte 14, and the action in its last byte.
  EXPECT_EQ(D(kw9), 200);
  EXPECT_EQ(D(kw9 + 1), 'k');
  EXPECT_EQ(D(kw9 + 3), 'y');
  EXPECT_EQ(D(kw9 + 4), 0);
  EXPECT_EQ(D(kw9 + 14), 0);
  EXPECT_EQ(D(kw9 + 15), 7);
  EXPECT_EQ(D(0x3E40), 0);  // keyword 0: empty
  EXPECT_EQ(D(0x3EE0), 0x66);
}

}  // namespace
