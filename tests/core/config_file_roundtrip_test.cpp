/*
 * Round-trips a configuration through Speichernunter1Click and oeffnen1Click. Fill gives each
 * member its own value, and WriteImage writes the matching image from which the reader takes
 * offsets, conversions and types. Members are compared one by one first, so a failure names the
 * member, and then as a whole jix. RoundTripBytes then puts byte values 1 to 0xFF into texts,
 * descriptions and captions, and checks that OpenConfigFile gives every one of them back without a
 * message.
 */
#include <gtest/gtest.h>

#include "files/config_file.h"
#include "files/config_menu.h"
#include "model/data_sets.h"
#include "model/setup_state.h"
#include "temp_dir.h"

namespace {

// Every member of the configuration gets its own value, the cells captions
// that a line cannot carry as they stand; saved and opened again, the
// configuration and the grid come back as they were.
struct RoundTrip : ::testing::Test {
  SetupState saved;
  TempDir dir;
  int next = 1000;

  // Steps by 7 from 1000 (1007, 1014, ...), so no two members filled from it share a value.
  int Distinct() { return next += 7; }

  void Fill() {
    jix& c = saved.Config;
    c.binName = "unit image.bin";
    for (int d = 0; d < 4; ++d) {
      c.dataSetEnabled[d] = 1;
      for (int f = 0; f < 18; ++f) {
        const bool data = f < 16;
        // Data fields get types 0 to 14 and alternate enabled; fields 16 and 17 get distinct
        // values instead.
        const int type = data ? (f + d) % 15 : Distinct();
        const int enabled = data ? (f + d) % 2 : Distinct();
        c.setFieldType[f][d] = type;
        c.setFieldEnabled[f][d] = enabled;
        c.setFieldPlaced[f][d] = Distinct();
        c.setFieldLength[f][d] = Distinct();
        c.setFieldColumn[f][d] = Distinct();
        c.setFieldRow[f][d] = -Distinct();
        c.setFieldCellPos[f][d] = Distinct();
        if (!data) continue;
        // At most 63 and 163, so each value fits the single image byte it is carried in.
        c.setFieldConversion[f][d] = 4 * f + d;    // bytes of the image
        c.setFieldOffset[f][d] = 100 + 4 * f + d;
        c.setFieldDescription[f][d] = "d" + std::to_string(d) + "f" + std::to_string(f);
      }
    }
    // Data set 0 is what the editor shows: the date field on and placed, the
    // time field off, data fields placed where the check box handler will have
    // placed them, so that loading changes nothing.
    c.setFieldEnabled[16][0] = 1;
    c.setFieldPlaced[16][0] = 1;
    c.setFieldType[16][0] = 0;
    c.setFieldEnabled[17][0] = 0;
    c.setFieldPlaced[17][0] = 0;
    // A data field counts as placed only when it is enabled and its type is 0 or 1.
    for (int f = 0; f < 16; ++f)
      c.setFieldPlaced[f][0] = c.setFieldEnabled[f][0] == 1 && c.setFieldType[f][0] <= 1 ? 1 : 0;
    // Commas, CR, LF, Ctrl-Z and &-sequences must all survive the file. The check after saving
    // shows that no raw Ctrl-Z byte is written.
    c.setFieldDescription[1][0] = "comma, CR\r LF\n Ctrl-Z\x1A &0A &26 &&";
    c.setFieldDescription[2][0] = "ends in CR\r";
    for (int k = 0; k < 640; ++k)
      for (int d = 0; d < 4; ++d) c.cellField[k][d] = (k + 3 * d) % 19;

    const char* captions[] = {",", "\r", "\n", "\x1A", "&&", "&2C", "", "x,y", "\xE4", "&", " ", "~"};
    for (int k = 0; k < 640; ++k)
      saved.cellPanels[k].caption = k < 12 ? captions[k] : std::string(1, static_cast<char>(33 + k % 200));

    c.dstOff = 1;
    c.holdTimeData = Distinct();
    c.holdTimeRelay = Distinct();
    c.handshakeIndex = Distinct();
    c.dataFormatIndex = Distinct();
    c.baudIndex = Distinct();
    c.ipAddress = {Distinct(), -Distinct(), Distinct(), Distinct()};
    c.netMask = {255, -99, 999, 0};  // at most three characters each
    c.ipPort = Distinct();
    c.reserved1 = Distinct();
    c.reserved2 = -Distinct();
    c.sendEnabled = Distinct();
    c.sendBaudCode = Distinct();
    c.sendBefore = Distinct();
    c.sendAfter = Distinct();
    c.posLimit40 = Distinct();
    c.posStartLength = Distinct();
    c.posStartText = "start ~ text, with comma";
    c.posShowHeader = Distinct();
    c.posEndLength = -Distinct();
    c.posEndText = "end\x1A";
    for (int k = 0; k < 10; ++k) {
      c.posKeywordLength[k] = Distinct();
      c.posKeywordText[k] = "kw" + std::to_string(k) + (k == 3 ? "\n" : "");
      c.posKeywordAction[k] = Distinct();
    }
    c.posMaxSpaces = Distinct();
    c.posSpaceMode = Distinct();
    saved.PosSettings = {.tillNumber = 11, .firstLine = 12, .lineCount = 13, .lineDirection = 14,
                         .background = 15, .transparency = 16, .colour = 255};
    // LoadDataSet leaves these to whoever chose the data set.
    for (int f = 0; f < 16; ++f) {
      c.fieldPlaced[f] = c.setFieldPlaced[f][0];
      c.fieldOffset[f] = c.setFieldOffset[f][0];
      c.fieldConversion[f] = c.setFieldConversion[f][0];
      c.fieldType[f] = c.setFieldType[f][0];
    }
    // Builds the grid from data set 0, so the saved state matches what opening the file will show.
    LoadDataSet(saved);
  }

