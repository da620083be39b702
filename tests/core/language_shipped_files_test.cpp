/*
 * Reads the English and German language.txt files from the source folder and checks them against
 * what the reader needs. Each file must have exactly 259 lines, each ending in CR LF and short
 * enough to be read whole. Every message, unit message and form index must get a non-empty text,
 * and a few texts must match exactly. ReadBytes gives an empty string for a file it cannot open,
 * and the first test stops on that.
 */
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "language_test_support.h"

namespace {

std::string ReadBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

class ShippedLanguageFile : public testing::TestWithParam<const char*> {
 protected:
  std::string Bytes() const {
    return ReadBytes(std::string(QVX_SOURCE_DIR) + "/lang/" + GetParam() + "/language.txt");
  }
};

TEST_P(ShippedLanguageFile, Has259CrLfLinesWithinTheLineLimit) {
  const std::string bytes = Bytes();
  ASSERT_FALSE(bytes.empty());
  ASSERT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
  int lines = 0;
  // The last two bytes are CR LF, so the loop ends exactly at the end. lf - start counts the CR
  // too, so a limit of 119 allows the 118 bytes the reader takes whole.
  for (std::size_t start = 0; start < bytes.size(); ++lines) {
    const std::size_t lf = bytes.find('\n', start);
    ASSERT_NE(lf, std::string::npos);
    EXPECT_LE(lf - start, 119u) << "line " << lines + 1;
    EXPECT_EQ(bytes[lf - 1], '\r') << "line " << lines + 1;
    start = lf + 1;
  }
  EXPECT_EQ(lines, 259);
}

TEST_P(ShippedLanguageFile, ReadsCompletelyWithNoEmptyText) {
  LanguageReading reading;
  reading.Read(Bytes());

  for (std::size_t i = 0; i < reading.messages.size(); ++i) {
    EXPECT_FALSE(reading.messages[i].empty()) << "message " << i;
  }
  EXPECT_FALSE(reading.unitMessages.ip.empty());
  EXPECT_FALSE(reading.unitMessages.pos.empty());
  EXPECT_FALSE(reading.unitMessages.video.empty());
  EXPECT_FALSE(reading.unitMessages.datasend.empty());

  // Every form gets each of its indexes exactly once, in order.
  const std::map<LanguageSection, std::size_t> formIndexes{
      {LanguageSection::Form1Texts, 44},  {LanguageSection::Form2Texts, 28},
      {LanguageSection::Form4Texts, 7},   {LanguageSection::Form5Texts, 13},
      {LanguageSection::Form6Texts, 1},   {LanguageSection::Form7Texts, 4},
      {LanguageSection::Form8Texts, 6},   {LanguageSection::Form9Texts, 33},
      {LanguageSection::Form10Texts, 11}, {LanguageSection::Form11Texts, 7},
      {LanguageSection::Form12Texts, 22}, {LanguageSection::Form14Texts, 18}};
  // The counts match the complete layout and add up to 194. Since formEntries must hold exactly
  // that many, no section hands on an extra or repeated entry.
  std::size_t total = 0;
  for (const auto& [form, count] : formIndexes) {
    const auto entries = reading.EntriesOf(form);
    ASSERT_EQ(entries.size(), count) << "section " << static_cast<int>(form);
    for (std::size_t i = 0; i < count; ++i) {
      EXPECT_EQ(entries[i].index, i);
      EXPECT_FALSE(entries[i].text.empty()) << "section " << static_cast<int>(form) << " index " << i;
    }
    total += count;
  }
  EXPECT_EQ(reading.formEntries.size(), total);
}

// Texts that are followed by a number or a name need their separating blank.
TEST_P(ShippedLanguageFile, PrefixMessagesEndWithABlank) {
  LanguageReading reading;
  reading.Read(Bytes());
  for (MessageId id : {msgInterfaceCaption, msgProgramBlock, msgReadBlock, msgCharsetBlock,
                       msgFirmwareBlock, msgFieldHint, msgScanLine}) {
    EXPECT_EQ(reading.messages[id].back(), ' ') << "message " << id;
  }
}

// The title names the release; a translation keeps it whole, year included.
TEST_P(ShippedLanguageFile, MainWindowTitleKeepsTheReleaseYear) {
  LanguageReading reading;
  reading.Read(Bytes());
  const auto form1 = reading.EntriesOf(LanguageSection::Form1Texts);
  ASSERT_FALSE(form1.empty());
  // The exact title string, year included, must be the first Form1Texts entry in every language.
  EXPECT_EQ(form1[0].text, "QVX Velmora - Setup   V1.15   2010");
}

// The main window names the unit's handshake and data format in these words,
// so the interface dialog's lists must offer the same ones.
TEST_P(ShippedLanguageFile, InterfaceListsMatchTheMainWindowsStatusWords) {
  LanguageReading reading;
  reading.Read(Bytes());
  const auto form5 = reading.EntriesOf(LanguageSection::Form5Texts);
  ASSERT_EQ(form5.size(), 13u);
  // The items start at index 1. Indexes 1–2 are the two handshake items and 3–7 the five data
  // format items, the runs the combo tables give to FlatComboBox1 and FlatComboBox2.
  const char* const items[] = {"none", "RTS/CTS", "8 none", "7 odd", "7 even", "8 odd", "8 even"};
  for (std::size_t i = 0; i < std::size(items); ++i) {
    EXPECT_EQ(form5[1 + i].text, items[i]) << "index " << 1 + i;
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, ShippedLanguageFile, testing::Values("english", "deutsch"));

TEST(ShippedGermanFile, UsesWindows1252Umlauts) {
  LanguageReading reading;
  reading.Read(ReadBytes(std::string(QVX_SOURCE_DIR) + "/lang/deutsch/language.txt"));
  const auto form2 = reading.EntriesOf(LanguageSection::Form2Texts);
  ASSERT_EQ(form2.size(), 28u);
  // The escapes are single bytes above 0x7F, so the German file must keep one byte per character
  // rather than use a multi-byte encoding.
  EXPECT_EQ(form2[5].text, "L\xE4nge");
  EXPECT_EQ(form2[27].text, "\xFC" "bernehmen");
}

}  // namespace
