#include <gtest/gtest.h>

#include "config_lines.h"
#include "files/config_file.h"
#include "model/setup_state.h"
#include "temp_dir.h"

namespace {

using namespace config_lines;

struct ConfigReadFixture : ::testing::Test {
  SetupState s;
  TempDir dir;
  std::vector<std::string> lines = DefaultLines();
  std::vector<std::string> messages;

  void SetUp() override {
    s.ui.showMessage = [this](const std::string& text) { messages.push_back(text); };
  }
  // Line(1) is lines[0]. Valid only for n from 1 to the current size of lines.
  std::string& Line(int n) { return lines[n - 1]; }
  void Read(const std::string& end = "\n") { ReadConfigFile(s, Join(lines, end), dir.path()); }

  // An image offering the data sets in `flags`, with a net mask of 255.255.0.0
  // and data field 1 of every data set of type 2, conversion 3, offset 4.
  void WriteImage(const std::string& name, std::array<uint8_t, 4> flags) {
    std::string bytes(16512, '\0');
    for (int d = 0; d < 4; ++d) {
      // One byte per data set; the tests below show that a 1 here enables that data set's button
      // and makes it eligible to be edited.
      bytes[0x1B30 + d] = char(flags[d]);
      // Sets the type byte of every field's 8-byte record to 0xFF. ReadConfigFile turns that into
      // type -1, as setFieldType[1][1] shows.
      for (int f = 0; f < 16; ++f) bytes[0x1C52 + 0x100 * d + 8 * f + 3] = char(0xFF);
      // Each data set has a 0x100-byte block with 8 bytes per field. For field 1 the bytes at
      // offsets 1, 2 and 3 become conversion 3, offset 4 and type 2.
      const int rec = 0x1C52 + 0x100 * d;
      bytes[rec + 0] = 6;
      bytes[rec + 1] = 3;
      bytes[rec + 2] = 4;
      bytes[rec + 3] = 2;
    }
    bytes[0x1B38] = char(150);
    bytes[0x1B39] = char(255);
    bytes[0x1B3A] = char(255);
    dir.Write(name, bytes);
  }
};

TEST_F(ConfigReadFixture, HandBuiltFileLandsInItsMembers) {
  // The first caption line: 39 commas split it into 40 captions. Here "A" and "&&" are kept as
  // they stand, the captions in between are empty, and "z" is the 40th.
  Line(2) = "A,&&," + std::string(37, ',') + "z";
  Line(17) = std::string(39, ',') + "\xF6";
  Line(18) = "5," + Repeat("0", 638) + ",18";
  Line(22) = "1," + Repeat("0", 17);
  Line(24) = "7," + Repeat("0", 17);
  Line(31) = "Beschreibung 1";
  // Without an image, offsets and conversions from the file are not kept (0 and -1). Types are
  // kept only for fields 16 and 17; data field types read as -1.
  Line(25 + 25) = Repeat("9", 16);            // offsets of data set 1: skipped
  Line(26 + 25) = Repeat("3", 16);            // conversions: skipped
  Line(27 + 25) = Repeat("5", 16) + ",7,8";   // types: only date and time kept
  Line(28 + 75) = Repeat("0", 17) + ",33";    // data set 3, time column
  Line(46 + 75) = "letzte";
  Line(122) = "1";
  Line(125) = "1";
  Line(127) = "99";
  Line(128) = "10.0.0.1";
  Line(129) = "8080";
  Line(131) = "-7";
  Line(132) = "257";  // stored as a byte
  Line(138) = "-1";
  Line(140) = "53";
  Line(145) = "ab~c";
  Line(149) = "1,2,3,4,5,6,7,8,9,10";
  Line(159) = "zehn";
  Line(160) = "0,0,0,0,0,0,0,0,0,7";
  Line(162) = "1";
  Line(163) = "255.255.255.0";
  Read();
  const jix& c = s.Config;
  EXPECT_EQ(s.cellPanels[0].caption, "A");
  EXPECT_EQ(s.cellPanels[1].caption, "&&");
  EXPECT_EQ(s.cellPanels[2].caption, "");
  EXPECT_EQ(s.cellPanels[39].caption, "z");
  EXPECT_EQ(s.cellPanels[639].caption, "\xF6");
  EXPECT_EQ(c.cellField[0][0], 5);
  EXPECT_EQ(c.cellField[639][0], 18);
  EXPECT_EQ(c.setFieldEnabled[0][0], 1);
  EXPECT_EQ(c.setFieldLength[0][0], 7);
  EXPECT_EQ(c.setFieldDescription[0][0], "Beschreibung 1");
  EXPECT_EQ(c.setFieldOffset[0][1], 0);
  EXPECT_EQ(c.setFieldConversion[0][1], -1);
  EXPECT_EQ(c.setFieldType[0][1], -1);
  EXPECT_EQ(c.setFieldType[16][1], 7);
  EXPECT_EQ(c.setFieldType[17][1], 8);
  EXPECT_EQ(c.setFieldColumn[17][3], 33);
  EXPECT_EQ(c.setFieldDescription[15][3], "letzte");
  EXPECT_EQ(c.dstOff, 1);
  EXPECT_EQ(c.handshakeIndex, 1);
  EXPECT_EQ(c.baudIndex, 99);
  EXPECT_EQ(c.ipAddress, (Arr<int32_t, 4>{10, 0, 0, 1}));
  EXPECT_EQ(c.ipPort, 8080);
  EXPECT_EQ(c.reserved2, -7);
  EXPECT_EQ(s.PosSettings.tillNumber, 1);
  EXPECT_EQ(s.PosSettings.colour, 255);
  EXPECT_EQ(c.sendBaudCode, 53);
  EXPECT_EQ(c.posStartText, "ab~c");
  EXPECT_EQ(c.posKeywordLength[9], 10);
  EXPECT_EQ(c.posKeywordText[9], "zehn");
  EXPECT_EQ(c.posKeywordAction[9], 7);
  EXPECT_EQ(c.posSpaceMode, 1);
  EXPECT_EQ(c.netMask, (Arr<int32_t, 4>{255, 255, 255, 0}));
  // The editor shows data set 0 at the end.
  EXPECT_EQ(s.currentDataSet, 0);
  // Once data set 0 is shown, its description, cell tags and the IP label are copied out into the
  // editor.
  EXPECT_EQ(c.fieldDescription[0], "Beschreibung 1");
  EXPECT_EQ(s.cellPanels[0].tag, 5);
  EXPECT_EQ(s.labels.Label32, "10.0.0.1");
}

// The same lines are read with LF and then with CRLF endings, starting from a fresh state each
// time. Both reads must give equal configurations and grids, with the net mask on the last line
// parsed under both endings.
TEST_F(ConfigReadFixture, CrLfReadsLikeLf) {
  Line(2) = "a,b" + std::string(38, ',');
  Line(31) = "text";
  Line(128) = "1.2.3.4";
  Line(163) = "255.0.0.0";
  Read();
  SetupState lf = s;
  s = SetupState{};
  Read("\r\n");
  EXPECT_EQ(s.Config, lf.Config);
  EXPECT_EQ(s.cellPanels, lf.cellPanels);
  EXPECT_EQ(s.Config.netMask[0], 255);
}

// Each tail gives the mask expected from it. The 9s set before each read show that every case
// overwrites the earlier mask, and the row stays visible in every case because an image is loaded.
TEST_F(ConfigReadFixture, NetMaskRule) {
  const struct {
    std::vector<std::string> tail;  // replaces line 163 onward; empty: a file of 162 lines
    Arr<int32_t, 4> mask;
  } cases[] = {
      {{}, {255, 255, 0, 0}},
      {{""}, {255, 255, 0, 0}},
      {{"1.2.3.4"}, {1, 2, 3, 4}},
      {{"1000.2.3.4"}, {255, 2, 3, 4}},
      {{"1.2"}, {1, 2, 0, 0}},
      {{"1.2.3.4.5"}, {1, 2, 3, 4}},
      {{"1.2.3.4567"}, {1, 2, 3, 0}},
      {{"...", "ignored"}, {0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    WriteImage("unit.bin", {1, 0, 0, 0});
    lines = DefaultLines();
    Line(1) = "unit.bin";
    lines.resize(162);
    lines.insert(lines.end(), c.tail.begin(), c.tail.end());
    s.Config.netMask = {9, 9, 9, 9};
    Read();
    EXPECT_EQ(s.Config.netMask, c.mask) << (c.tail.empty() ? "162 lines" : c.tail[0]);
    EXPECT_TRUE(s.netMaskRowVisible);
  }
}

TEST_F(ConfigReadFixture, ImageDecidesTypesOffsetsConversionsAndTheDataSet) {
  WriteImage("unit.bin", {0, 1, 1, 0});
  Line(1) = "unit.bin";
  Line(25 + 25) = Repeat("9", 16);
  Read();
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(s.CursorState.imageLoaded, 1);
  EXPECT_EQ(s.currentDataSet, 1);
  EXPECT_FALSE(s.lineControls[34].enabled);
  EXPECT_TRUE(s.lineControls[35].checked);
  EXPECT_EQ(s.Config.setFieldOffset[0][1], 4);
  EXPECT_EQ(s.Config.setFieldConversion[0][1], 3);
  EXPECT_EQ(s.Config.setFieldType[0][1], 2);
  EXPECT_EQ(s.Config.fieldType[0], 2);
  EXPECT_EQ(s.Config.setFieldType[1][1], -1);
  EXPECT_EQ(s.Config.setFieldLength[0][1], 0);  // the file's length wins
}

// The image decides which data-set buttons are enabled; the first enabled one
// is edited, data set 0 when the image offers none.
TEST_F(ConfigReadFixture, OpeningEditsTheFirstOfferedDataSet) {
  const struct {
    std::array<uint8_t, 4> flags;
    int current;
  } cases[] = {{{0, 0, 0, 0}, 0}, {{0, 0, 0, 1}, 3}, {{1, 1, 1, 1}, 0}};
  for (const auto& c : cases) {
    WriteImage("unit.bin", c.flags);
    Line(1) = "unit.bin";
    // Starting from 2 shows that the read chooses the data set anew rather than keeping the
    // previous one.
    s.currentDataSet = 2;
    Read();
    EXPECT_EQ(s.currentDataSet, c.current) << c.current;
    for (int d = 0; d < 4; ++d) {
      EXPECT_EQ(s.lineControls[34 + d].enabled, c.flags[d] == 1) << d;
      EXPECT_EQ(s.lineControls[34 + d].checked, d == c.current) << d;
    }
  }
}

// A missing image is not an error: binName takes the new name, and the values from an earlier
// image stay in place, imageLoaded included.
TEST_F(ConfigReadFixture, MissingImageKeepsEarlierValuesAndNoMessage) {
  s.Config.setFieldOffset[3][2] = 12;
  s.CursorState.imageLoaded = 1;
  Line(1) = "missing.bin";
  Read();
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(s.Config.binName, "missing.bin");
  EXPECT_EQ(s.Config.setFieldOffset[3][2], 12);
  EXPECT_EQ(s.CursorState.imageLoaded, 1);
}

TEST_F(ConfigReadFixture, ImageOfWrongSizeStillReadsTheRest) {
  dir.Write("short.bin", std::string(100, '\0'));
  s.MessageTable[msgConfigImageBad] = "bad";
  Line(1) = "short.bin";
  Line(123) = "9";
  Read();
  EXPECT_EQ(messages, std::vector<std::string>{"bad"});
  EXPECT_EQ(s.CursorState.imageLoaded, 0);
  EXPECT_EQ(s.Config.holdTimeData, 9);
}

// Lines past the end read as empty: numbers become 0 and texts become empty, overwriting the
// earlier values. The net mask here keeps its earlier value.
TEST_F(ConfigReadFixture, FileEndingEarlyReadsAsEmptyLines) {
  s.Config.holdTimeData = 5;
  s.PosSettings.tillNumber = 9;
  s.Config.posStartText = "old";
  s.Config.netMask = {1, 2, 3, 4};
  lines.resize(30);
  Read();
  EXPECT_EQ(s.Config.holdTimeData, 0);
  EXPECT_EQ(s.PosSettings.tillNumber, 0);
  EXPECT_EQ(s.Config.posStartText, "");
  EXPECT_EQ(s.Config.netMask, (Arr<int32_t, 4>{1, 2, 3, 4}));
}

TEST_F(ConfigReadFixture, CtrlZEndsAFileOfAnotherTool) {
  Line(122) = "1";
  Line(50) = "before\x1A" "after";
  Line(123) = "9";
  Read();
  EXPECT_EQ(s.Config.setFieldDescription[3][1], "");  // line 50 ends at the Ctrl-Z
  EXPECT_EQ(s.Config.dstOff, 0);
  EXPECT_EQ(s.Config.holdTimeData, 0);
}

// With more than 640 pieces, the last item takes "3,3" and reads its leading 3. With fewer, the
// missing items become 0, overwriting the 7 set below. The last of 40 captions takes the rest of
// its line, commas included.
TEST_F(ConfigReadFixture, LongCellTableAndOddPieceCounts) {
  Line(18) = Repeat("18", 640);  // 1,919 characters
  Line(19) = "1,2";               // fewer pieces: the rest read as 0
  Line(20) = Repeat("3", 641);    // more pieces: the last item reads its first
  Line(3) = "a,b";                // fewer captions
  Line(4) = std::string(39, ',') + "x,y";  // the last caption takes the rest
  Line(123) = "4";
  s.Config.cellField[5][1] = 7;
  Read();
  EXPECT_EQ(s.Config.cellField[0][0], 18);
  EXPECT_EQ(s.Config.cellField[639][0], 18);
  EXPECT_EQ(s.Config.cellField[1][1], 2);
  EXPECT_EQ(s.Config.cellField[5][1], 0);
  EXPECT_EQ(s.Config.cellField[639][2], 3);
  EXPECT_EQ(s.cellPanels[41].caption, "b");
  EXPECT_EQ(s.cellPanels[42].caption, "");
  EXPECT_EQ(s.cellPanels[119].caption, "x,y");
  EXPECT_EQ(s.Config.holdTimeData, 4);
}

// Numbers beyond int32 stop at INT32_MAX and INT32_MIN. Bytes with no digits give 0, and a list of
// empty items gives 0 for each item.
TEST_F(ConfigReadFixture, AnyBytesInNumberLines) {
  Line(123) = "99999999999999";
  Line(124) = "-99999999999999";
  Line(125) = "\xff\xfe";
  Line(149) = ",,,,,,,,,,,,,,";
  Read();
  EXPECT_EQ(s.Config.holdTimeData, 2147483647);
  EXPECT_EQ(s.Config.holdTimeRelay, -2147483647 - 1);
  EXPECT_EQ(s.Config.handshakeIndex, 0);
  EXPECT_EQ(s.Config.posKeywordLength[9], 0);
}

}  // namespace