  // The image that goes with it: what the file does not carry comes from here.
  void WriteImage() {
    const jix& c = saved.Config;
    std::string bytes(16512, '\0');
    bytes[0x1B38] = char(150);
    for (int d = 0; d < 4; ++d) {
      // All four data sets are offered. Type 0x80 is added for a disabled field, and the type
      // values of 0 to 14 keep that bit free.
      bytes[0x1B30 + d] = 1;
      for (int f = 0; f < 16; ++f) {
        const int rec = 0x1C52 + 0x100 * d + 8 * f;
        bytes[rec + 0] = 1;
        bytes[rec + 1] = char(c.setFieldConversion[f][d]);
        bytes[rec + 2] = char(c.setFieldOffset[f][d]);
        bytes[rec + 3] = char(c.setFieldType[f][d] + (c.setFieldEnabled[f][d] ? 0 : 0x80));
      }
    }
    dir.Write("unit image.bin", bytes);
  }
};

TEST_F(RoundTrip, EveryMemberAndCellComesBack) {
  Fill();
  WriteImage();
  saved.ui.saveFile = [this](const std::string&, const std::string&, const std::string&) {
    return std::optional<std::string>((dir / "all.qvx").string());
  };
  Speichernunter1Click(saved);
  const std::string bytes = dir.Read("all.qvx");
  // Exactly 163 newline-ended lines, and no raw Ctrl-Z that would cut the file short when read.
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 163);
  EXPECT_EQ(bytes.find('\x1A'), std::string::npos);

