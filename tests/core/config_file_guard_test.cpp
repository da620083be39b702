/*
 * Exercises OpenConfigFile's check of whether a chosen file can be a configuration at all. The
 * fixture marks the state with values no file gives, collects showMessage calls in a list, and
 * writes each case's bytes under the same file name. A rejected case must leave every mark,
 * ConfigFileName and Speichernunter1Tag untouched and report exactly one message. A short, cut-off
 * or padded file must read without a message and replace them.
 */
#include <gtest/gtest.h>

#include "config_lines.h"
#include "files/config_file.h"
#include "model/setup_state.h"
#include "temp_dir.h"

namespace {

using namespace config_lines;

// Opening a file that cannot be a configuration file at all must not replace
// the work in the editor; a short or cut-off configuration file still reads.
struct ConfigGuard : ::testing::Test {
  SetupState s;
  TempDir dir;
  std::vector<std::string> messages;

  void SetUp() override {
    // Messages are collected instead of shown, so each case can check that it got exactly the one
    // expected report or none.
    s.ui.showMessage = [this](const std::string& text) { messages.push_back(text); };
    // 8, "W" and 1 mark what a rejected open must keep and an accepted one must overwrite.
    s.Config.holdTimeData = 8;
    s.cellPanels[5].caption = "W";
    s.Speichernunter1Tag = 1;
  }
  bool Open(const std::string& bytes) {
    dir.Write("chosen", bytes);
    return OpenConfigFile(s, (dir / "chosen").string());
  }
};

std::string Bytes(std::initializer_list<int> values) {
  std::string bytes;
  for (int v : values) bytes.push_back(static_cast<char>(v));
  return bytes;
}

TEST_F(ConfigGuard, FilesThatCannotBeConfigurationsChangeNothing) {
  std::string random;
  // A fixed formula gives 300 repeatable bytes: 193 is odd, so while i runs over 0 to 255 the byte
  // takes every value once, and the pattern then repeats.
  for (int i = 0; i < 300; ++i) random.push_back(static_cast<char>((i * 193 + 71) % 256));
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      // Its first line reads as "\x89PNG", after which Ctrl-Z ends a text file.
      {"PNG picture", Bytes({0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 0x0D, 'I', 'H', 'D', 'R'})},
      {"JPEG picture", Bytes({0xFF, 0xD8, 0xFF, 0xE0, 0, 0x10, 'J', 'F', 'I', 'F', 0})},
      {"image file", std::string(16512, '\0')},
      {"bytes without a NUL, controls in line 1", Bytes({0x7F, 'E', 'L', 'F', 0x02, 0x01, 0x01, '\n', 'x'})},
      {"a configuration with a NUL in it", Join(DefaultLines()).insert(200, 1, '\0')},
      {"random bytes", random},
      {"text beyond the size any configuration has", std::string(kConfigFileLimit + 1, 'a')},
      // What follows the end mark of a text file is padding, never data.
      {"an image file whose first line ends at a Ctrl-Z",
       std::string(5, '\xff') + Bytes({0x1A, 0x41, 0xFF, 0x80, 0x01}) + std::string(16502, '\xff')},
      {"random bytes after a Ctrl-Z", "\x1a" + random},
      {"a configuration, Ctrl-Z, then more text", Join(DefaultLines()) + "\x1a" + Join(DefaultLines())},
      {"a CR inside line 1", "unit\r.bin\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    messages.clear();
    // The whole record is copied before each case, so a partial read that changed any member is
    // caught.
    const jix before = s.Config;
    EXPECT_FALSE(Open(c.bytes));
    EXPECT_EQ(messages, std::vector<std::string>{(dir / "chosen").string() +
                                                 " is not a configuration file; nothing was changed."});
    EXPECT_EQ(s.Config, before);
    EXPECT_EQ(s.cellPanels[5].caption, "W");
    EXPECT_EQ(s.ConfigFileName, "default.bin");
    EXPECT_EQ(s.Speichernunter1Tag, 1);
  }
}

TEST_F(ConfigGuard, ShortOrCutOffConfigurationsStillRead) {
  std::vector<std::string> cut = DefaultLines();
  cut.resize(40);
  std::vector<std::string> holdTime = DefaultLines();
  holdTime[122] = "5";  // line 123
  const struct {
    const char* what;
    std::string bytes;
    int32_t holdTimeData;  // what the file leaves in it
  } cases[] = {
      {"empty file", "", 0},
      {"only its first line", "unit.bin\n", 0},
      {"no image named", "\n" + Join(std::vector<std::string>(holdTime.begin() + 1, holdTime.end())), 5},
      {"cut after 40 lines", Join(cut), 0},
      {"cut inside a line", Join(holdTime).substr(0, 5000), 0},
      {"CR LF line ends and a final Ctrl-Z", Join(holdTime, "\r\n") + "\x1a", 5},
      {"a tab in the image name", "unit\t2.bin\n", 0},
      // Copy tools and record-based transfers fill the last record up.
      {"a final Ctrl-Z and NUL padding", Join(holdTime) + "\x1a" + std::string(115, '\0'), 5},
      {"CR LF line ends, Ctrl-Z and NUL padding", Join(holdTime, "\r\n") + "\x1a" + std::string(40, '\0'), 5},
      {"Ctrl-Z padding", Join(holdTime) + std::string(90, '\x1a'), 5},
      {"a CR LF file cut between line 1's CR and its LF", "unit.bin\r", 0},
      {"a CR LF file cut after line 1's CR, then padding", "unit.bin\r\x1a" + std::string(119, '\0'), 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    messages.clear();
    // The marks are set again each round, because every accepted open overwrites them.
    s.Config.holdTimeData = 8;
    s.Speichernunter1Tag = 1;
    EXPECT_TRUE(Open(c.bytes));
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(s.Config.holdTimeData, c.holdTimeData);
    // Every file that reads takes the chosen name and drops Speichernunter1Tag to 0.
    EXPECT_EQ(s.ConfigFileName, "chosen");
    EXPECT_EQ(s.Speichernunter1Tag, 0);
  }
}

}  // namespace
