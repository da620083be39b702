/*
 * Pins the configuration file's text form. A fresh state must format byte for byte as the 163
 * default lines, and chosen values must land on their lines. The helpers for save names, line
 * splitting, number parsing, item splitting and escaping are checked against tables, and the
 * escape table runs both ways.
 */
#include <gtest/gtest.h>

#include "files/config_file.h"
#include "files/config_menu.h"
#include "files/config_text.h"
#include "model/setup_state.h"
#include "config_lines.h"

namespace {

using namespace config_lines;

TEST(ConfigFileLayout, FreshConfigurationByteForByte) {
  SetupState s;
  ASSERT_EQ(DefaultLines().size(), 163u);
  EXPECT_EQ(FormatConfigFile(s), Join(DefaultLines()));
}

TEST(ConfigFileLayout, LineOneFollowsTheReadBackFlag) {
  SetupState s;
  s.Config.binName = "shared.bin";
  s.DerivedBinName = "A.bin";
  EXPECT_EQ(FormatConfigFile(s).substr(0, 11), "shared.bin\n");
  s.Speichernunter1Tag = 1;
  // A read-back that has not brought an image writes no image file to name.
  EXPECT_EQ(FormatConfigFile(s).substr(0, 11), "shared.bin\n");
  s.CursorState.imageLoaded = 1;
  EXPECT_EQ(FormatConfigFile(s).substr(0, 6), "A.bin\n");
}

TEST(ConfigFileLayout, ValuesLandOnTheirLines) {
  SetupState s;
  jix& c = s.Config;
  s.cellPanels[40].caption = "&&";
  s.cellPanels[79].caption = "Z";
  c.cellField[639][3] = 18;
  c.setFieldConversion[15][2] = 4;
  c.setFieldType[17][1] = 9;
  c.setFieldDescription[15][3] = "last description";
  c.ipAddress = {192, 168, 0, 1};
  c.netMask = {255, 255, 255, 0};
  s.PosSettings.colour = 200;
  c.posKeywordText[9] = "kw9";
  c.posSpaceMode = -5;
  const std::string file = FormatConfigFile(s);
  const auto lines = SplitConfigLines(file);
  ASSERT_EQ(lines.size(), 163u);
  EXPECT_EQ(lines[3 - 1], "&&," + std::string(38, ',') + "Z");
  EXPECT_EQ(lines[21 - 1], Repeat("0", 639) + ",18");
  EXPECT_EQ(lines[26 + 25 * 2 - 1], Repeat("-1", 15) + ",4");
  EXPECT_EQ(lines[27 + 25 * 1 - 1], Repeat("-1", 16) + ",0,9");
  EXPECT_EQ(lines[46 + 25 * 3 - 1], "last description");
  EXPECT_EQ(lines[121 - 1], "last description");
  EXPECT_EQ(lines[128 - 1], "192.168.0.1");
  EXPECT_EQ(lines[138 - 1], "200");
  EXPECT_EQ(lines[159 - 1], "kw9");
  EXPECT_EQ(lines[162 - 1], "-5");
  EXPECT_EQ(lines[163 - 1], "255.255.255.0");
}

TEST(ConfigFileLayout, SaveNaming) {
  const struct {
    const char* chosen;
    const char* configFile;
    const char* imageFile;
  } cases[] = {
      {"C:\\Daten\\Kasse", "Kasse.qvx", "Kasse.bin"},
      {"/home/user/Kasse", "Kasse.qvx", "Kasse.bin"},
      {"Kasse.txt", "Kasse.txt", "Kasse.bin"},
      {"Kasse.qvx", "Kasse.qvx", "Kasse.bin"},
      {"Kasse.qvxx", "Kasse.qvxx.qvx", "Kasse.qvxx.bin"},
      {"a.b", "a.b.qvx", "a.b.bin"},
      {"ab.c", "ab.c.qvx", "ab.c.bin"},
      {"x.abc", "x.abc", "x.bin"},
  };
  // As the cases show, the folder is dropped; an extension of exactly three letters is kept for
  // the configuration and replaced by .bin for the image, and any other ending gets .qvx and .bin
  // added.
  for (const auto& c : cases) {
    const SaveNames names = DeriveSaveNames(c.chosen);
    EXPECT_EQ(names.configFile, c.configFile) << c.chosen;
    EXPECT_EQ(names.imageFile, c.imageFile) << c.chosen;
  }
}

// Only LF and CR LF end a line, a lone CR stays in it, the last line needs no ending, and Ctrl-Z
// ends the text.
TEST(ConfigFileText, LinesInTextMode) {
  const struct {
    std::string bytes;
    std::vector<std::string> lines;
  } cases[] = {
      {"a\nb\n", {"a", "b"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\rb\n\r\n", {"a\rb", ""}},
      {"a\nb", {"a", "b"}},
      {"a\n\x1A" "b\n", {"a"}},
      {"", {}},
      {"\n", {""}},
  };
  for (const auto& c : cases) {
    const auto lines = SplitConfigLines(c.bytes);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.end()), c.lines) << c.bytes;
  }
}

// Leading blanks are skipped, an optional sign and the digits up to the first other character are
// taken, no digit gives 0, and the value is clamped to the int32_t range.
TEST(ConfigFileText, Numbers) {
  const struct {
    const char* piece;
    int32_t value;
  } cases[] = {
      {"42", 42},          {"-1", -1},           {"  +7x", 7},        {"", 0},
      {"abc", 0},          {"\t-0", 0},          {"12,34", 12},       {"2147483647", 2147483647},
      {"2147483648", 2147483647},                {"-2147483648", -2147483648LL},
      {"-99999999999999999999", -2147483648LL},  {"- 5", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseConfigNumber(c.piece), c.value) << c.piece;
}

TEST(ConfigFileText, ItemsLastTakesTheRest) {
  const auto pieces = SplitItems("1,2,3,4,5", ',', 3);
  EXPECT_EQ(std::vector<std::string>(pieces.begin(), pieces.end()), (std::vector<std::string>{"1", "2", "3,4,5"}));
  EXPECT_EQ(SplitItems("", ',', 4).size(), 1u);
  EXPECT_EQ(SplitItems("1.2", '.', 4).size(), 2u);
}

TEST(ConfigFileText, EscapesKeepLinesAndCaptionsApart) {
  const struct {
    std::string text;
    bool caption;
    std::string written;
  } cases[] = {
      {",", true, "&2C"},        {",", false, ","},         {"\n", false, "&0A"},   {"\r", true, "&0D"},
      {"\x1A", false, "&1A"},    {"&&", true, "&&"},        {"&", true, "&"},       {"&2C", true, "&262C"},
      {"&2C", false, "&2C"},     {"&0a", false, "&260a"},   {"a&b", false, "a&b"},  {"&&2C", true, "&&262C"},
      {"&,", true, "&&2C"},      {"", true, ""},            {"x,y", true, "x&2Cy"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EscapeConfigText(c.text, c.caption), c.written) << c.text;
    EXPECT_EQ(UnescapeConfigText(c.written, c.caption), c.text) << c.written;
  }
}

}  // namespace