  SetupState opened;
  opened.ui.openFile = [this](const std::string&, const std::string&) {
    return std::optional<std::string>((dir / "all.qvx").string());
  };
  // A fresh state is opened through the dialog lambda, and the image is found beside the file
  // under its name containing a space.
  oeffnen1Click(opened);
  const jix& a = saved.Config;
  const jix& b = opened.Config;
  EXPECT_EQ(b.binName, a.binName);
  EXPECT_EQ(b.fieldEnabled, a.fieldEnabled);
  EXPECT_EQ(b.fieldPlaced, a.fieldPlaced);
  EXPECT_EQ(b.fieldLength, a.fieldLength);
  EXPECT_EQ(b.fieldOffset, a.fieldOffset);
  EXPECT_EQ(b.fieldConversion, a.fieldConversion);
  EXPECT_EQ(b.fieldType, a.fieldType);
  EXPECT_EQ(b.fieldColumn, a.fieldColumn);
  EXPECT_EQ(b.fieldRow, a.fieldRow);
  EXPECT_EQ(b.fieldCellPos, a.fieldCellPos);
  EXPECT_EQ(b.fieldDescription, a.fieldDescription);
  EXPECT_EQ(b.setFieldEnabled, a.setFieldEnabled);
  EXPECT_EQ(b.setFieldPlaced, a.setFieldPlaced);
  EXPECT_EQ(b.setFieldLength, a.setFieldLength);
  EXPECT_EQ(b.setFieldOffset, a.setFieldOffset);
  EXPECT_EQ(b.setFieldConversion, a.setFieldConversion);
  EXPECT_EQ(b.setFieldType, a.setFieldType);
  EXPECT_EQ(b.setFieldColumn, a.setFieldColumn);
  EXPECT_EQ(b.setFieldRow, a.setFieldRow);
  EXPECT_EQ(b.setFieldCellPos, a.setFieldCellPos);
  EXPECT_EQ(b.setFieldDescription, a.setFieldDescription);
  EXPECT_EQ(b.dataSetEnabled, a.dataSetEnabled);
  EXPECT_EQ(b.cellField, a.cellField);
  EXPECT_EQ(b.posStartText, a.posStartText);
  EXPECT_EQ(b.posEndText, a.posEndText);
  EXPECT_EQ(b.posKeywordText, a.posKeywordText);
  EXPECT_EQ(b.netMask, a.netMask);
  EXPECT_EQ(b, a);
  EXPECT_EQ(opened.PosSettings, saved.PosSettings);
  for (int k = 0; k < 640; ++k) EXPECT_EQ(opened.cellPanels[k], saved.cellPanels[k]) << "cell " << k;
}

}  // namespace

// Whatever bytes the editor holds in its texts and cells, the file the tool
// writes opens again without being refused, and every byte comes back.
TEST(RoundTripBytes, EveryByteInTextsAndCellsOpensAgain) {
  TempDir dir;
  SetupState saved;
  std::vector<std::string> messages;
  saved.ui.showMessage = [&](const std::string& text) { messages.push_back(text); };
  std::string all;
  // Byte values 1 through 255. binName instead gets a tab and the bytes from 0x20 up.
  for (int b = 1; b <= 0xFF; ++b) all.push_back(static_cast<char>(b));
  std::string tabbed = "tab\there ";
  for (int b = 0x20; b <= 0xFF; ++b) tabbed.push_back(static_cast<char>(b));

  jix& c = saved.Config;
  c.binName = tabbed;
  c.posStartText = all;
  c.posEndText = std::string(all.rbegin(), all.rend());
  for (int k = 0; k < 10; ++k) c.posKeywordText[k] = all.substr(25 * k, 25);
  for (int f = 0; f < 16; ++f)
    for (int d = 0; d < 4; ++d) c.setFieldDescription[f][d] = all.substr(16 * f + d) + all.substr(0, 16 * f + d);
  c.fieldDescription = {};
  for (int f = 0; f < 16; ++f) c.fieldDescription[f] = c.setFieldDescription[f][0];
  for (int k = 0; k < 640; ++k) {
    const char ch = static_cast<char>(1 + k % 255);
    // Cells cycle through 1 to 255, with '&' held as "&&".
    saved.cellPanels[k].caption = ch == '&' ? "&&" : std::string(1, ch);
  }
  saved.ui.saveFile = [&](const std::string&, const std::string&, const std::string&) {
    return std::optional<std::string>((dir / "bytes.qvx").string());
  };
  Speichernunter1Click(saved);
  // The save must report nothing, or the file would not be meant to open.
  ASSERT_TRUE(messages.empty());

  SetupState opened;
  opened.ui.showMessage = [&](const std::string& text) { messages.push_back(text); };
  ASSERT_TRUE(OpenConfigFile(opened, (dir / "bytes.qvx").string()));
  EXPECT_TRUE(messages.empty());
  const jix& b = opened.Config;
  EXPECT_EQ(b.binName, c.binName);
  EXPECT_EQ(b.posStartText, c.posStartText);
  EXPECT_EQ(b.posEndText, c.posEndText);
  EXPECT_EQ(b.posKeywordText, c.posKeywordText);
  EXPECT_EQ(b.setFieldDescription, c.setFieldDescription);
  for (int k = 0; k < 640; ++k) EXPECT_EQ(opened.cellPanels[k].caption, saved.cellPanels[k].caption) << "cell " << k;
}
